// How long the project file takes to write and to read for the largest project rigbook can hold (600
// circuits, 500 dimmers, 1000 units); each should stay well under 50 ms.
#include <benchmark/benchmark.h>

#include "../support/project_fixtures.h"
#include "storage/project_file.h"

namespace rigbook {
namespace {

void BM_WriteLargestProject(benchmark::State& state) {
    const Project project = testing::LargestProject();
    for (auto _ : state) {
        std::string text = ProjectFileText(project);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(ProjectFileText(project).size()));
}
BENCHMARK(BM_WriteLargestProject)->Unit(benchmark::kMillisecond);

void BM_ReadLargestProject(benchmark::State& state) {
    const Project current = NewProject("");
    const std::string text = ProjectFileText(testing::LargestProject());
    for (auto _ : state) {
        ProjectFileRead read = ReadProjectFileText(text, current);
        if (!read.project) state.SkipWithError(read.refusal.c_str());
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadLargestProject)->Unit(benchmark::kMillisecond);

void BM_WriteAndReadLargestProject(benchmark::State& state) {
    const Project project = testing::LargestProject();
    const Project current = NewProject("");
    for (auto _ : state) {
        ProjectFileRead read = ReadProjectFileText(ProjectFileText(project), current);
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_WriteAndReadLargestProject)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rigbook
