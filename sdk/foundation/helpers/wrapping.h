// Integer arithmetic on stored or configured numbers: it wraps at the type's width, and is never undefined.
#pragma once

#include <concepts>
#include <type_traits>

namespace TalwickSdk {

template <std::signed_integral T>
constexpr T WrappingAdd(T a, std::type_identity_t<T> b) {
    using Bits = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<Bits>(a) + static_cast<Bits>(b));
}

template <std::signed_integral T>
constexpr T WrappingSubtract(T a, std::type_identity_t<T> b) {
    using Bits = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<Bits>(a) - static_cast<Bits>(b));
}

template <std::signed_integral T>
constexpr T WrappingMultiply(T a, std::type_identity_t<T> b) {
    using Bits = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<Bits>(a) * static_cast<Bits>(b));
}

}  // namespace TalwickSdk
