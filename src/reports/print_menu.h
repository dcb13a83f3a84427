// The print-out menu: the print-outs of the table it offers and the change of the project title that heads
// them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "reports/reports.h"
#include "ui/session.h"

namespace rigbook {

// One line of the menu and the print-out behind it. The title choice has no entry: the menu asks it
// itself. A choice without an entry leads straight back to the menu.
struct PrintMenuChoice {
    std::string_view text;
    ReportFunction run;
};

inline constexpr int kTitleChoice = 14;
inline constexpr std::string_view kTitleChoiceText = "<14> CHANGE PROJECT TITLE - IDENTIFY THE PRINT - OUTS";

// The print-outs the menu offers, and with the title choice all its choices.
inline constexpr size_t kMenuReports = static_cast<size_t>(
    std::ranges::count_if(kReports, [](const Report& report) { return !report.menu_text.empty(); }));
using PrintMenuTable = std::array<PrintMenuChoice, kMenuReports + 1>;

// The menu's choices in order: the print-outs of the table that the menu offers, with the title choice
// among them in its place.
constexpr PrintMenuTable PrintMenuOf(std::span<const Report> reports) {
    PrintMenuTable menu{};
    size_t choice = 0;
    for (const Report& report : reports) {
        if (report.menu_text.empty()) continue;
        if (choice + 1 == kTitleChoice) menu[choice++] = {kTitleChoiceText, nullptr};
        menu[choice++] = {report.menu_text, report.run};
    }
    return menu;
}
inline constexpr PrintMenuTable kPrintMenuChoices = PrintMenuOf(kReports);
static_assert(kPrintMenuChoices[kTitleChoice - 1].text == kTitleChoiceText, "the title choice has its place");

// A print-out's title as the menu names it: its line without the "<n> ".
std::string_view PrintOutTitle(std::string_view menu_text);

// Runs the print-out menu until a navigation key returns to the main menu.
void RunPrintMenu(Session& session);
// The same with another table (tests put print-outs of their own in it).
void RunPrintMenuWith(Session& session, const PrintMenuTable& menu);

}  // namespace rigbook
