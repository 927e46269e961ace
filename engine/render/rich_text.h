// Text with markup, and its layout. Needs the font's measures but no display. The markup is
// <color=#rrggbb> or <color=name>, <size=140%> or <size=48>, their closing tags, which may be left out,
// and <sprite name=key>, with or without quotes. Anything else is shown as it stands.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace Engine {

class Fields;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Lengths are in art units.
struct TextStyle {
    float Size = 40;
    /// Text that does not fit its box shrinks, but not below this.
    float MinSize = 16;
    bool Wrap = true;
    TextAlign Align = TextAlign::Center;
    VerticalAlign Vertical = VerticalAlign::Middle;
    /// From one baseline to the next, in text sizes.
    float LineSpacing = 1.2F;
    /// The outline's thickness and the shadow's drop shrink with the text.
    float Outline = 0;
    Color OutlineColor{0.2F, 0.149F, 0.29F, 1};
    float Shadow = 0;
    Color ShadowColor{0.2F, 0.149F, 0.29F, 0.5F};

    /// Lists its fields among those of the component that has it.
    void Describe(Fields& fields);
    bool operator==(const TextStyle&) const = default;
};

/// Letters and sprites in their places, measured from the top left of the block with y up.
class TextLayout {
public:
    struct Piece {
        /// 0 for a sprite.
        char32_t Letter = 0;
        Asset<Sprite> Picture;
        /// On the baseline.
        Vec2 Position;
        float Size = 0;
        std::optional<Color> Tint;

        Rect PictureArea() const;
    };

    TextLayout() = default;
    /// A side of `box` that is 0 or less sets no limit.
    TextLayout(std::string_view markup, const TextStyle& style, Vec2 box);

    const std::vector<Piece>& Pieces() const { return pieces_; }
    /// With the lengths that shrinking left.
    const TextStyle& Style() const { return style_; }
    Vec2 Size() const { return size_; }
    int LineCount() const { return lineCount_; }
    /// True when the text is too large for its box even at its least size.
    bool Overflows() const { return overflows_; }
    /// Where the block's top left goes when it is aligned in `area`.
    Vec2 OriginIn(const Rect& area) const;

private:
    std::vector<Piece> pieces_;
    TextStyle style_;
    Vec2 size_;
    int lineCount_ = 0;
    bool overflows_ = false;
};

/// What a text component holds. It is laid out when asked, and again only when something has changed.
class RichText {
public:
    std::string Markup;
    TextStyle Style;

    /// "Text" and the style's fields.
    void Describe(Fields& fields);

    const TextLayout& Layout(Vec2 box) const { return Refreshed(drawn_, Style, box); }
    /// The size it would like at full size, wrapped at `width` if that is above 0.
    Vec2 PreferredSize(float width = 0) const;
    /// What a reader sees: no tags, and "[key]" for a sprite.
    std::string PlainText() const;

    /// Says which sprite <sprite name=key> means, for this run. At first it is the sprite of that key.
    static void SetSpriteLookup(std::function<Asset<Sprite>(const std::string& key)> lookup);

private:
    struct Cached {
        std::string Markup;
        TextStyle Style;
        std::optional<Vec2> Box;
        TextLayout Layout;
    };

    const TextLayout& Refreshed(Cached& cached, const TextStyle& style, Vec2 box) const;

    mutable Cached drawn_;
    mutable Cached unwrapped_;
    mutable Cached wrapped_;
};

}  // namespace Engine
