// How long the project file takes to write and to read for the largest project rigbook can hold (600
// circuits, 500 dimmers, 1000 units); each should stay well under 50 ms. The read is also set beside its
// floor, a bare split of the same bytes into lines and fields, and the ratio of the two is printed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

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

// The floor of any reader of these bytes: a split into lines and fields that keeps a quoted text whole (a
// comma inside one separates nothing) and converts nothing. It counts the fields and their bytes, so that
// the split cannot be optimised away.
struct FieldSplit {
    size_t lines = 0;
    size_t fields = 0;
    size_t field_bytes = 0;
};

FieldSplit SplitIntoFields(std::string_view text) {
    FieldSplit split;
    size_t start = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') quoted = !quoted;
        if (quoted || (c != ',' && c != '\n')) continue;
        ++split.fields;
        split.field_bytes += i - start;
        start = i + 1;
        if (c == '\n') ++split.lines;
    }
    return split;
}

// The read and its floor, each timed on every iteration; the best of each and their ratio are printed as
// floor_us, read_us and read_over_floor.
void BM_ReadAgainstItsFloor(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Project current = NewProject("");
    const std::string text = ProjectFileText(testing::LargestProject());
    auto best_floor = Clock::duration::max();
    auto best_read = Clock::duration::max();
    for (auto _ : state) {
        const auto start = Clock::now();
        FieldSplit split = SplitIntoFields(text);
        benchmark::DoNotOptimize(split);
        const auto split_done = Clock::now();
        ProjectFileRead read = ReadProjectFileText(text, current);
        benchmark::DoNotOptimize(read);
        const auto read_done = Clock::now();
        if (!read.project) {
            state.SkipWithError(read.refusal.c_str());
            break;
        }
        best_floor = std::min(best_floor, split_done - start);
        best_read = std::min(best_read, read_done - split_done);
    }
    if (state.error_occurred()) return;
    const double floor_us = std::chrono::duration<double, std::micro>(best_floor).count();
    const double read_us = std::chrono::duration<double, std::micro>(best_read).count();
    state.counters["floor_us"] = floor_us;
    state.counters["read_us"] = read_us;
    state.counters["read_over_floor"] = read_us / floor_us;
}
BENCHMARK(BM_ReadAgainstItsFloor)->Unit(benchmark::kMicrosecond);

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
