// What each fuzz target checks on one input. The libFuzzer targets and the replay of the seed corpus in the
// tests share these; each returns what went wrong, empty when the input passed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rigbook::fuzz {

// The file reader on any bytes: a refused file has its reason; an accepted one gives a project whose counts,
// record numbers and texts fit their tables and fields, and the same project whatever memory held before.
std::string CheckFileRead(std::string_view bytes);

// A text the reader accepts, written and read again, gives the same project and the same bytes.
std::string CheckRoundTrip(std::string_view bytes);

// A whole session from the main menu, the bytes read as a script (see session_script.h), with its files and
// print-outs kept in a directory made below `scratch` (which it empties first). Afterwards nothing may lie in
// `scratch` outside that directory, every project file there must read back, and the counts must fit.
std::string RunFuzzedSession(std::string_view bytes, const std::filesystem::path& scratch);

// What a fuzz target does with a check's answer: a problem is a finding, reported and ended with an abort
// so that libFuzzer keeps the input.
void Report(std::string_view target, const std::string& problem);

}  // namespace rigbook::fuzz
