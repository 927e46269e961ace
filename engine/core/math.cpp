#include "engine/core/math.h"

#include <array>
#include <charconv>
#include <utility>

namespace Engine {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 18> NamedColors{{
    {"white", "#ffffff"},
    {"black", "#000000"},
    {"clear", "#ffffff00"},
    {"red", "#ff0000"},
    {"green", "#008000"},
    {"yellow", "#ffff00"},
    {"cyan", "#00ffff"},
    {"ink", "#33264a"},
    {"plum", "#574a7d"},
    {"lilac", "#b8aed1"},
    {"cream", "#fff6e3"},
    {"floor", "#f6dfb8"},
    {"coral", "#ff8659"},
    {"gold", "#ffc83d"},
    {"mint", "#5fd08a"},
    {"teal", "#45bfae"},
    {"sky", "#4cc3e8"},
    {"pink", "#ff7fa5"},
}};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, hex] : NamedColors) {
        if (text == name) text = hex;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Affine Affine::From(Vec2 position, float rotation, Vec2 scale) {
    if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(Radians(rotation));
    const float cosine = std::cos(Radians(rotation));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    const Vec2 half = rect.Size() / 2.0F;
    const Vec2 reach = glm::abs(X * half.x) + glm::abs(Y * half.y);
    return {center - reach, center + reach};
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = X.x * Y.y - X.y * Y.x;
    if (!std::isnormal(determinant)) return std::nullopt;
    Affine inverse{Vec2(Y.y, -X.y) / determinant, Vec2(-Y.x, X.x) / determinant, {}};
    inverse.Origin = -inverse.ApplyToVector(Origin);
    return inverse;
}

}  // namespace Engine
