// A file the reader accepts, written and read again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    rigbook::fuzz::Report("project file round trip", rigbook::fuzz::CheckRoundTrip(bytes));
    return 0;
}
