// What the print-out benchmarks share: plots of 100, 300 and 1000 units (circuits and dimmers in
// proportion) so that Google Benchmark fits the growth of each print-out, table and check, and a print-out
// run again and again on a given plot.
#pragma once

#include <benchmark/benchmark.h>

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

// The sizes every benchmark runs over, and the fit of its growth.
inline void OverPlotSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("units")->Arg(100)->Arg(300)->Arg(1000)->Complexity()->Unit(benchmark::kMicrosecond);
}

// Times work(project) on the plot of state.range(0) units, for the fit of its growth.
template <typename Work>
void TimeOnPlot(benchmark::State& state, const Project& project, Work&& work) {
    for (auto _ : state) benchmark::DoNotOptimize(work(project));
    state.SetComplexityN(state.range(0));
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
    for (auto _ : state) {
        print(session);
        benchmark::DoNotOptimize(printer.printed());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(printer.printed()));
}

}  // namespace rigbook::testing
