// The venue listings, the instrument inventory, the cable requirements and the colour cuts.
#include <benchmark/benchmark.h>

#include "bench/reports/report_bench.h"
#include "reports/reports.h"

namespace rigbook::testing {
namespace {

void TimeOnSize(benchmark::State& state, PrintEntry print) {
    TimeReport(state, PlotOfSize(static_cast<int>(state.range(0))),
               [print](Session& session) { print(session, ReportAnswers{}); });
}

void BM_PositionListing(benchmark::State& state) {
    TimeOnSize(state, &PrintPositionListing);
}
BENCHMARK(BM_PositionListing)->Apply(OverPlotSizes);

void BM_CircuitListing(benchmark::State& state) {
    TimeOnSize(state, &PrintCircuitListing);
}
BENCHMARK(BM_CircuitListing)->Apply(OverPlotSizes);

void BM_InstrumentInventory(benchmark::State& state) {
    TimeOnSize(state, &PrintInstrumentInventory);
}
BENCHMARK(BM_InstrumentInventory)->Apply(OverPlotSizes);

void BM_FocusAreaListing(benchmark::State& state) {
    TimeOnSize(state, &PrintFocusAreaListing);
}
BENCHMARK(BM_FocusAreaListing)->Apply(OverPlotSizes);

void BM_CommentListing(benchmark::State& state) {
    TimeOnSize(state, &PrintCommentListing);
}
BENCHMARK(BM_CommentListing)->Apply(OverPlotSizes);

void BM_ColorCuts(benchmark::State& state) {
    TimeOnSize(state, &PrintColorCuts);
}
BENCHMARK(BM_ColorCuts)->Apply(OverPlotSizes);

void BM_CableRequirements(benchmark::State& state) {
    TimeOnSize(state, &PrintCableRequirements);
}
BENCHMARK(BM_CableRequirements)->Apply(OverPlotSizes);

}  // namespace
}  // namespace rigbook::testing
