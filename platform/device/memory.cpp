/*
 * Sums glibc's mallinfo2 counters; blocks mapped on their own (hblkhd) count in both figures.
 */
#include "platform/device/memory.h"

#include <malloc.h>

namespace Platform {

MemoryUse MemoryUse::Measure() {
    const auto heap = mallinfo2();
    return {static_cast<std::int64_t>(heap.uordblks + heap.hblkhd),
            static_cast<std::int64_t>(heap.arena + heap.hblkhd)};
}

}  // namespace Platform
