// The venue listings, the instrument inventory, the cable requirements and the colour cuts, each printed
// from the largest project.
#include <benchmark/benchmark.h>

#include "bench/reports/report_bench.h"
#include "fixtures/project_fixtures.h"
#include "reports/reports.h"

namespace rigbook::testing {
namespace {

const Project& Largest() {
    static const Project project = LargestProject();
    return project;
}

void BM_PositionListing(benchmark::State& state) {
    TimeReport(state, Largest(), &RunWithNoQuestions<&PrintPositionListing>);
}
BENCHMARK(BM_PositionListing)->Unit(benchmark::kMillisecond);

void BM_CircuitListing(benchmark::State& state) {
    TimeReport(state, Largest(), [](Session& session) { PrintCircuitListing(session, {}); });
}
BENCHMARK(BM_CircuitListing)->Unit(benchmark::kMillisecond);

void BM_InstrumentInventory(benchmark::State& state) {
    TimeReport(state, Largest(), &RunWithNoQuestions<&PrintInstrumentInventory>);
}
BENCHMARK(BM_InstrumentInventory)->Unit(benchmark::kMillisecond);

void BM_FocusAreaListing(benchmark::State& state) {
    TimeReport(state, Largest(), &RunWithNoQuestions<&PrintFocusAreaListing>);
}
BENCHMARK(BM_FocusAreaListing)->Unit(benchmark::kMillisecond);

void BM_CommentListing(benchmark::State& state) {
    TimeReport(state, Largest(), &RunWithNoQuestions<&PrintCommentListing>);
}
BENCHMARK(BM_CommentListing)->Unit(benchmark::kMillisecond);

void BM_ColorCuts(benchmark::State& state) {
    TimeReport(state, Largest(), &RunWithNoQuestions<&PrintColorCuts>);
}
BENCHMARK(BM_ColorCuts)->Unit(benchmark::kMillisecond);

void BM_CableRequirements(benchmark::State& state) {
    TimeReport(state, Largest(), &RunWithNoQuestions<&PrintCableRequirements>);
}
BENCHMARK(BM_CableRequirements)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rigbook::testing
