// The print-out menu: the fifteen print-outs and the change of the project title that heads them.
#pragma once

#include <array>
#include <functional>

#include "ui/session.h"

namespace rigbook {

// A print-out behind a menu choice. It prints through PrintOut and returns to the menu.
using ReportFunction = std::function<void(Session&)>;
// The print-outs by choice number (index 0 and the title choice 14 stay empty); an empty entry is a
// print-out not built yet, which leads straight back to the menu.
using PrintMenuReports = std::array<ReportFunction, 16>;

inline constexpr int kTitleChoice = 14;
inline constexpr int kMaxTitleAnswer = 39;

// The print-outs the program has.
const PrintMenuReports& BuiltReports();

// Runs the print-out menu until a navigation key returns to the main menu.
void RunPrintMenu(Session& session);
// The same with another set of print-outs.
void RunPrintMenuWith(Session& session, const PrintMenuReports& reports);

}  // namespace rigbook
