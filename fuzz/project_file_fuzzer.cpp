// The project file reader on any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    rigbook::fuzz::Report("project file reader", rigbook::fuzz::CheckFileRead(bytes));
    return 0;
}
