// The hanging lists over every position of the plot, and over one position that holds all the units.
#include <benchmark/benchmark.h>

#include "bench/reports/report_bench.h"
#include "reports/reports.h"

namespace rigbook::testing {
namespace {

void PrintEveryHangingList(Session& session) {
    PrintHangingLists(session, ReportAnswers{});
}

void BM_HangingLists(benchmark::State& state) {
    TimeReport(state, PlotOfSize(static_cast<int>(state.range(0))), PrintEveryHangingList);
}
GROWTH_BENCHMARK(BM_HangingLists);

void BM_HangingListsAllUnitsOnOnePosition(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    Project project = PlotOfSize(units);
    for (int u = 1; u <= units; ++u) project.units[u].position = 1;
    TimeReport(state, project, PrintEveryHangingList);
}
GROWTH_BENCHMARK(BM_HangingListsAllUnitsOnOnePosition);

}  // namespace
}  // namespace rigbook::testing
