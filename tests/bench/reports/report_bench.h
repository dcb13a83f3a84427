// What the print-out benchmarks share: plots of 100 to 1000 units (circuits and dimmers in proportion) so
// that Google Benchmark fits the growth of each print-out, table and check, and a print-out run again and
// again on a given plot.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "fixtures/project_fixtures.h"
#include "model/project.h"
#include "platform/printer.h"
#include "support/scripted_session.h"

namespace rigbook::testing {

// The plot of this many units with every unit on a position, so that every unit prints.
inline Project EveryUnitPlaced(int units) {
    Project project = PlotOfSize(units);
    for (int u = 1; u <= units; ++u) {
        if (project.units[u].position == 0) project.units[u].position = 1;
    }
    return project;
}

// The name of the growth family whose benchmark runs now, set by the function GROWTH_BENCHMARK registers.
inline std::string_view& RunningGrowthFamily() {
    thread_local std::string_view family;
    return family;
}

// Registers `function` as a growth family under `name`: timed over six sizes from 100 to 1000 units, with
// the fit of its growth on the times that TimeQuickest gives. With three sizes, the noise of a busy
// machine alone can tip the fit between N and N log N.
inline bool RegisterGrowth(const char* name, void (*function)(benchmark::State&)) {
    benchmark::internal::Benchmark* benchmark =
        benchmark::RegisterBenchmark(name, [name, function](benchmark::State& state) {
            RunningGrowthFamily() = name;
            function(state);
        });
    benchmark->ArgName("units");
    for (int units : {100, 200, 300, 500, 700, 1000}) benchmark->Arg(units);
    benchmark->UseManualTime()->Complexity()->Unit(benchmark::kMicrosecond);
    return true;
}

#define GROWTH_BENCHMARK(function)                      \
    [[maybe_unused]] const bool function##_registered = \
        ::rigbook::testing::RegisterGrowth(#function, &function)

// Times run() for the plot of state.range(0) units.
//
// The time shown is the quickest run of this family at this size seen so far in the process, over all its
// repetitions. On this kind of shared machine a run can take twice its quickest for seconds on end, while
// a neighbour on the host or another process holds the core or its caches; such a run tells nothing of how
// the work grows with the plot, and the fit of growth reads it as a steeper or a flatter slope. The
// repetitions are taken in a random order among all benchmarks (see bench_main.cpp), so each size's
// quickest is found over the whole run, not in one stretch of it.
//
// The processor time counts one run in each iteration, made just after an untimed run came within a fifth
// of the quickest (or after kMostUntimedRuns untimed runs): a moment when the machine is quiet. Google
// Benchmark (1.7) picks the growth of a family by the fit of its processor times, so these too must tell the
// work and not the neighbours.
template <typename Run>
void TimeQuickest(benchmark::State& state, Run&& run) {
    using Clock = std::chrono::steady_clock;
    constexpr int kMostUntimedRuns = 30;
    constexpr double kQuietMargin = 1.2;
    static std::map<std::pair<std::string, int64_t>, Clock::duration> quickest_of_size;
    Clock::duration& quickest =
        quickest_of_size
            .try_emplace({std::string(RunningGrowthFamily()), state.range(0)}, Clock::duration::max())
            .first->second;
    // Runs once and keeps the quickest; whether the run came within the margin of the quickest before it.
    auto run_once = [&] {
        const auto start = Clock::now();
        run();
        const auto took = Clock::now() - start;
        const bool quiet = quickest == Clock::duration::max() ||
                           std::chrono::duration<double>(took).count() <=
                               kQuietMargin * std::chrono::duration<double>(quickest).count();
        quickest = std::min(quickest, took);
        return quiet;
    };
    for (auto _ : state) {
        state.PauseTiming();
        for (int untimed = 0; untimed < kMostUntimedRuns; ++untimed) {
            if (run_once()) break;
        }
        state.ResumeTiming();
        run_once();
        state.SetIterationTime(std::chrono::duration<double>(quickest).count());
    }
    state.SetComplexityN(state.range(0));
}

// Times work(project), a table or a drawing made from the plot.
template <typename Work>
void TimeOnPlot(benchmark::State& state, const Project& project, Work&& work) {
    TimeQuickest(state, [&] { benchmark::DoNotOptimize(work(project)); });
}

// Takes each job as a printer that writes it straight out does, keeping only its length, so that a
// benchmark times the print-out and not a copy of its text.
class JobLengthPrinter : public Printer {
public:
    PrintResult PrintJob(std::string_view text) override {
        printed_ += text.size();
        return {true, ""};
    }
    size_t printed() const { return printed_; }

private:
    size_t printed_ = 0;
};

// Times print(session) on the project; print must not ask anything (use the Print... entries with their
// answers, not the menu's Run... entries).
template <typename Print>
void TimeReport(benchmark::State& state, const Project& project, Print&& print) {
    ScriptedSession scripted;
    scripted.project() = project;
    JobLengthPrinter printer;
    Session session{scripted.project(), scripted.input(), printer};
    TimeQuickest(state, [&] {
        print(session);
        benchmark::DoNotOptimize(printer.printed());
    });
}

}  // namespace rigbook::testing
