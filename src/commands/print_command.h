// `rigbook print FILE.DAT REPORT... [options]`: print-outs of a project file, written to standard output
// (or a file) byte for byte as the print-out menu would send them for the same answers, or set as one PDF
// with --pdf. The questions of the print-outs become options.
#pragma once

#include <span>
#include <string>

#include "commands/command_context.h"

namespace rigbook {

int RunPrintCommand(std::span<const std::string> arguments, CommandContext& context);

}  // namespace rigbook
