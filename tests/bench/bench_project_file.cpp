// How long the project file takes to write and to read for the largest project rigbook can hold (600
// circuits, 500 dimmers, 1000 units); each should stay well under 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "fixtures/project_fixtures.h"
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

// The round trip a save and a read back cost together. Its budget is 50 ms: the best round trip is shown as
// best_ms, and a run whose best round trip reaches the budget is labelled so. A label rather than an error:
// the smoke run in CI fails on errors, and a loaded machine must not fail it on time alone.
void BM_WriteAndReadLargestProject(benchmark::State& state) {
    constexpr auto kBudget = std::chrono::milliseconds(50);
    const Project project = testing::LargestProject();
    const Project current = NewProject("");
    auto best = std::chrono::steady_clock::duration::max();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ProjectFileRead read = ReadProjectFileText(ProjectFileText(project), current);
        best = std::min(best, std::chrono::steady_clock::now() - start);
        if (!read.project) {
            state.SkipWithError(read.refusal.c_str());
            break;
        }
        benchmark::DoNotOptimize(read);
    }
    if (state.error_occurred()) return;
    state.counters["best_ms"] = std::chrono::duration<double, std::milli>(best).count();
    if (best >= kBudget) state.SetLabel("OVER BUDGET: the round trip takes 50 ms or more");
}
BENCHMARK(BM_WriteAndReadLargestProject)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rigbook
