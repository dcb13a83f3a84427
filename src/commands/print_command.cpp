// The print command: the print-outs of the table of print-outs by their shell words, the options that
// answer their questions, and the run of the print-out on a session without a terminal.
#include "commands/print_command.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "check/error_check.h"
#include "commands/command_arguments.h"
#include "commands/range_argument.h"
#include "commands/unattended_session.h"
#include "model/record_lookup.h"
#include "pdf/print_out_pdf.h"
#include "reports/hanging_list.h"
#include "reports/print_menu.h"
#include "reports/report_range.h"
#include "reports/reports.h"

namespace rigbook {

namespace {

// Runs print-outs on a session without a terminal and gathers their jobs as text or as one PDF.
// There are three rounds of checks: the report words, the options against those reports, and the
// answers against the project once it is read. No report runs until these have passed, so a
// refusal by them leaves no partial output. Takes is the one rule for which option goes to which
// report; the refusals, the help for each report and the answers handed to it rest on it. The
// session then owns the project, and its list of jobs is divided by report for the PDF.
constexpr std::string_view kCommand = "print";

constexpr std::string_view kWide = "--wide";
constexpr std::string_view kRange = "--range";
constexpr std::string_view kFrom = "--from";
constexpr std::string_view kPositions = "--positions";
constexpr std::string_view kThreefers = "--threefers";
constexpr std::string_view kPdf = "--pdf";
constexpr std::string_view kPaper = "--paper";
// The order here is also that of the option lists in messages and help, as OptionsOf keeps it. An
// empty value word goes with an option that is simply on or off.
constexpr std::array<OptionSpec, 9> kOptions = {{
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
    {kPdf, "", '\0', "one PDF of the print-outs, a bookmark for each (never\nwritten to a terminal)"},
    {kPaper, "letter|a4", '\0', "the paper of the PDF (default: letter)"},
    kOutputOption,
}};
constexpr std::array<std::string_view, 2> kWords = {"FILE.DAT", "REPORT"};
// The report word that names every print-out.
constexpr std::string_view kAll = "all";

constexpr std::string_view kFromStageRight = "stage-right";
constexpr std::string_view kFromStageLeft = "stage-left";

std::string ReportList() {
    return CommaList(kReports, [](const Report& report) { return report.word; });
}

// The report of a word, or of its older spelling.
const Report* FindReport(std::string_view word) {
    // The test for an empty alias matters: without it an empty report word would match the first
    // report that has no older spelling.
    auto found = std::find_if(kReports.begin(), kReports.end(), [&](const Report& report) {
        return report.word == word || (!report.alias.empty() && report.alias == word);
    });
    // Points into kReports itself, so the pointer stays good for the whole run and can be kept in
    // lists.
    return found == kReports.end() ? nullptr : &*found;
}

// Whether the report takes an option; the title and the output go with every report.
bool Takes(const Report& report, std::string_view option) {
    // An option not named in these lines falls through to true, so a new one that belongs to some
    // reports only needs its own line here.
    if (option == kWide) return report.asks.wide;
    if (option == kRange) return report.range != RangeCounts::kNone;
    if (option == kFrom || option == kPositions) return report.asks.hanging;
    if (option == kThreefers) return report.asks.threefers;
    return true;
}

// Uses the same rule that refuses options, so the help and the messages do not offer one that the
// report would turn down.
std::vector<OptionSpec> OptionsOf(const Report& report) {
    std::vector<OptionSpec> options;
    for (const OptionSpec& option : kOptions) {
        if (Takes(report, option.name)) options.push_back(option);
    }
    return options;
}

// The empty word for kNone does not reach a message: WriteHelp tests for kNone first, and
// CheckAgainstProject is given a range only where Takes let it through.
std::string_view RecordsWord(RangeCounts range) {
    switch (range) {
        case RangeCounts::kCircuits: return "circuits";
        case RangeCounts::kUnits: return "units";
        case RangeCounts::kDimmers: return "dimmers";
        case RangeCounts::kNone: break;
    }
    return "";
}

// "1,3,20".
std::optional<std::vector<int>> ParsePositions(std::string_view text) {
    std::vector<int> positions;
    // Each turn takes the piece before the next comma: "1,3,20" gives 1, then 3, then 20, where no
    // comma is left and the list is returned. One piece that is not a whole number gives up the
    // whole list, so no part of a bad one is used. Order and repeats are kept as typed, for
    // AnswersFrom to judge.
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
    // Runs from 0 to kPositions, both included, and leaves it to PositionInUse to say which count.
    // CheckAgainstProject refuses by the same test, so the list in its message agrees with the
    // refusal.
    for (int p = 0; p <= Project::kPositions; ++p) {
        if (PositionInUse(project, p)) in_use.push_back(p);
    }
    return CommaList(in_use, [](int p) { return std::to_string(p); });
}

// The reports the words name, in the order given; "all" stands for every one in the table's order.
struct NamedReports {
    std::vector<const Report*> reports;
    std::string error;
};

// Stops at the first unknown word and may leave reports already gathered beside the error, so the
// error must be looked at first. Repeats are kept: a report named twice, or named beside "all", is
// printed twice.
NamedReports ReportsNamed(std::span<const std::string> words) {
    NamedReports named;
    for (const std::string& word : words) {
        if (word == kAll) {
            for (const Report& report : kReports) named.reports.push_back(&report);
            continue;
        }
        const Report* report = FindReport(word);
        if (report == nullptr) {
            named.error =
                "unknown report '" + word + "' (reports: " + ReportList() + ", or " + std::string(kAll) + ")";
            return named;
        }
        named.reports.push_back(report);
    }
    return named;
}

// The answers the options give, checked against the project read.
struct AnswerCheck {
    ReportAnswers answers;
    std::optional<Paper> paper;  // with --pdf
    std::string error;
};

// An option goes to every named report that asks its question; one that none of them asks is refused.
std::string OptionNotTaken(std::string_view option, std::span<const Report* const> reports) {
    // One taker is enough: with two reports of which one counts records, --range is accepted here,
    // and AnswersFor later keeps it from the other.
    if (std::any_of(reports.begin(), reports.end(), [&](const Report* r) { return Takes(*r, option); }))
        return "";
    // A lone report can be answered with the options it does take; for several, the message names
    // the reports instead.
    if (reports.size() == 1) {
        return "report '" + std::string(reports.front()->word) + "' does not take " + std::string(option) +
               " (its options: " + OptionList(OptionsOf(*reports.front())) + ")";
    }
    return "none of the reports " + CommaList(reports, [](const Report* r) { return std::string(r->word); }) +
           " takes " + std::string(option);
}

// The error holds one message and a later check overwrites it, so of several mistakes the last one
// found is shown, and an option that no report takes outranks a bad value. The answers are to be
// used only while the error is empty, which the caller tests first. Value options that are not
// given leave their answers as ReportAnswers starts them.
AnswerCheck AnswersFrom(const CommandArguments& arguments, std::span<const Report* const> reports) {
    AnswerCheck check;
    ReportAnswers& answers = check.answers;
    answers.wide = arguments.Has(kWide);
    answers.show_threefers = arguments.Has(kThreefers);
    if (std::optional<std::string> range = arguments.Value(kRange)) {
        RangeArgument argument = ParseRangeArgument(kRange, *range);
        answers.range = argument.range;
        if (!argument.error.empty()) check.error = argument.error;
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
        // The sorted copy serves only to find repeats, since equal numbers then stand side by
        // side: 3,1,3 becomes 1,3,3 and position 3 is named. The list as typed becomes the answer,
        // in its own order. A failed parse gives an empty copy, and the last branch reports it.
        std::vector<int> sorted = positions.value_or(std::vector<int>{});
        std::sort(sorted.begin(), sorted.end());
        const auto twice = std::adjacent_find(sorted.begin(), sorted.end());
        if (positions && twice != sorted.end()) {
            // Each position once: a list that names one again and again would print without end.
            check.error = std::string(kPositions) + " " + *list + ": position " + std::to_string(*twice) +
                          " is given twice";
        } else if (positions) {
            answers.positions = *positions;
        } else {
            check.error = "positions '" + *list + "' are not a list of numbers, for example 1,3,20";
        }
    }
    // Without --paper the field stays empty, and the run falls back on letter when it sets the
    // PDF.
    if (std::optional<std::string> paper = arguments.Value(kPaper)) {
        check.paper = PaperNamed(*paper);
        if (!check.paper) check.error = "unknown paper '" + *paper + "' (papers: letter, a4)";
        // Tested after the name, so an unknown paper without --pdf is reported as the missing
        // --pdf.
        if (!arguments.Has(kPdf)) check.error = std::string(kPaper) + " goes with " + std::string(kPdf);
    }
    for (const auto& [option, value] : arguments.options) {
        if (std::string refused = OptionNotTaken(option, reports); !refused.empty()) check.error = refused;
    }
    return check;
}

// The answers one of the named reports is given: those of its own questions.
ReportAnswers AnswersFor(const Report& report, ReportAnswers answers) {
    // Works on its own copy, so the answers for the next report are untouched. What the report
    // does not ask is set back to the answer of an option not given; --range 5-10 thus reaches the
    // reports that count records, and one that counts none gets no range.
    if (!Takes(report, kWide)) answers.wide = false;
    if (!Takes(report, kRange)) answers.range.reset();
    if (!Takes(report, kFrom)) answers.direction = HangingDirection::kFromStageRight;
    if (!Takes(report, kPositions)) answers.positions.clear();
    if (!Takes(report, kThreefers)) answers.show_threefers = false;
    return answers;
}

// The records a report's range counts, 1 to this.
int RecordsOf(RangeCounts range, const Project& project) {
    // Has to agree with RecordsWord case by case, as the count and the word go into one message. A
    // new kind of range needs a line in both; left out, it falls to 0 here and to an empty word
    // there.
    switch (range) {
        case RangeCounts::kCircuits: return ExistingCircuits(project);
        case RangeCounts::kUnits: return ExistingUnits(project);
        case RangeCounts::kDimmers: return ExistingDimmers(project);
        case RangeCounts::kNone: break;
    }
    return 0;
}

// What the answers ask of the project: positions that are in use, and a range that holds a record. A range
// that reaches past the records that exist prints those it holds; one that starts past the last of them
// holds none, as the screens refuse a first number above the count.
std::string CheckAgainstProject(const Report& report, const ReportAnswers& answers, const Project& project) {
    // Expects answers already cut down by AnswersFor; with the raw ones, a report that counts
    // nothing would have its range measured against 0 records.
    if (answers.range) {
        std::string past = RangePastRecords(kRange, *answers.range, RecordsWord(report.range),
                                            RecordsOf(report.range, project));
        if (!past.empty()) return past;
    }
    // An empty list passes, as no position was asked for; otherwise the first one not in use ends
    // the check.
    for (int position : answers.positions) {
        if (!PositionInUse(project, position)) {
            return "position " + std::to_string(position) +
                   " is not in use (positions in use: " + PositionsInUse(project) + ")";
        }
    }
    return "";
}

// The print-out's title in a PDF: its line on the print-out menu, or the all-errors test's own title.
std::string_view TitleOf(const Report& report) {
    // An empty menu_text marks a report that has no line on the print-out menu; WriteHelp goes by
    // the same sign when it shows made_at instead.
    return report.menu_text.empty() ? kAllErrorsTitle : PrintOutTitle(report.menu_text);
}

void WriteHelp(std::ostream& out) {
    out << "usage: rigbook print FILE.DAT REPORT... [options]\n"
           "\n"
           "Writes print-outs of the project in FILE.DAT to standard output, byte for byte the jobs that\n"
           "the print-out menu sends for the same answers: CR LF line ends and form feeds, headed with\n"
           "today's date (or that of SOURCE_DATE_EPOCH) and \"A NO NAME PROJECT\" unless --title is given.\n"
           "Several reports give their jobs one after the other; \"all\" is every print-out in menu order,\n"
           "then the all-errors test. With --pdf the jobs become one PDF, a bookmark for each print-out.\n"
           "\n"
           "Reports:\n";
    for (const Report& report : kReports) {
        std::string text(report.menu_text.empty() ? report.made_at : report.menu_text);
        if (!report.alias.empty()) text += " (also " + std::string(report.alias) + ")";
        out << HelpLine(report.word, text);
    }
    out << HelpLine(kAll, "every report above, in this order")
        << "\n"
           "Options (the answers to the print-out's questions):\n"
        << OptionsHelp(kOptions)
        << "\n"
           "Each option goes to every named report that asks its question; --title, --pdf, --paper and\n"
           "--output go with every one.\n";
    for (const Report& report : kReports) {
        out << "  " << report.word << ": " << OptionList(OptionsOf(report));
        if (report.range != RangeCounts::kNone)
            out << " (the range counts " << RecordsWord(report.range) << ")";
        out << '\n';
    }
}

// With repeats_last_word the REPORT word can be given more than once, so the words hold the file
// first and the reports after it, which is how the run splits them.
constexpr CommandFrame kFrame{
    .command = kCommand, .words = kWords, .options = kOptions, .help = &WriteHelp, .repeats_last_word = true};

}  // namespace

int RunPrintCommand(std::span<const std::string> argument_list, CommandContext& context) {
    const CommandStart start = StartCommand(argument_list, kFrame, context);
    if (start.status) return *start.status;
    const CommandArguments& arguments = start.arguments;
    const NamedReports named = ReportsNamed(std::span(arguments.words).subspan(1));
    if (!named.error.empty()) return UsageError(context, kCommand, named.error);
    const AnswerCheck check = AnswersFrom(arguments, named.reports);
    if (!check.error.empty()) return UsageError(context, kCommand, check.error);
    const bool pdf = arguments.Has(kPdf);
    const std::optional<std::string> output = arguments.Value(kOutputOption.name);
    if (pdf) {
        // The output and --pdf are known from the command line alone, so this is settled before
        // the project is read.
        if (std::optional<int> refused = RefusePdfOnTerminal(output, kCommand, context)) return *refused;
    }

    std::optional<Project> project = ReadCommandProject(start, context);
    if (!project) return kExitRefused;
    // A loop of its own ahead of the printing: a range that fails for the third report is refused
    // before the first has run.
    for (const Report* report : named.reports) {
        std::string outside = CheckAgainstProject(*report, AnswersFor(*report, check.answers), *project);
        if (!outside.empty()) return UsageError(context, kCommand, outside);
    }

    // The session takes over the project, and *project is moved from after this line; the title
    // and date for the PDF are therefore read back through unattended.project().
    UnattendedSession unattended(std::move(*project));
    std::vector<PdfPrintOut> print_outs;
    for (const Report* report : named.reports) {
        // A report may send several jobs, and jobs() is one growing list for the session, so the
        // count before the run marks where this report's begin: with 2 there already and 3 sent,
        // those at indexes 2 to 4 are joined into its print-out.
        const size_t first_job = unattended.jobs().size();
        report->print(unattended.session(), AnswersFor(*report, check.answers));
        // The entry is made whether or not the report sent a job, so print_outs keeps one for each
        // named report, in the order given.
        PdfPrintOut& print_out = print_outs.emplace_back(PdfPrintOut{std::string(TitleOf(*report)), ""});
        for (size_t j = first_job; j < unattended.jobs().size(); ++j) print_out.job += unattended.jobs()[j];
    }
    // Plain text comes from the session directly; print_outs serves the PDF alone.
    if (!pdf) return WriteOutput(unattended.PrintedText(), output, arguments.words[0], context);
    const Project& printed = unattended.project();
    const PdfResult result =
        TypesetPrintOuts(print_outs, {printed.title, printed.date, check.paper.value_or(Paper::kLetter)});
    if (!result.error.empty()) {
        context.err << "rigbook " << kCommand << ": " << result.error << '\n';
        return kExitRefused;
    }
    return WriteOutput(result.bytes, output, arguments.words[0], context);
}

}  // namespace rigbook
