// What goes through the whole plot besides the print-outs: the CSV tables, the drawing and the all-errors
// check, on its own and as its printed job.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/reports/report_bench.h"
#include "export/csv.h"
#include "model/findings.h"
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
BENCHMARK(BM_UnitsCsv)->Apply(OverPlotSizes);

void BM_PositionsCsv(benchmark::State& state) {
    TimeTable(state, &PositionsCsv);
}
BENCHMARK(BM_PositionsCsv)->Apply(OverPlotSizes);

void BM_CircuitsCsv(benchmark::State& state) {
    TimeTable(state, &CircuitsCsv);
}
BENCHMARK(BM_CircuitsCsv)->Apply(OverPlotSizes);

void BM_DimmersCsv(benchmark::State& state) {
    TimeTable(state, &DimmersCsv);
}
BENCHMARK(BM_DimmersCsv)->Apply(OverPlotSizes);

void BM_InstrumentsCsv(benchmark::State& state) {
    TimeTable(state, &InstrumentsCsv);
}
BENCHMARK(BM_InstrumentsCsv)->Apply(OverPlotSizes);

void BM_Plot(benchmark::State& state) {
    TimeOnPlot(state, PlotOfSize(static_cast<int>(state.range(0))),
               [](const Project& project) { return SvgPlot(project, "A NO NAME PROJECT", "12-22-2026"); });
}
BENCHMARK(BM_Plot)->Apply(OverPlotSizes);

void BM_AllErrorsFindings(benchmark::State& state) {
    TimeOnPlot(state, PlotOfSize(static_cast<int>(state.range(0))),
               [](const Project& project) { return FindAllErrors(project, true); });
}
BENCHMARK(BM_AllErrorsFindings)->Apply(OverPlotSizes);

void BM_AllErrorsPrinted(benchmark::State& state) {
    ReportAnswers answers;
    answers.show_threefers = true;
    TimeReport(state, PlotOfSize(static_cast<int>(state.range(0))),
               [&answers](Session& session) { PrintAllErrors(session, answers); });
}
BENCHMARK(BM_AllErrorsPrinted)->Apply(OverPlotSizes);

}  // namespace
}  // namespace rigbook::testing
