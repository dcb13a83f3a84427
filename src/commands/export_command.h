// `rigbook export FILE.DAT TABLE [--output PATH]`: one table of a project file as CSV, for spreadsheets.
#pragma once

#include <span>
#include <string>

#include "commands/command_context.h"

namespace rigbook {

int RunExportCommand(std::span<const std::string> arguments, CommandContext& context);

}  // namespace rigbook
