// What each fuzz target checks on one input. The libFuzzer targets and the replay of the seed corpus in the
// tests share these; each returns what went wrong, empty when the input passed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rigbook::fuzz {

// The date of the projects and the commands the targets run, so that every run prints the same headings.
inline constexpr const char* kFuzzDate = "12-22-2026";

// The file reader on any bytes: a refused file has its reason; an accepted one gives a project whose counts,
// record numbers and texts fit their tables and fields, and the same project whatever memory held before.
std::string CheckFileRead(std::string_view bytes);

// A text the reader accepts, written and read again, gives the same project and the same bytes.
std::string CheckRoundTrip(std::string_view bytes);

// A whole session from the main menu, the bytes read as a script (see session_script.h), with its files and
// print-outs kept in a directory made below `scratch` (which it empties first). Afterwards nothing may lie in
// `scratch` outside that directory, every project file there must read back, and the counts must fit.
std::string RunFuzzedSession(std::string_view bytes, const std::filesystem::path& scratch);

// A project file the reader accepts, through what the shell makes of it: every print-out of the table of
// print-outs (narrow and wide, from either end, with and without the threefer rings, where the print-out
// asks), every export table and the plot on three sheets, each as its command makes it, with the invariants
// of output_checks.h. Refused files pass.
std::string CheckShellOutputs(std::string_view bytes);
// The largest input the shell output fuzzer runs: every print-out of a full project takes seconds, and
// small projects reach the same code.
inline constexpr size_t kMostShellOutputInput = 24 * 1024;

// A command line (see command_line_bytes.h) run as `rigbook` runs its commands, on string streams, in a
// directory made below `scratch` (which it empties first) that holds a small show SHOW.DAT and its units as
// UNITS.CSV. A line with an argument that could name a path outside (a "..", a "/" but in a scale such as
// "1/2") is not run, so that nothing is read or written outside. The status must be 0, 1 or 2, and a failure
// must say why on standard error; afterwards nothing may lie in `scratch` outside that directory, and SHOW
// still reads as a project.
std::string RunFuzzedCommandLine(std::string_view bytes, const std::filesystem::path& scratch);

// What a fuzz target does with a check's answer: a problem is a finding, reported and ended with an abort
// so that libFuzzer keeps the input.
void Report(std::string_view target, const std::string& problem);

}  // namespace rigbook::fuzz
