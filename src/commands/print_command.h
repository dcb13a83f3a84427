// `rigbook print FILE.DAT REPORT [options]`: one print-out of a project file, written to standard output
// (or a file) byte for byte as the print-out menu would send it for the same answers. The questions of the
// print-out become options.
#pragma once

#include <span>
#include <string>

#include "commands/command_context.h"

namespace rigbook {

int RunPrintCommand(std::span<const std::string> arguments, CommandContext& context);

}  // namespace rigbook
