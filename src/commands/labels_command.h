// `rigbook labels FILE.DAT [--range LOW-HIGH] [--sheet letter-30|a4-24] [--output FILE.pdf]`: a label for
// each placed unit of a project file, on a sheet of standard address labels, as a PDF.
#pragma once

#include <span>
#include <string>

#include "commands/command_context.h"

namespace rigbook {

int RunLabelsCommand(std::span<const std::string> arguments, CommandContext& context);

}  // namespace rigbook
