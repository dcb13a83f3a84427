// The two dimmer patch lists of the largest project: all 500 dimmers, 1000 units.
#include "bench/reports/report_bench.h"
#include "fixtures/project_fixtures.h"
#include "reports/reports.h"

namespace rigbook::testing {
namespace {

void BM_PatchByCircuits(benchmark::State& state) {
    TimeReport(state, LargestProject(), [](Session& session) { PrintPatchByCircuits(session, {}); });
}
BENCHMARK(BM_PatchByCircuits)->Unit(benchmark::kMillisecond);

void BM_PatchByUnits(benchmark::State& state) {
    TimeReport(state, LargestProject(), [](Session& session) { PrintPatchByUnits(session, {}); });
}
BENCHMARK(BM_PatchByUnits)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rigbook::testing
