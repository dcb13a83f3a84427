// The two dimmer patch lists over every dimmer of the plot.
#include "bench/reports/report_bench.h"
#include "reports/reports.h"

namespace rigbook::testing {
namespace {

void BM_PatchByCircuits(benchmark::State& state) {
    TimeReport(state, PlotOfSize(static_cast<int>(state.range(0))),
               [](Session& session) { PrintPatchByCircuits(session, {}); });
}
GROWTH_BENCHMARK(BM_PatchByCircuits);

void BM_PatchByUnits(benchmark::State& state) {
    TimeReport(state, PlotOfSize(static_cast<int>(state.range(0))),
               [](Session& session) { PrintPatchByUnits(session, {}); });
}
GROWTH_BENCHMARK(BM_PatchByUnits);

}  // namespace
}  // namespace rigbook::testing
