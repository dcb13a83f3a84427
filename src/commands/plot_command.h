// `rigbook plot FILE.DAT [--sheet NAME] [--scale SCALE] [--pdf] [--title TEXT] [--output PATH]`: the light
// plot of a project file at true scale on a sheet, as an SVG picture or a PDF, on standard output or in a
// file.
#pragma once

#include <span>
#include <string>

#include "commands/command_context.h"

namespace rigbook {

int RunPlotCommand(std::span<const std::string> arguments, CommandContext& context);

}  // namespace rigbook
