// A whole session from the main menu, typed by the fuzzer, in a temporary directory of its own.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "fuzz/fuzz_checks.h"
#include "fuzz/scratch_directory.h"

namespace {

std::filesystem::path scratch;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    scratch = rigbook::fuzz::MakeScratchDirectory("session");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    rigbook::fuzz::Report("session", rigbook::fuzz::RunFuzzedSession(bytes, scratch));
    return 0;
}
