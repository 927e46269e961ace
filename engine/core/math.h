// Plain 2D value types. World and screen both have y up; angles are degrees, counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <string_view>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Engine {

using Vec2 = glm::vec2;

constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * Pi / 180;
}

/// Not clamped: eases overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0;
}

/// Truncates towards zero. Unlike a cast it is defined everywhere: it saturates, and NaN gives 0.
template <std::integral T = int>
constexpr T Truncate(double value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return std::isnan(value) ? 0 : static_cast<T>(value);
}

/// In content: [x, y, width, height].
struct Rect {
    Vec2 Min;
    Vec2 Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.0F; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    Rect Intersection(const Rect& other) const {
        return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
    }
    bool operator==(const Rect&) const = default;
};

/// In content: [left, top, right, bottom], or one number for all four.
struct Margins {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
};

/// Straight alpha, 0 to 1. In content: "#rrggbb", "#rrggbbaa" or a name such as "ink" or "white".
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    Color operator+(const Color& c) const { return {R + c.R, G + c.G, B + c.B, A + c.A}; }
    Color operator-(const Color& c) const { return {R - c.R, G - c.G, B - c.B, A - c.A}; }
    Color operator*(const Color& c) const { return {R * c.R, G * c.G, B * c.B, A * c.A}; }
    Color operator*(float k) const { return {R * k, G * k, B * k, A * k}; }
    bool operator==(const Color&) const = default;
};

/// A 2D affine map, as the images of the two axes and of the origin.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin;

    static Affine From(Vec2 position, float rotation, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return X * point.x + Y * point.y + Origin; }
    Vec2 ApplyToVector(Vec2 vector) const { return X * vector.x + Y * vector.y; }
    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    /// None when a scale is 0.
    std::optional<Affine> Inverse() const;
    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.X), ApplyToVector(inner.Y), Apply(inner.Origin)};
    }
};

}  // namespace Engine
