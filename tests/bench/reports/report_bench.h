// What the print-out benchmarks share: a print-out run again and again on a given plot, its printer
// emptied after every job so that only the printing is timed.
#pragma once

#include <benchmark/benchmark.h>

#include <utility>

#include "model/project.h"
#include "support/scripted_session.h"

namespace rigbook::testing {

// Times print(session) on the project; print must not ask anything (use the Print... entries with their
// answers, not the menu's Run... entries).
template <typename Print>
void TimeReport(benchmark::State& state, const Project& project, Print&& print) {
    ScriptedSession session;
    session.project() = project;
    for (auto _ : state) {
        print(session.session());
        benchmark::DoNotOptimize(session.printer().jobs());
        session.printer().clear();
    }
}

}  // namespace rigbook::testing
