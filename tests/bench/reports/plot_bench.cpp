// The light plot of the largest project, and of a thousand units on one pipe, on the default sheet at the
// fitting scale: the layout with its label placement and the SVG document together.
#include <benchmark/benchmark.h>

#include "fixtures/project_fixtures.h"
#include "plot/svg_plot.h"

namespace rigbook::testing {
namespace {

void TimePlot(benchmark::State& state, const Project& project) {
    for (auto _ : state) benchmark::DoNotOptimize(SvgPlot(project, "LARGEST", "12-22-2026"));
}

void BM_PlotLargestProject(benchmark::State& state) {
    TimePlot(state, LargestProject());
}
BENCHMARK(BM_PlotLargestProject)->Unit(benchmark::kMillisecond);

void BM_PlotThousandUnitsOnOnePipe(benchmark::State& state) {
    Project project = LargestProject();
    project.positions[1] = {"LONG PIPE", 40, 200, -20, -40};
    for (int u = 1; u <= Project::kUnits; ++u) {
        project.units[u].position = 1;
        project.units[u].location = static_cast<int16_t>(-200 + (u * 2) % 400);
    }
    TimePlot(state, project);
}
BENCHMARK(BM_PlotThousandUnitsOnOnePipe)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rigbook::testing
