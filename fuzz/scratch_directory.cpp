// The fuzz targets' temporary directory.
#include "fuzz/scratch_directory.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace rigbook::fuzz {

namespace {

// Makes the process's temporary directory and removes it at a normal exit. The path is global
// because an atexit handler takes no arguments.
std::filesystem::path made;

void RemoveMade() {
    std::error_code error;
    std::filesystem::remove_all(made, error);
}

}  // namespace

std::filesystem::path MakeScratchDirectory(std::string_view target) {
    std::string pattern = (std::filesystem::temp_directory_path() / "rigbook-fuzz-XXXXXX").string();
    // Replaces the X's in place, hence the mutable string.
    if (mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "rigbook %.*s fuzzer: ", static_cast<int>(target.size()), target.data());
        std::perror("cannot make a temporary directory");
        std::abort();
    }
    made = pattern;
    // An abort skips this handler, so a finding leaves the directory behind.
    std::atexit(RemoveMade);
    return made;
}

}  // namespace rigbook::fuzz
