// The allocator keeps the memory a print-out frees for the next one. Left to itself it hands a job's text
// back to the kernel once the job passes 128 KB (the 1000-unit lists do) and faults in every page of it
// again for the next run, while the smaller jobs reuse theirs: a step in cost at one size, which the fit of
// growth would read as a steeper slope. A print-out made once in a fresh process pays for its pages
// whatever its size.
#include <malloc.h>

namespace {

constexpr int kKeptBytes = 64 << 20;

const bool kept = [] {
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    mallopt(M_MMAP_THRESHOLD, kKeptBytes);
    return true;
}();

}  // namespace
