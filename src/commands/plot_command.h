// `rigbook plot FILE.DAT [--output PATH] [--title TEXT]`: the light plot of a project file as an SVG
// picture, on standard output or in a file.
#pragma once

#include <span>
#include <string>

#include "commands/command_context.h"

namespace rigbook {

int RunPlotCommand(std::span<const std::string> arguments, CommandContext& context);

}  // namespace rigbook
