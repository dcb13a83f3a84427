// Command lines to and from bytes.
#include "fuzz/command_line_bytes.h"

namespace rigbook::fuzz {

namespace {

// Joins arguments with a NUL after each and splits them again, stopping at kMostArguments.
constexpr char kEnd = '\0';

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view bytes) {
    std::vector<std::string> arguments;
    while (!bytes.empty() && arguments.size() < kMostArguments) {
        const size_t end = bytes.find(kEnd);
        // With no NUL left `end` is npos, and substr then takes the rest. "a\0\0b" gives "a", an
        // empty argument and "b".
        arguments.emplace_back(bytes.substr(0, end));
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return arguments;
}

std::string CommandLineBytes(std::initializer_list<std::string_view> arguments) {
    std::string bytes;
    for (std::string_view argument : arguments) {
        bytes += argument;
        bytes += kEnd;
    }
    return bytes;
}

}  // namespace rigbook::fuzz
