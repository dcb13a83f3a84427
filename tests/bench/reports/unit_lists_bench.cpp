// How long the unit lists take for the largest plot (1000 units, 500 dimmers) with every unit placed:
// the schedule and the list in dimmer order in both widths, and the two unassigned lists on a plot where
// no unit has a circuit or a dimmer. Each should stay under 10 ms.
#include <benchmark/benchmark.h>

#include "bench/reports/report_bench.h"
#include "fixtures/project_fixtures.h"
#include "reports/reports.h"

namespace rigbook {
namespace {

// The largest project with every unit on a position, so that every unit prints.
Project EveryUnitPlaced() {
    Project project = testing::LargestProject();
    for (int u = 1; u <= Project::kUnits; ++u) {
        if (project.units[u].position == 0) project.units[u].position = 1;
    }
    return project;
}

// The same with no circuit and no dimmer on any unit: the unassigned lists print every unit.
Project NothingPatched() {
    Project project = EveryUnitPlaced();
    for (int u = 1; u <= Project::kUnits; ++u) project.units[u].circuit = project.units[u].dimmer = 0;
    return project;
}

void BM_UnitSchedule(benchmark::State& state) {
    ReportAnswers answers;
    answers.wide = state.range(0) != 0;
    testing::TimeReport(state, EveryUnitPlaced(), [&](Session& s) { PrintUnitSchedule(s, answers); });
}
BENCHMARK(BM_UnitSchedule)->ArgName("wide")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_UnitsByDimmer(benchmark::State& state) {
    ReportAnswers answers;
    answers.wide = state.range(0) != 0;
    testing::TimeReport(state, EveryUnitPlaced(), [&](Session& s) { PrintUnitsByDimmer(s, answers); });
}
BENCHMARK(BM_UnitsByDimmer)->ArgName("wide")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_UnassignedCircuits(benchmark::State& state) {
    testing::TimeReport(state, NothingPatched(), &RunWithNoQuestions<&PrintUnassignedCircuits>);
}
BENCHMARK(BM_UnassignedCircuits)->Unit(benchmark::kMillisecond);

void BM_UnassignedDimmers(benchmark::State& state) {
    testing::TimeReport(state, NothingPatched(), &RunWithNoQuestions<&PrintUnassignedDimmers>);
}
BENCHMARK(BM_UnassignedDimmers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rigbook
