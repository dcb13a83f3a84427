// Every print-out, export table and plot of a fuzzed project file that the reader accepts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > rigbook::fuzz::kMostShellOutputInput) return -1;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    rigbook::fuzz::Report("shell output", rigbook::fuzz::CheckShellOutputs(bytes));
    return 0;
}
