// What the print-out benchmarks share: plots of 100, 300 and 1000 units (circuits and dimmers in
// proportion) so that Google Benchmark fits the growth of each print-out, table and check, and a print-out
// run again and again on a given plot.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

// The sizes every benchmark runs over, and the fit of its growth, on the times that TimeQuickest gives.
inline void OverPlotSizes(benchmark::internal::Benchmark* benchmark) {
    // Six sizes from 100 to 1000 units: with three, the noise of a busy machine alone can tip the fit
    // between N and N log N.
    benchmark->ArgName("units");
    for (int units : {100, 200, 300, 500, 700, 1000}) benchmark->Arg(units);
    benchmark->UseManualTime()->Complexity()->Unit(benchmark::kMicrosecond);
}

// Times run() for the plot of state.range(0) units. Each iteration runs it a few times and counts the
// quickest run so far: on a busy machine a run that another process interrupted, or whose caches it
// emptied, tells nothing of how the work grows with the plot, and the fit of growth reads such noise as a
// steeper slope.
template <typename Run>
void TimeQuickest(benchmark::State& state, Run&& run) {
    using Clock = std::chrono::steady_clock;
    constexpr int kRunsPerIteration = 5;
    auto quickest = Clock::duration::max();
    for (auto _ : state) {
        for (int i = 0; i < kRunsPerIteration; ++i) {
            const auto start = Clock::now();
            run();
            quickest = std::min(quickest, Clock::now() - start);
        }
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
