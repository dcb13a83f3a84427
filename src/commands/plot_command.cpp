// The plot command: the options, the project file, the picture.
#include "commands/plot_command.h"

#include <array>
#include <ostream>

#include "commands/command_arguments.h"
#include "plot/svg_plot.h"

namespace rigbook {

namespace {

constexpr std::string_view kCommand = "plot";
constexpr std::string_view kOutput = "--output";
constexpr std::string_view kTitle = "--title";
constexpr std::array<OptionSpec, 2> kOptions = {{{kOutput, "PATH"}, {kTitle, "TEXT"}}};
constexpr std::string_view kHelp =
    "usage: rigbook plot FILE.DAT [--output PATH] [--title TEXT]\n"
    "\n"
    "Writes the light plot of the project in FILE.DAT (read as the data save screen reads it)\n"
    "as an SVG picture, to standard output unless --output names a file.\n"
    "  --output PATH  write the picture to PATH instead\n"
    "  --title TEXT   the project title of the title block\n";

}  // namespace

int RunPlotCommand(std::span<const std::string> argument_list, CommandContext& context) {
    const CommandArguments arguments = ParseCommandArguments(argument_list, kOptions);
    if (!arguments.error.empty()) return UsageError(context, kCommand, arguments.error);
    if (arguments.help) {
        context.out << kHelp;
        return kExitDone;
    }
    if (arguments.words.size() != 1) {
        return UsageError(context, kCommand, "needs one FILE.DAT (try 'rigbook plot --help')");
    }
    const std::string& project_file = arguments.words[0];
    std::optional<Project> project = ReadProjectArgument(project_file, context);
    if (!project) return kExitRefused;
    const std::string title = arguments.Value(kTitle).value_or(project->title);
    return WriteOutput(SvgPlot(*project, title, project->date), arguments.Value(kOutput), project_file,
                       context);
}

}  // namespace rigbook
