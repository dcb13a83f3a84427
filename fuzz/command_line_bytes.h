// A command line as bytes: the arguments after the program's name, each ended by a NUL byte (the last one
// may go without), as the command line fuzzer reads its input and the seeds are written.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace rigbook::fuzz {

// The arguments the bytes stand for, at most so many: more would only repeat options.
inline constexpr size_t kMostArguments = 24;

std::vector<std::string> SplitCommandLine(std::string_view bytes);
std::string CommandLineBytes(std::initializer_list<std::string_view> arguments);

}  // namespace rigbook::fuzz
