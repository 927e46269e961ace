// Helpers for any fuzz target, of whatever layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// Fails the input on the spot, as a crash that libFuzzer keeps.
inline void Expect(bool condition) {
    if (!condition) __builtin_trap();
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
