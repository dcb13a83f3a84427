// What goes through the whole plot besides the print-outs: the CSV tables, the drawing and the all-errors
// check, on its own and as its printed job.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/reports/report_bench.h"
#include "export/csv.h"
#include "model/findings.h"
#include "plot/sheet.h"
#include "plot/svg_plot.h"
#include "reports/reports.h"

namespace rigbook::testing {
namespace {

void TimeTable(benchmark::State& state, std::string (*table)(const Project&)) {
    TimeOnPlot(state, PlotOfSize(static_cast<int>(state.range(0))), table);
}

void BM_UnitsCsv(benchmark::State& state) {
    TimeTable(state, &UnitsCsv);
}
GROWTH_BENCHMARK(BM_UnitsCsv);

void BM_PositionsCsv(benchmark::State& state) {
    TimeTable(state, &PositionsCsv);
}
GROWTH_BENCHMARK(BM_PositionsCsv);

void BM_CircuitsCsv(benchmark::State& state) {
    TimeTable(state, &CircuitsCsv);
}
GROWTH_BENCHMARK(BM_CircuitsCsv);

void BM_DimmersCsv(benchmark::State& state) {
    TimeTable(state, &DimmersCsv);
}
GROWTH_BENCHMARK(BM_DimmersCsv);

void BM_InstrumentsCsv(benchmark::State& state) {
    TimeTable(state, &InstrumentsCsv);
}
GROWTH_BENCHMARK(BM_InstrumentsCsv);

// The plot at one scale that every size fits on the default sheet, so that each size is one layout. At the
// fitting scale the largest size lays the plan out twice (its lists do not fit at the first ratio tried),
// a step that belongs to the search for a scale, which BM_PlotLargestProject times, and not to the growth
// of the drawing with the rig.
constexpr Scale kEverySizeFits{true, 1, 600};

void BM_Plot(benchmark::State& state) {
    const Project project = PlotOfSize(static_cast<int>(state.range(0)));
    const Sheet& sheet = *SheetNamed(kDefaultSheet);
    if (DrawPlot(project, sheet, kEverySizeFits, "A NO NAME PROJECT", "12-22-2026").svg.empty()) {
        state.SkipWithError("the plot does not fit its sheet at 1:600");
        return;
    }
    TimeOnPlot(state, project, [&sheet](const Project& plot) {
        return DrawPlot(plot, sheet, kEverySizeFits, "A NO NAME PROJECT", "12-22-2026").svg;
    });
}
GROWTH_BENCHMARK(BM_Plot);

void BM_AllErrorsFindings(benchmark::State& state) {
    TimeOnPlot(state, PlotOfSize(static_cast<int>(state.range(0))),
               [](const Project& project) { return FindAllErrors(project, true); });
}
GROWTH_BENCHMARK(BM_AllErrorsFindings);

void BM_AllErrorsPrinted(benchmark::State& state) {
    ReportAnswers answers;
    answers.show_threefers = true;
    TimeReport(state, PlotOfSize(static_cast<int>(state.range(0))),
               [&answers](Session& session) { PrintAllErrors(session, answers); });
}
GROWTH_BENCHMARK(BM_AllErrorsPrinted);

}  // namespace
}  // namespace rigbook::testing
