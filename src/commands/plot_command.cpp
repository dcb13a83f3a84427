// The plot command: the options, the project file, the picture.
#include "commands/plot_command.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

#include "commands/project_argument.h"
#include "plot/svg_plot.h"
#include "storage/disk.h"

namespace rigbook {

namespace {

constexpr std::string_view kHelpOption = "--help";
constexpr std::string_view kOutputOption = "--output";
constexpr std::string_view kTitleOption = "--title";
constexpr std::string_view kMessageStart = "rigbook plot: ";
constexpr std::string_view kTryHelp = " (try --help)";
constexpr std::string_view kNeedsPath = "a PATH";
constexpr std::string_view kNeedsText = "a TEXT";
constexpr std::string_view kOptionStart = "option '";
constexpr std::string_view kOptionNeeds = "' needs ";
constexpr std::string_view kUnknownOption = "unknown option '";
constexpr std::string_view kSecondFile = "one project file only, not also '";
constexpr std::string_view kQuoteEnd = "'";
constexpr std::string_view kNoFile = "which project file? FILE.DAT is missing";
constexpr std::string_view kUsageStart = "usage: rigbook ";
constexpr std::string_view kCannotWriteOutput = "cannot write the picture to standard output";
constexpr std::string_view kOverProjectFile = "will not write the picture over the project file '";
constexpr std::string_view kCannotWrite = "cannot write '";
constexpr std::string_view kHelp =
    "\n"
    "Writes the light plot of the project in FILE.DAT (read as the data save screen reads it)\n"
    "as an SVG picture, to standard output unless --output names a file.\n"
    "  --output PATH  write the picture to PATH instead\n"
    "  --title TEXT   the project title of the title block\n";

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

struct PlotRequest {
    std::string_view file;
    std::optional<std::string_view> output;
    std::optional<std::string_view> title;
    bool help = false;
};

struct ParsedRequest {
    std::optional<PlotRequest> request;
    std::string error;
};

ParsedRequest Parse(const CommandArguments& arguments) {
    PlotRequest request;
    bool have_file = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument == kHelpOption) {
            request.help = true;
            return {request, ""};
        }
        if (argument == kOutputOption || argument == kTitleOption) {
            if (i + 1 == arguments.size()) {
                std::string_view what = argument == kOutputOption ? kNeedsPath : kNeedsText;
                return {std::nullopt, Joined({kOptionStart, argument, kOptionNeeds, what})};
            }
            (argument == kOutputOption ? request.output : request.title) = arguments[++i];
            continue;
        }
        if (argument.size() > 1 && argument.front() == '-') {
            return {std::nullopt, Joined({kUnknownOption, argument, kQuoteEnd})};
        }
        if (have_file) return {std::nullopt, Joined({kSecondFile, argument, kQuoteEnd})};
        request.file = argument;
        have_file = true;
    }
    if (!have_file) return {std::nullopt, std::string(kNoFile)};
    return {request, ""};
}

// A picture written over the project file it was drawn from would lose the project.
bool IsTheProjectFile(const std::filesystem::path& output, std::string_view project_file) {
    std::optional<std::filesystem::path> input = ProjectFileArgumentPath(project_file);
    std::error_code error;
    return input && std::filesystem::equivalent(output, *input, error) && !error;
}

}  // namespace

int RunPlotCommand(const CommandArguments& arguments, CommandContext& context) {
    ParsedRequest parsed = Parse(arguments);
    if (!parsed.request) {
        context.err << kMessageStart << parsed.error << kTryHelp << "\n";
        return kCommandUsageError;
    }
    const PlotRequest& request = *parsed.request;
    if (request.help) {
        context.out << kUsageStart << kPlotUsage << "\n" << kHelp;
        return kCommandDone;
    }

    ProjectFileRead read = ReadProjectFileArgument(request.file, NewProject(context.clock.Today()));
    if (!read.project) {
        context.err << kMessageStart << read.refusal << "\n";
        return kCommandFailed;
    }
    const Project& project = *read.project;
    std::string svg = SvgPlot(project, request.title.value_or(project.title), project.date);

    if (!request.output) {
        context.out << svg;
        context.out.flush();
        if (context.out) return kCommandDone;
        context.err << kMessageStart << kCannotWriteOutput << "\n";
        return kCommandFailed;
    }
    std::filesystem::path output(*request.output);
    if (IsTheProjectFile(output, request.file)) {
        context.err << kMessageStart << kOverProjectFile << *request.output << kQuoteEnd << "\n";
        return kCommandFailed;
    }
    bool written = ReplaceFile(output, [&svg](std::ostream& out) { return static_cast<bool>(out << svg); });
    if (written) return kCommandDone;
    context.err << kMessageStart << kCannotWrite << *request.output << kQuoteEnd << "\n";
    return kCommandFailed;
}

}  // namespace rigbook
