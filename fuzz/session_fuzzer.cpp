// A whole session from the main menu, typed by the fuzzer, in a temporary directory of its own.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/fuzz_checks.h"

namespace {

std::filesystem::path scratch;

void RemoveScratch() {
    std::error_code error;
    std::filesystem::remove_all(scratch, error);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (std::filesystem::temp_directory_path() / "rigbook-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("rigbook session fuzzer: cannot make a temporary directory");
        std::abort();
    }
    scratch = pattern;
    std::atexit(RemoveScratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    rigbook::fuzz::Report("session", rigbook::fuzz::RunFuzzedSession(bytes, scratch));
    return 0;
}
