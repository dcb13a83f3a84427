// The import of 1000 units into the largest project: every column of every unit given and changed, so that
// each cell is converted and checked, then the project file text written. The disk is left out.
#include <benchmark/benchmark.h>

#include <string>

#include "export/table_import.h"
#include "fixtures/project_fixtures.h"
#include "model/project.h"
#include "storage/project_file.h"

namespace rigbook::testing {
namespace {

// 1000 units on the upright positions of the largest project, each with a type, patch, focus, colour and
// comment that exist there, named as the export names them.
std::string ThousandUnits(const Project& project) {
    std::string csv =
        "UNIT,POSITION,POSITION NAME,TYPE,TYPE NAME,LOCATION,DIRECTION,HANGING METHOD,CIRCUIT,CABLE RUN,"
        "DIMMER,TWOFER,FOCUS AREA,FOCUS NAME,COLOR,COMMENT,COMMENT CODE,SPARE\r\n";
    auto quoted = [](const std::string& name) { return "\"" + name + "\""; };
    for (int u = 1; u <= Project::kUnits; ++u) {
        const int position = 20 + u % 20;
        const int type = 1 + u % 50;
        const int area = 1 + u % 50;
        const int comment = 1 + u % 50;
        csv += std::to_string(u) + "," + std::to_string(position) + "," +
               quoted(project.positions[position].name) + "," + std::to_string(type) + "," +
               quoted(project.instrument_types[type].name) + ",1.5,UP," +
               std::string(kHangingMethodNames[u % 10]) + "," + std::to_string(1 + u % 600) + ",25," +
               std::to_string(1 + u % 500) + "," + std::to_string(1001 - u) + "," + std::to_string(area) +
               "," + quoted(project.focus_areas[area].name) + "," + std::to_string(1 + u % 9999) + "," +
               quoted(project.comments[comment]) + "," + std::to_string(comment) + ",0\r\n";
    }
    return csv;
}

void BM_ImportThousandUnits(benchmark::State& state) {
    const Project largest = LargestProject();
    const std::string csv = ThousandUnits(largest);
    for (auto _ : state) {
        Project project = largest;
        const ImportOutcome outcome = ImportCsv(project, CsvTable::kUnits, csv, {});
        if (!outcome.problems.empty()) state.SkipWithError(outcome.problems.front().reason.c_str());
        benchmark::DoNotOptimize(ProjectFileText(project));
    }
}
BENCHMARK(BM_ImportThousandUnits)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rigbook::testing
