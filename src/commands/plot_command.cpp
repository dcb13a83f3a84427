// The plot command: the options, the project file, the picture.
#include "commands/plot_command.h"

#include <array>
#include <ostream>

#include "commands/command_arguments.h"
#include "plot/svg_plot.h"
#include "reports/project_title.h"

namespace rigbook {

namespace {

constexpr std::string_view kCommand = "plot";
constexpr std::array kOptions = {kOutputOption, kTitleOption};
constexpr std::array<std::string_view, 1> kWords = {"FILE.DAT"};

void WriteHelp(std::ostream& out) {
    out << "usage: rigbook plot FILE.DAT [--output PATH] [--title TEXT]\n"
           "\n"
           "Writes the light plot of the project in FILE.DAT (read as the data save screen reads it)\n"
           "as an SVG picture, to standard output unless --output names a file. The title block\n"
           "names the production as --title gives it (\"A NO NAME PROJECT\" without one).\n"
           "\n"
           "Options:\n"
        << OptionsHelp(kOptions);
}

constexpr CommandFrame kFrame{kCommand, kWords, kOptions, &WriteHelp};

}  // namespace

int RunPlotCommand(std::span<const std::string> argument_list, CommandContext& context) {
    const CommandStart start = StartCommand(argument_list, kFrame, context);
    if (start.status) return *start.status;
    const std::string& project_file = start.arguments.words[0];
    std::optional<Project> project = ReadCommandProject(start, context);
    if (!project) return kExitRefused;
    return WriteOutput(SvgPlot(*project, TitleName(project->title), project->date),
                       start.arguments.Value(kOutputOption.name), project_file, context);
}

}  // namespace rigbook
