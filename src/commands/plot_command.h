// `rigbook plot FILE.DAT [--output PATH] [--title TEXT]`: the light plot of a project file as an SVG picture,
// on standard output or in a file.
#pragma once

#include <string_view>

#include "commands/command_line.h"

namespace rigbook {

inline constexpr std::string_view kPlotWord = "plot";
inline constexpr std::string_view kPlotUsage = "plot FILE.DAT [--output PATH] [--title TEXT]";
inline constexpr std::string_view kPlotPurpose = "draw the light plot of a project file as an SVG picture";

int RunPlotCommand(const CommandArguments& arguments, CommandContext& context);

}  // namespace rigbook
