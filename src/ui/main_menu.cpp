// The main menu and the exit dialogue.
#include "ui/main_menu.h"

#include <array>
#include <string_view>

#include "ui/banner.h"
#include "ui/screen_labels.h"

namespace rigbook {

namespace {

// Draws the numbered main menu, turns the number typed into a MainMenuChoice, and runs the
// confirmation before the program ends. The menu table supplies both the lines drawn and the
// highest number accepted. Both functions clear the screen themselves, so neither relies on what
// the caller left there.
constexpr std::string_view kMainMenuTitle = "MAIN MENU";
constexpr int kTitleRow = 3;
constexpr int kTitleColumn = 30;

// Each choice with the row it stands on; the empty rows between the groups are part of the layout.
struct MenuLine {
    int row;
    std::string_view text;
};
// The size of this table is the upper limit of the prompt, and the number typed is cast straight
// to MainMenuChoice. The texts, their order and the enumerators must therefore stay in step: 11
// has to remain kExit.
constexpr std::array<MenuLine, 11> kMenuLines = {{
    {4, "<1> POSITIONS - DATA ENTRY AND REVIEW"},
    {5, "<2> CIRCUITS - DATA ENTRY AND REVIEW"},
    {6, "<3> DIMMERS - DATA ENTRY AND REVIEW"},
    {7, "<4> INSTRUMENTS - DATA ENTRY AND REVIEW"},
    {8, "<5> FOCUS AREAS - DATA ENTRY AND REVIEW"},
    {9, "<6> DESIGN - LOCATE, COLOR, CIRCUIT, AND FOCUS THE INSTRUMENTS"},
    {10, "<7> DATA SAVE AND RETRIEVE"},
    {11, "<8> ALL ERRORS TEST ROUTINE"},
    {13, "<9> PRINT OUT SUB - MENU"},
    {14, "<10> GLOBAL CHANGES SUB - MENU"},
    {16, "<11> EXIT THE PROGRAM"},
}};
constexpr int kDividerRow = 18;

constexpr std::string_view kHaveYouSaved = "HAVE YOU SAVED ALL THE DATA?";
constexpr std::string_view kReallyQuit = "DO YOU REALLY WANT TO QUIT NOW?";
constexpr int kHaveYouSavedRow = 19;
constexpr int kReallyQuitRow = 20;

}  // namespace

MainMenuChoice AskMainMenuChoice(Session& session, std::string_view notice) {
    Screen& screen = session.screen();
    screen.Clear();
    BannerLines banner = ShowBanner(screen);
    screen.PrintAt(kTitleRow, kTitleColumn, kMainMenuTitle);
    for (const MenuLine& line : kMenuLines) screen.PrintAt(line.row, 1, line.text);
    screen.PrintAt(kDividerRow, 1, banner.second);
    screen.LineEnd();
    if (!notice.empty()) {
        screen.PrintAt(Input::kQuestionRow, 1, notice.substr(0, Screen::kColumns));
        screen.LineEnd();
    }

    Input& input = session.input;
    // A navigation word comes back as a key other than kNone, and the message then stands on row
    // 22 while the question is asked again. The menu itself is not redrawn.
    while (input.AskNumber(ScreenLabels::kYourChoice, 1, static_cast<int>(kMenuLines.size())) !=
           NavigationKey::kNone) {
        input.ShowMessage(ScreenLabels::kFunctionKeyNotValid);
    }
    return static_cast<MainMenuChoice>(input.answer().integer);
}

bool RunExitDialogue(Session& session) {
    Screen& screen = session.screen();
    screen.Clear();
    screen.PrintAt(kHaveYouSavedRow, 1, kHaveYouSaved);
    screen.PrintAt(kReallyQuitRow, 1, kReallyQuit);
    screen.LineEnd();
    // A refusal leaves these questions on the screen; AskMainMenuChoice clears them when it draws.
    if (!session.input.ConfirmSure()) return false;
    screen.Clear();
    return true;
}

}  // namespace rigbook
