// The print command: the print-outs of the table of print-outs by their shell words, the options that
// answer their questions, and the run of the print-out on a session without a terminal.
#include "commands/print_command.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_arguments.h"
#include "commands/unattended_session.h"
#include "reports/hanging_list.h"
#include "reports/print_menu.h"
#include "reports/report_range.h"
#include "reports/reports.h"

namespace rigbook {

namespace {

constexpr std::string_view kCommand = "print";

constexpr std::string_view kWide = "--wide";
constexpr std::string_view kRange = "--range";
constexpr std::string_view kFrom = "--from";
constexpr std::string_view kPositions = "--positions";
constexpr std::string_view kThreefers = "--threefers";
constexpr std::array<OptionSpec, 7> kOptions = {{
    {kWide, "", '\0', "the 130-column layout"},
    {kRange, "LOW-HIGH", '\0', "only these units, circuits or dimmers\n(default: all of them)"},
    {kFrom, "stage-right|stage-left", '\0',
     "the end of each position the hanging lists start from\n"
     "(default: stage-right, which is also the bottom of an\n"
     "upright position)"},
    {kPositions, "LIST", '\0',
     "the positions to print hanging lists for, such as 1,3,20\n"
     "(default: every position 1 to 40 in use)"},
    {kThreefers, "", '\0', "list the threefer rings in the all-errors test"},
    kTitleOption,
    kOutputOption,
}};
constexpr std::array<std::string_view, 2> kWords = {"FILE.DAT", "REPORT"};

constexpr std::string_view kFromStageRight = "stage-right";
constexpr std::string_view kFromStageLeft = "stage-left";

std::string ReportList() {
    return CommaList(kReports, [](const Report& report) { return report.word; });
}

// The report of a word, or of its older spelling.
const Report* FindReport(std::string_view word) {
    auto found = std::find_if(kReports.begin(), kReports.end(), [&](const Report& report) {
        return report.word == word || (!report.alias.empty() && report.alias == word);
    });
    return found == kReports.end() ? nullptr : &*found;
}

// Whether the report takes an option; the title and the output go with every report.
bool Takes(const Report& report, std::string_view option) {
    if (option == kWide) return report.asks.wide;
    if (option == kRange) return report.range != RangeCounts::kNone;
    if (option == kFrom || option == kPositions) return report.asks.hanging;
    if (option == kThreefers) return report.asks.threefers;
    return true;
}

std::vector<OptionSpec> OptionsOf(const Report& report) {
    std::vector<OptionSpec> options;
    for (const OptionSpec& option : kOptions) {
        if (Takes(report, option.name)) options.push_back(option);
    }
    return options;
}

std::string_view RecordsWord(RangeCounts range) {
    switch (range) {
        case RangeCounts::kCircuits: return "circuits";
        case RangeCounts::kUnits: return "units";
        case RangeCounts::kDimmers: return "dimmers";
        case RangeCounts::kNone: break;
    }
    return "";
}

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// "LOW-HIGH", or one number for a range of one.
std::optional<Range> ParseRange(std::string_view text) {
    const size_t dash = text.find('-');
    std::optional<int> low = WholeNumber(text.substr(0, dash));
    std::optional<int> high = dash == std::string_view::npos ? low : WholeNumber(text.substr(dash + 1));
    if (!low || !high) return std::nullopt;
    return Range{*low, *high, false};
}

// "1,3,20".
std::optional<std::vector<int>> ParsePositions(std::string_view text) {
    std::vector<int> positions;
    for (;;) {
        const size_t comma = text.find(',');
        std::optional<int> number = WholeNumber(text.substr(0, comma));
        if (!number) return std::nullopt;
        positions.push_back(*number);
        if (comma == std::string_view::npos) return positions;
        text.remove_prefix(comma + 1);
    }
}

// The positions that a hanging list can be printed for, as a list for a message.
std::string PositionsInUse(const Project& project) {
    std::vector<int> in_use;
    for (int p = 0; p <= Project::kPositions; ++p) {
        if (PositionInUse(project, p)) in_use.push_back(p);
    }
    return CommaList(in_use, [](int p) { return std::to_string(p); });
}

// The answers the options give, checked against the project read.
struct AnswerCheck {
    ReportAnswers answers;
    std::string error;
};

AnswerCheck AnswersFrom(const CommandArguments& arguments, const Report& report) {
    AnswerCheck check;
    ReportAnswers& answers = check.answers;
    answers.wide = arguments.Has(kWide);
    answers.show_threefers = arguments.Has(kThreefers);
    if (std::optional<std::string> range = arguments.Value(kRange)) {
        answers.range = ParseRange(*range);
        if (!answers.range) {
            check.error = "range '" + *range + "' is not LOW-HIGH, for example 1-20";
        } else if (std::string_view refusal = RangeRefusal(*answers.range); !refusal.empty()) {
            check.error = std::string(kRange) + " " + *range + ": " + std::string(refusal);
        }
    }
    if (std::optional<std::string> from = arguments.Value(kFrom)) {
        if (*from == kFromStageRight) {
            answers.direction = HangingDirection::kFromStageRight;
        } else if (*from == kFromStageLeft) {
            answers.direction = HangingDirection::kFromStageLeft;
        } else {
            check.error = "unknown direction '" + *from + "' (directions: stage-right, stage-left)";
        }
    }
    if (std::optional<std::string> list = arguments.Value(kPositions)) {
        std::optional<std::vector<int>> positions = ParsePositions(*list);
        if (positions) {
            answers.positions = *positions;
        } else {
            check.error = "positions '" + *list + "' are not a list of numbers, for example 1,3,20";
        }
    }
    for (const auto& [option, value] : arguments.options) {
        if (!Takes(report, option)) {
            check.error = "report '" + std::string(report.word) + "' does not take " + option +
                          " (its options: " + OptionList(OptionsOf(report)) + ")";
        }
    }
    return check;
}

// What the answers ask of the project: positions that are in use. A range past the records that exist
// prints those it holds.
std::string CheckAgainstProject(const ReportAnswers& answers, const Project& project) {
    for (int position : answers.positions) {
        if (!PositionInUse(project, position)) {
            return "position " + std::to_string(position) +
                   " is not in use (positions in use: " + PositionsInUse(project) + ")";
        }
    }
    return "";
}

void WriteHelp(std::ostream& out) {
    out << "usage: rigbook print FILE.DAT REPORT [options]\n"
           "\n"
           "Writes one print-out of the project in FILE.DAT to standard output, byte for byte the job that\n"
           "the print-out menu sends for the same answers: CR LF line ends and form feeds, headed with\n"
           "today's date and \"A NO NAME PROJECT\" unless --title is given.\n"
           "\n"
           "Reports:\n";
    for (const Report& report : kReports) {
        std::string text(report.menu_text.empty() ? report.made_at : report.menu_text);
        if (!report.alias.empty()) text += " (also " + std::string(report.alias) + ")";
        out << HelpLine(report.word, text);
    }
    out << "\n"
           "Options (the answers to the print-out's questions):\n"
        << OptionsHelp(kOptions)
        << "\n"
           "A report takes only the options of its own questions; --title and --output go with every one.\n";
    for (const Report& report : kReports) {
        out << "  " << report.word << ": " << OptionList(OptionsOf(report));
        if (report.range != RangeCounts::kNone)
            out << " (the range counts " << RecordsWord(report.range) << ")";
        out << '\n';
    }
}

constexpr CommandFrame kFrame{kCommand, kWords, kOptions, &WriteHelp};

}  // namespace

int RunPrintCommand(std::span<const std::string> argument_list, CommandContext& context) {
    const CommandStart start = StartCommand(argument_list, kFrame, context);
    if (start.status) return *start.status;
    const CommandArguments& arguments = start.arguments;
    const Report* report = FindReport(arguments.words[1]);
    if (report == nullptr) {
        return UsageError(context, kCommand,
                          "unknown report '" + arguments.words[1] + "' (reports: " + ReportList() + ")");
    }
    AnswerCheck check = AnswersFrom(arguments, *report);
    if (!check.error.empty()) return UsageError(context, kCommand, check.error);

    std::optional<Project> project = ReadCommandProject(start, context);
    if (!project) return kExitRefused;
    std::string outside = CheckAgainstProject(check.answers, *project);
    if (!outside.empty()) return UsageError(context, kCommand, outside);

    UnattendedSession unattended(std::move(*project));
    report->print(unattended.session(), check.answers);
    return WriteOutput(unattended.PrintedText(), arguments.Value(kOutputOption.name), arguments.words[0],
                       context);
}

}  // namespace rigbook
