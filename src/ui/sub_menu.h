// The frame the two sub-menus share (the print-outs and the global changes): the screen cleared, the banner
// on row 1, the menu's title and the project title on their rows, the choices one a row from row 4, the
// reminder that a function key leads back, and a notice on row 21 (what became of the last choice).
#pragma once

#include <string_view>

#include "platform/screen.h"
#include "ui/banner.h"
#include "ui/input.h"

namespace rigbook {

struct SubMenuFrame {
    int title_row;
    std::string_view title;
    int project_title_row;
    int reminder_row;
    std::string_view reminder;
};

inline constexpr int kFirstSubMenuChoiceRow = 4;

// Draws the menu; choices are records with a text, in order. An empty notice is not shown.
template <typename Choices>
void DrawSubMenu(Screen& screen, const SubMenuFrame& frame, std::string_view project_title,
                 const Choices& choices, std::string_view notice) {
    screen.Clear();
    ShowBanner(screen);
    screen.PrintAt(frame.title_row, 1, frame.title);
    screen.PrintAt(frame.project_title_row, 1, project_title);
    int row = kFirstSubMenuChoiceRow;
    for (const auto& choice : choices) screen.PrintAt(row++, 1, choice.text);
    screen.PrintAt(frame.reminder_row, 1, frame.reminder);
    screen.LineEnd();
    if (notice.empty()) return;
    screen.PrintAt(Input::kQuestionRow, 1, notice);
    screen.LineEnd();
}

}  // namespace rigbook
