// The hanging lists over every position of the largest plot, and over one position that holds all the units.
#include <benchmark/benchmark.h>

#include "bench/reports/report_bench.h"
#include "fixtures/project_fixtures.h"
#include "reports/reports.h"

namespace rigbook::testing {
namespace {

void PrintEveryHangingList(Session& session) {
    PrintHangingLists(session, ReportAnswers{});
}

void BM_HangingListsLargestProject(benchmark::State& state) {
    TimeReport(state, LargestProject(), PrintEveryHangingList);
}
BENCHMARK(BM_HangingListsLargestProject)->Unit(benchmark::kMillisecond);

void BM_HangingListsAllUnitsOnOnePosition(benchmark::State& state) {
    Project project = LargestProject();
    for (int u = 1; u <= Project::kUnits; ++u) project.units[u].position = 1;
    TimeReport(state, project, PrintEveryHangingList);
}
BENCHMARK(BM_HangingListsAllUnitsOnOnePosition)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rigbook::testing
