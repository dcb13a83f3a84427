// The work notes and the CSV of changes between two of the largest plots, every one of the thousand units
// moved, recoloured and repatched: compared and written out whole.
#include <benchmark/benchmark.h>

#include "export/changes_csv.h"
#include "fixtures/project_fixtures.h"
#include "model/changes.h"
#include "reports/work_notes.h"

namespace rigbook::testing {
namespace {

// Times the comparison of two plots together with the text written from it. The parameter is a
// copy, so the old project stays as it was and the two differ in every unit. Both benchmarks build
// the pair ahead of the loop and call CompareProjects inside it, so each figure holds the
// comparison as well as the writing.
Project EveryUnitChanged(Project project) {
    for (int u = 1; u <= Project::kUnits; ++u) {
        Unit& unit = project.units[u];
        unit.location = static_cast<int16_t>(unit.location + 5);
        unit.color = static_cast<int16_t>(unit.color + 1);
        // The remainder by the count plus one keeps the number within 0 to kCircuits: the last
        // circuit wraps to 0, no circuit, and 0 becomes 1, so the value changes whatever it was.
        unit.circuit = static_cast<int16_t>((unit.circuit + 1) % (Project::kCircuits + 1));
        unit.dimmer = static_cast<int16_t>((unit.dimmer + 1) % (Project::kDimmers + 1));
    }
    return project;
}

void BM_WorkNotesEveryUnitChanged(benchmark::State& state) {
    const Project old_project = LargestProject();
    const Project new_project = EveryUnitChanged(old_project);
    for (auto _ : state) {
        const ProjectChanges changes = CompareProjects(old_project, new_project);
        benchmark::DoNotOptimize(
            WorkNotes(old_project, new_project, changes, "TUESDAY", "WEDNESDAY", NotesLayout::kPrinted));
    }
}
BENCHMARK(BM_WorkNotesEveryUnitChanged)->Unit(benchmark::kMillisecond);

void BM_ChangesCsvEveryUnitChanged(benchmark::State& state) {
    const Project old_project = LargestProject();
    const Project new_project = EveryUnitChanged(old_project);
    for (auto _ : state) {
        const ProjectChanges changes = CompareProjects(old_project, new_project);
        benchmark::DoNotOptimize(ChangesCsv(old_project, new_project, changes));
    }
}
BENCHMARK(BM_ChangesCsvEveryUnitChanged)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rigbook::testing
