// The whole packet of print-outs of the largest project as one PDF, as `rigbook print BIG.DAT all --pdf`
// makes it (reading the file, every print-out, the typesetting, the file written), and the typesetting
// alone over more and more pages, which should grow in step with them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "commands/command_line.h"
#include "fixtures/project_fixtures.h"
#include "pdf/print_out_pdf.h"
#include "storage/project_file.h"

namespace rigbook::testing {
namespace {

void BM_PdfPacketOfTheLargestProject(benchmark::State& state) {
    const std::filesystem::path directory = std::filesystem::temp_directory_path() / "rigbook_pdf_bench";
    std::filesystem::create_directories(directory);
    const std::filesystem::path show = directory / "BIG.DAT";
    std::ofstream(show, std::ios::binary) << ProjectFileText(LargestProject());
    const std::vector<std::string> arguments = {"print", show.string(), "all",
                                                "--pdf", "--output",    (directory / "BIG.pdf").string()};
    FixedClock clock{"12-22-2026"};
    std::ostringstream out;
    std::ostringstream err;
    CommandContext context{out, err, clock};
    for (auto _ : state) {
        if (RunCommandLine(arguments, context) != kExitDone) state.SkipWithError(err.str().c_str());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(directory / "BIG.pdf"));
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_PdfPacketOfTheLargestProject)->Unit(benchmark::kMillisecond);

void BM_TypesetPages(benchmark::State& state) {
    std::string page;
    for (int line = 0; line < 60; ++line)
        page += std::string(79, static_cast<char>('A' + line % 26)) + "\r\n";
    page += "\f\r\n";
    std::string job;
    for (int64_t p = 0; p < state.range(0); ++p) job += page;
    const std::vector<PdfPrintOut> print_outs = {{"UNITS", job}};
    for (auto _ : state) {
        PdfResult pdf = TypesetPrintOuts(print_outs, {"A NO NAME PROJECT", "12-22-2026", Paper::kLetter});
        benchmark::DoNotOptimize(pdf.bytes);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TypesetPages)
    ->RangeMultiplier(4)
    ->Range(16, 1024)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace rigbook::testing
