// The run of the print-out benchmarks. Unless the command line says otherwise, every benchmark is timed in
// nine short repetitions, and the repetitions of all benchmarks are taken in a random order among each
// other. Run one after the other, the sizes of a family fall in one stretch of time each, and a stretch in
// which the machine runs slow (a neighbour on the host, a move to a busier core) lifts one size alone: the
// fit of growth reads that as a steeper slope. Shuffled, such a stretch falls on every size alike, and in
// many short repetitions it lands on one of a size's nine, so it moves that size's processor time (from
// which Google Benchmark picks the fit) by a ninth of its excess.
//
// The growth families count the quickest run of each size seen in the process (TimeQuickest), and a first
// pass over them, shuffled in the same way and not shown, finds those before the shown pass begins: every
// size's time then comes from eighteen stretches of the run, and a size is slow only when all were.
// Only the aggregates of the repetitions and the fits are shown.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::array<std::string_view, 4> kDefaultFlags = {
    "--benchmark_enable_random_interleaving=true",
    "--benchmark_repetitions=9",
    "--benchmark_min_time=0.02",
    "--benchmark_display_aggregates_only=true",
};

// Whether the arguments already set the flag that `flag` sets ("--name=value" or "--name").
bool FlagGiven(std::string_view flag, int argc, char** argv) {
    const std::string_view name = flag.substr(0, flag.find('='));
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.substr(0, name.size()) == name &&
            (argument.size() == name.size() || argument[name.size()] == '=')) {
            return true;
        }
    }
    return false;
}

// Takes every report and shows none: the first pass only finds each size's quickest run.
class SilentReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>&) override {}
};

// The growth families' instances ("BM_UnitSchedule/units:300"), or those the filter names.
std::string FirstPassFilter() {
    const std::string filter = benchmark::GetBenchmarkFilter();
    return filter.empty() || filter == "." || filter == "all" ? "/units:" : filter;
}

}  // namespace

int main(int argc, char** argv) {
    const bool listing = FlagGiven("--benchmark_list_tests", argc, argv);
    std::vector<char*> arguments{argv[0]};
    for (std::string_view flag : kDefaultFlags) {
        // The flags are static texts; the parser reads them and never writes to them.
        if (!FlagGiven(flag, argc, argv)) arguments.push_back(const_cast<char*>(flag.data()));
    }
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    if (!listing) {
        SilentReporter silent;
        benchmark::RunSpecifiedBenchmarks(&silent, FirstPassFilter());
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
