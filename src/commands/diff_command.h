// The diff command: what changed between two saved versions of a show, as work notes or CSV, and the same
// notes for git as its external diff driver.
#pragma once

#include <span>
#include <string>

#include "commands/command_context.h"

namespace rigbook {

// Statuses as diff(1) gives them.
inline constexpr int kDiffSame = 0;
inline constexpr int kDiffDiffer = 1;
inline constexpr int kDiffTrouble = 2;

// `rigbook diff OLD.DAT NEW.DAT [--csv] [--title TEXT] [--output PATH]`, or `rigbook diff --git` with the
// seven arguments git hands an external diff driver.
int RunDiffCommand(std::span<const std::string> arguments, CommandContext& context);

}  // namespace rigbook
