// The unit lists with every unit placed: the schedule and the list in dimmer order in both widths, and the
// two unassigned lists on a plot where no unit has a circuit or a dimmer.
#include <benchmark/benchmark.h>

#include "bench/reports/report_bench.h"
#include "reports/reports.h"

namespace rigbook::testing {
namespace {

// The plot with no circuit and no dimmer on any unit: the unassigned lists print every unit.
Project NothingPatched(int units) {
    Project project = EveryUnitPlaced(units);
    for (int u = 1; u <= units; ++u) project.units[u].circuit = project.units[u].dimmer = 0;
    return project;
}

template <void (*Print)(Session&, const ReportAnswers&)>
void TimeInWidth(benchmark::State& state, bool wide) {
    ReportAnswers answers;
    answers.wide = wide;
    TimeReport(state, EveryUnitPlaced(static_cast<int>(state.range(0))),
               [&](Session& session) { Print(session, answers); });
}

void BM_UnitSchedule(benchmark::State& state) {
    TimeInWidth<PrintUnitSchedule>(state, false);
}
GROWTH_BENCHMARK(BM_UnitSchedule);

void BM_UnitScheduleWide(benchmark::State& state) {
    TimeInWidth<PrintUnitSchedule>(state, true);
}
GROWTH_BENCHMARK(BM_UnitScheduleWide);

void BM_UnitsByDimmer(benchmark::State& state) {
    TimeInWidth<PrintUnitsByDimmer>(state, false);
}
GROWTH_BENCHMARK(BM_UnitsByDimmer);

void BM_UnitsByDimmerWide(benchmark::State& state) {
    TimeInWidth<PrintUnitsByDimmer>(state, true);
}
GROWTH_BENCHMARK(BM_UnitsByDimmerWide);

void BM_UnassignedCircuits(benchmark::State& state) {
    TimeReport(state, NothingPatched(static_cast<int>(state.range(0))),
               &RunWithNoQuestions<&PrintUnassignedCircuits>);
}
GROWTH_BENCHMARK(BM_UnassignedCircuits);

void BM_UnassignedDimmers(benchmark::State& state) {
    TimeReport(state, NothingPatched(static_cast<int>(state.range(0))),
               &RunWithNoQuestions<&PrintUnassignedDimmers>);
}
GROWTH_BENCHMARK(BM_UnassignedDimmers);

}  // namespace
}  // namespace rigbook::testing
