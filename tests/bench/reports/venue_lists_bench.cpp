// The venue listings, the instrument inventory, the cable requirements and the colour cuts.
#include <benchmark/benchmark.h>

#include "bench/reports/report_bench.h"
#include "reports/reports.h"

namespace rigbook::testing {
namespace {

// Measures how the venue's print-outs grow with the plot. Each benchmark passes the address of its
// print function to one shared helper, which makes the plot of state.range(0) units and hands both
// to TimeReport. GROWTH_BENCHMARK registers the families through static constants, so this happens
// before main runs.
void TimeOnSize(benchmark::State& state, PrintEntry print) {
    // The plot is made here once per call, as an argument, so the time of building it stays out of
    // the figures.
    TimeReport(state, PlotOfSize(static_cast<int>(state.range(0))),
               [print](Session& session) { print(session, ReportAnswers{}); });
}

void BM_PositionListing(benchmark::State& state) {
    TimeOnSize(state, &PrintPositionListing);
}
GROWTH_BENCHMARK(BM_PositionListing);

void BM_CircuitListing(benchmark::State& state) {
    TimeOnSize(state, &PrintCircuitListing);
}
GROWTH_BENCHMARK(BM_CircuitListing);

void BM_InstrumentInventory(benchmark::State& state) {
    TimeOnSize(state, &PrintInstrumentInventory);
}
GROWTH_BENCHMARK(BM_InstrumentInventory);

void BM_FocusAreaListing(benchmark::State& state) {
    TimeOnSize(state, &PrintFocusAreaListing);
}
GROWTH_BENCHMARK(BM_FocusAreaListing);

void BM_CommentListing(benchmark::State& state) {
    TimeOnSize(state, &PrintCommentListing);
}
GROWTH_BENCHMARK(BM_CommentListing);

void BM_ColorCuts(benchmark::State& state) {
    TimeOnSize(state, &PrintColorCuts);
}
GROWTH_BENCHMARK(BM_ColorCuts);

void BM_CableRequirements(benchmark::State& state) {
    TimeOnSize(state, &PrintCableRequirements);
}
GROWTH_BENCHMARK(BM_CableRequirements);

}  // namespace
}  // namespace rigbook::testing
