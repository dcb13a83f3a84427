// Every print-out, export table and plot of one project, as the shell commands make them.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/unattended_session.h"
#include "export/csv_tables.h"
#include "fuzz/fuzz_checks.h"
#include "fuzz/output_checks.h"
#include "model/project.h"
#include "plot/sheet.h"
#include "plot/svg_plot.h"
#include "reports/project_title.h"
#include "reports/reports.h"
#include "storage/project_file.h"
#include "text/print_stream.h"

namespace rigbook::fuzz {

namespace {

// The longest title --title takes, so that every heading is at its widest.
std::string LongestTitle() {
    return ProjectTitleOf(std::string(kMaxTitleAnswer, 'W')).title;
}

// Every set of answers a print-out's questions allow, the range aside (the whole range).
std::vector<ReportAnswers> AnswerSets(const rigbook::Report& report) {
    std::vector<ReportAnswers> sets{ReportAnswers{}};
    auto each_also = [&sets](const std::function<void(ReportAnswers&)>& change) {
        const size_t count = sets.size();
        for (size_t i = 0; i < count; ++i) {
            ReportAnswers other = sets[i];
            change(other);
            sets.push_back(other);
        }
    };
    if (report.asks.wide) each_also([](ReportAnswers& answers) { answers.wide = true; });
    if (report.asks.hanging)
        each_also([](ReportAnswers& answers) { answers.direction = HangingDirection::kFromStageLeft; });
    if (report.asks.threefers) each_also([](ReportAnswers& answers) { answers.show_threefers = true; });
    return sets;
}

// The print-out's command line, for a finding: "schedule --wide".
std::string Described(const rigbook::Report& report, const ReportAnswers& answers) {
    std::string text(report.word);
    if (answers.wide) text += " --wide";
    if (answers.direction == HangingDirection::kFromStageLeft) text += " --from stage-left";
    if (answers.show_threefers) text += " --threefers";
    return text;
}

std::string PrintOutsProblem(const Project& project) {
    for (const rigbook::Report& report : kReports) {
        for (const ReportAnswers& answers : AnswerSets(report)) {
            UnattendedSession unattended(project);
            report.print(unattended.session(), answers);
            const int width = answers.wide ? PrintStream::kWideWidth : PrintStream::kNarrowWidth;
            const std::vector<std::string>& jobs = unattended.jobs();
            for (size_t job = 0; job < jobs.size(); ++job) {
                if (std::string problem = PrintJobProblem(jobs[job], width); !problem.empty()) {
                    return "print " + Described(report, answers) + ", job " + std::to_string(job + 1) + ", " +
                           problem;
                }
            }
        }
    }
    return "";
}

// The sheets the plot is drawn on: the default, and the smallest of inches and of millimetres, where the side
// lists run out of room first. Every sheet would make each run several times slower and meets the same code.
constexpr std::array<std::string_view, 3> kPlotSheets = {kDefaultSheet, "letter", "a3"};

// The plot on those sheets at the scale that fits, as `rigbook plot --sheet NAME` draws it.
std::string PlotsProblem(const Project& project) {
    for (std::string_view name : kPlotSheets) {
        const Sheet* sheet = SheetNamed(name);
        if (sheet == nullptr) return "no sheet named " + std::string(name);
        const PlotDrawing drawing =
            DrawPlot(project, *sheet, std::nullopt, TitleName(project.title), project.date);
        if (drawing.outcome == PlotOutcome::kSheetTooSmall) continue;
        if (std::string problem = XmlProblem(drawing.svg); !problem.empty())
            return "plot --sheet " + std::string(name) + ": " + problem;
    }
    return "";
}

}  // namespace

std::string CheckShellOutputs(std::string_view bytes) {
    ProjectFileRead read = ReadProjectFileText(bytes, NewProject(kFuzzDate));
    if (!read.project) return "";
    Project& project = *read.project;
    project.title = LongestTitle();
    if (std::string problem = PrintOutsProblem(project); !problem.empty()) return problem;
    for (const CsvTableEntry& table : kCsvTables) {
        if (std::string problem = CsvTableProblem(table.csv(project)); !problem.empty())
            return "export " + std::string(table.word) + ": " + problem;
    }
    if (std::string problem = PlotsProblem(project); !problem.empty()) return problem;
    return "";
}

}  // namespace rigbook::fuzz
