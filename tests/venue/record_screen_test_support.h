// Shared pieces of the venue screen tests: scripts kept in tables of cases, and the two banner lines that
// head and divide every record screen.
#pragma once

#include <string>
#include <vector>

#include "support/scripted_session.h"

namespace rigbook::testing {

inline constexpr const char* kBannerFirst = "** RIGBOOK - PAPERWORK OF THE THEATRE LIGHTING DESIGNER **";
inline constexpr const char* kBannerSecond =
    "===============================================================================";
inline constexpr const char* kKeyLine =
    "1GO ON  2SKIP   3BACK   4       5COPY   6       7ZERO   8       9MENU   10MENU";

// A script held in a table of cases.
using Steps = std::vector<ScriptStep>;

inline void AddSteps(ScriptedSession& session, const Steps& steps) {
    for (const ScriptStep& step : steps) session.console().Add(step.step);
}

// The same answer a number of times, such as "N" for every position that is not used.
inline void AddRepeated(ScriptedSession& session, const ScriptStep& step, int times) {
    for (int i = 0; i < times; ++i) session.console().Add(step.step);
}

}  // namespace rigbook::testing
