// The unit schedule of the largest project made from the print-out menu in a real terminal, against the
// same print-out made by `rigbook print` as a whole process: the processor time of each and their ratio.
//
// The menu's cost is the difference between two sessions of the real program in tmux: one that starts on
// the project and quits, and one that also prints the schedule kPrintOuts times from the print-out menu.
// Both sit in the same waits for keys, which take no processor time, so the difference is what the
// print-outs cost, with their questions, their menu screens and the stop-key poll's painting. The shell's
// cost is the whole `rigbook print` process, start-up and reading the project included.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/tmux_terminal.h"
#include "fixtures/project_fixtures.h"
#include "storage/project_file.h"

namespace rigbook::testing {
namespace {

constexpr int kPrintOuts = 10;
constexpr int kRounds = 3;
constexpr const char* kCpuFile = "cpu.txt";

// Seconds in the form bash's `times` writes them: "0m0.012s".
std::optional<double> TimesSeconds(const std::string& word) {
    const size_t m = word.find('m');
    if (m == std::string::npos || word.empty() || word.back() != 's') return std::nullopt;
    return std::stod(word.substr(0, m)) * 60 + std::stod(word.substr(m + 1, word.size() - m - 2));
}

// The processor time of rigbook run in a tmux pane through `drive`, as bash's `times` counts its children.
template <typename Drive>
std::optional<double> SessionSeconds(const std::filesystem::path& project, Drive&& drive) {
    TmuxTerminal terminal("bash -c " + ShellQuote(ShellQuote(RIGBOOK_BINARY) + " " +
                                                  ShellQuote(project.string()) + "; times > " + kCpuFile));
    if (!terminal.WaitForPrompt("YOUR CHOICE") || !drive(terminal)) return std::nullopt;
    terminal.Answer("11");
    if (!terminal.WaitFor("DO YOU REALLY WANT TO QUIT NOW?")) return std::nullopt;
    terminal.Answer("Y");
    const std::filesystem::path cpu = terminal.directory() / kCpuFile;
    for (int look = 0; look < 500; ++look) {
        std::ifstream file(cpu);
        std::string shell_user, shell_system, user, system;
        if (file >> shell_user >> shell_system >> user >> system) {
            std::optional<double> u = TimesSeconds(user);
            std::optional<double> s = TimesSeconds(system);
            if (!u || !s) return std::nullopt;
            return *u + *s;
        }
        usleep(10000);
    }
    return std::nullopt;
}

// From the main menu: the print-out menu, the schedule in 80 columns over every unit kPrintOuts times, and
// back to the main menu.
bool PrintSchedules(TmuxTerminal& terminal) {
    terminal.Answer("9");
    if (!terminal.WaitFor("PRINT - OUT SUB - MENU")) return false;
    for (int job = 1; job <= kPrintOuts; ++job) {
        if (!terminal.WaitForPrompt("YOUR CHOICE")) return false;
        terminal.Answer("6");
        if (!terminal.WaitForPrompt("YES OR NO? [1 or 0]?")) return false;
        terminal.Answer("N");
        if (!terminal.WaitForPrompt("LOWEST UNIT IN AREA?")) return false;
        terminal.Press("F1");
        if (!terminal.WaitFor("HIGHEST UNIT IN AREA -")) return false;
        terminal.Press("F1");
        char printed[32];
        std::snprintf(printed, sizeof printed, "PRINTED TO PRINT%03d.TXT", job);
        if (!terminal.WaitFor(printed, 30000)) return false;
    }
    if (!terminal.WaitForPrompt("YOUR CHOICE")) return false;
    terminal.Press("F9");
    return terminal.WaitFor("MAIN MENU");
}

// The processor time of one `rigbook print PROJECT schedule -o OUT` process, as the kernel counts it.
std::optional<double> ShellSeconds(const std::filesystem::path& project, const std::filesystem::path& out) {
    std::vector<std::string> words = {RIGBOOK_BINARY, "print", project.string(),
                                      "schedule",     "-o",    out.string()};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, RIGBOOK_BINARY, nullptr, nullptr, arguments.data(), environ) != 0)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_MenuPrintOutAgainstShell(benchmark::State& state) {
    if (!TmuxTerminal::Available()) {
        state.SkipWithError("tmux is not installed");
        return;
    }
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("rigbook-menu-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    const std::filesystem::path project = directory / "LARGEST.DAT";
    {
        std::ofstream file(project, std::ios::binary);
        WriteProjectFile(LargestProject(), file);
    }
    std::vector<double> menu, shell;
    bool failed = false;
    for (auto _ : state) {
        for (int round = 0; round < kRounds && !failed; ++round) {
            std::optional<double> quitting = SessionSeconds(project, [](TmuxTerminal&) { return true; });
            std::optional<double> printing = SessionSeconds(project, PrintSchedules);
            if (!quitting || !printing) {
                failed = true;
                break;
            }
            menu.push_back((*printing - *quitting) / kPrintOuts);
            for (int job = 0; job < kPrintOuts && !failed; ++job) {
                std::optional<double> one = ShellSeconds(project, directory / "SCHEDULE.TXT");
                if (one) shell.push_back(*one);
                failed = !one;
            }
        }
    }
    std::filesystem::remove_all(directory);
    if (failed) {
        state.SkipWithError("a session or a print did not run as scripted");
        return;
    }
    const double menu_ms = Median(menu) * 1000;
    const double shell_ms = Median(shell) * 1000;
    state.counters["menu_ms"] = menu_ms;
    state.counters["shell_ms"] = shell_ms;
    state.counters["menu_over_shell"] = menu_ms / shell_ms;
}
BENCHMARK(BM_MenuPrintOutAgainstShell)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rigbook::testing
