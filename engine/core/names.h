// The names of types and enumerators, as the compiler knows them.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

namespace Detail {
/// The unqualified name that ends a "... [with T = a::b::Name]" signature; empty for a cast like "(E)7".
constexpr std::string_view LastName(std::string_view signature) {
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(": )") + 1);
    return name.empty() || name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view{} : name;
}

template <class T>
constexpr auto NameOfType() {
    return LastName(__PRETTY_FUNCTION__);
}

template <auto Value>
constexpr auto NameOfValue() {
    return LastName(__PRETTY_FUNCTION__);
}

constexpr int NamedValues = 48;

template <class E>
constexpr auto EnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{NameOfValue<static_cast<E>(Values)>()...};
}(std::make_integer_sequence<int, NamedValues>{});
}  // namespace Detail

/// Without its namespace.
template <class T>
constexpr std::string_view TypeName = Detail::NameOfType<T>();

/// For an `enum class` with values from 0 to 47; empty for any other value.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<int>(value);
    return index >= 0 && index < Detail::NamedValues ? Detail::EnumNames<E>[index] : std::string_view{};
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int value = 0; value < Detail::NamedValues && !name.empty(); ++value) {
        if (Detail::EnumNames<E>[value] == name) return static_cast<E>(value);
    }
    return std::nullopt;
}

}  // namespace Engine
