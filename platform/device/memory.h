#pragma once

#include <cstdint>

namespace Platform {

/// The process's heap, in bytes.
struct MemoryUse {
    std::int64_t Allocated = 0;
    /// What the allocator holds, in use or not.
    std::int64_t Total = 0;

    static MemoryUse Measure();
};

}  // namespace Platform
