// What the print-out benchmarks share: plots of 100, 300 and 1000 units (circuits and dimmers in
// proportion) so that Google Benchmark fits the growth of each print-out, table and check, and a print-out
// run again and again on a given plot.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <utility>

#include "fixtures/project_builder.h"
#include "model/project.h"
#include "platform/printer.h"
#include "support/scripted_session.h"

namespace rigbook::testing {

// A plot of this many units (100 to 1000) with three circuits and two and a half dimmers to every five
// units, the venue tables full and their names of the longest length. Units hang on every position and
// patch round the circuits and dimmers; each has a twofer partner, a colour and a cable run that grows
// with its number. The plot of 1000 units is the largest project rigbook holds.
inline Project PlotOfSize(int units) {
    const int circuits = units * Project::kCircuits / Project::kUnits;
    const int dimmers = units * Project::kDimmers / Project::kUnits;
    auto name = [](const char* stem, int number, size_t length) {
        std::string text = std::string(stem) + ", " + std::to_string(number);
        text.resize(length, 'X');
        return text;
    };
    ProjectBuilder project("12-22-2026");
    for (int p = 1; p <= Project::kPositions; ++p) {
        project.Position(p, {.name = name("PIPE", p, 17),
                             .length = p * 19,
                             .height = p * 40,
                             .to_centerline = 25 - p,
                             .to_plaster = -7 * p});
    }
    for (int c = 1; c <= circuits; ++c) {
        project.Circuit(c, {.position = c % 51, .location = 300 - c, .offset = c % 100});
    }
    for (int d = 1; d <= dimmers; ++d) project.Dimmer(d, {.name = name("DIM", d, 10), .capacity = d * 64});
    for (int t = 1; t <= Project::kInstrumentTypes; ++t) {
        project.InstrumentType(
            t, {.name = name("ERS", t, 17), .wattage = t * 200, .stock = t, .frame_size = t % 18});
    }
    for (int f = 1; f <= Project::kFocusAreas; ++f) {
        project.FocusArea(f, {.name = name("AREA", f, 10), .height = f, .off_center = -f, .up_down = f - 25});
    }
    for (int c = 1; c <= Project::kComments; ++c) project.Comment(c, name("NOTE", c, 20));
    for (int u = 1; u <= units; ++u) {
        project.Unit(u, {.position = u % 51,
                         .instrument_type = u % 51,
                         .location = 500 - u,
                         .hanging_method = u % 10,
                         .circuit = u % (circuits + 1),
                         .cable_run = u,
                         .dimmer = u % (dimmers + 1),
                         .twofer = units + 1 - u,
                         .focus_area = u % 51,
                         .color = u * 9,
                         .comment = u % 51,
                         .spare = -u});
    }
    return project.Build();
}

// The same plot with every unit on a position, so that every unit prints.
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
