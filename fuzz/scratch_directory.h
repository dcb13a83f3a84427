// The temporary directory a fuzz target runs its commands or sessions in, removed when the target ends.
#pragma once

#include <filesystem>
#include <string_view>

namespace rigbook::fuzz {

// Makes the directory (ending the run, with the reason, when it cannot) and has it removed at exit.
std::filesystem::path MakeScratchDirectory(std::string_view target);

}  // namespace rigbook::fuzz
