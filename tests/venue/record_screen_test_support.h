// Shared pieces of the venue screen tests: scripts kept in tables of cases, and the two banner lines that
// head and divide every record screen.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "support/scripted_session.h"

namespace rigbook::testing {

inline constexpr const char* kBannerFirst = "** RIGBOOK - PAPERWORK OF THE THEATRE LIGHTING DESIGNER **";
inline constexpr const char* kBannerSecond =
    "===============================================================================";
inline constexpr const char* kKeyLine =
    "1GO ON  2SKIP   3BACK   4       5COPY   6       7ZERO   8       9MENU   10MENU";

// Rows 23 to 25 of a golden screen: the prompt waiting for its answer at column 40, and the soft keys.
inline std::string PromptRows(std::string_view prompt) {
    std::string rows(prompt);
    rows.resize(Input::kAnswerColumn - 1, ' ');
    return rows + "?\n\n" + kKeyLine + "\n";
}

// The same answer a number of times, such as "N" for every position that is not used.
inline void AddRepeated(ScriptedSession& session, const ScriptStep& step, int times) {
    for (int i = 0; i < times; ++i) session.console().Add(step.step);
}

// One row of a screen as a test expects it, trailing blanks gone.
struct RowText {
    int row;
    std::string text;
};

// Checks the rows of a screen that matter to a test; the context names the screen in a failure.
inline void ExpectRows(const Screen& screen, std::initializer_list<RowText> rows,
                       std::string_view context = "") {
    for (const RowText& expected : rows) {
        EXPECT_EQ(screen.TrimmedRow(expected.row), expected.text) << "row " << expected.row << " " << context;
    }
}

}  // namespace rigbook::testing
