/*
 * Turns markup into a flat list of letters and sprites, each with the size and colour in force at
 * its place. Read goes through the bytes once: a tag that TakeTag accepts vanishes, and one that
 * it refuses is shown as ordinary letters. Sizes and colours have separate stacks, so their tags
 * may close in either order. A reader serves for one Read, which gives its list away.
 */
#include "engine/render/markup.h"

#include <bit>

#include "engine/core/strings.h"

namespace Engine {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr float LargestSize = 2000;

/// The first letter of a text that is not empty, and its length in bytes.
std::pair<char32_t, std::size_t> DecodeLetter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading ones of the first byte give the length. E2 82 AC has three, keeps the low four
    // bits of E2, and comes to 0x20AC.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return {lead, 1};
    // Broken input uses up a single byte, so reading resumes at the very next one and no good
    // letter after it is lost.
    if (length == 1 || length > 4 || length > text.size()) return {ReplacementCharacter, 1};
    char32_t letter = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        const auto bits = static_cast<unsigned char>(byte);
        if ((bits & 0xC0U) != 0x80U) return {ReplacementCharacter, 1};
        letter = letter << 6U | (bits & 0x3FU);
    }
    return {letter, length};
}

/// What follows `prefix` in the tag, without quotes.
std::optional<std::string_view> ValueAfter(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    const std::string_view value = Trim(tag.substr(prefix.size()));
    // The length test keeps a lone quote from counting as both ends.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

class MarkupReader {
public:
    explicit MarkupReader(float baseSize) : baseSize_(baseSize) {}

    std::vector<MarkedLetter> Read(std::string_view markup) {
        while (!markup.empty()) {
            // A second '<' before any '>' means that the first opened no tag, so it is drawn and
            // the second gets its own chance.
            const std::size_t end = markup[0] == '<' ? markup.find_first_of("<>", 1) : std::string_view::npos;
            if (end != std::string_view::npos && markup[end] == '>' && TakeTag(markup.substr(1, end - 1))) {
                markup.remove_prefix(end + 1);
                continue;
            }
            const auto [letter, length] = DecodeLetter(markup);
            if (letter >= ' ' || letter == '\n' || letter == '\t') Add(letter, markup.substr(0, length));
            markup.remove_prefix(length);
        }
        return std::move(letters_);
    }

private:
    void Add(char32_t letter, std::string_view source) {
        // The innermost open tag wins. Without a colour the tint stays empty, which leaves the
        // choice to whoever draws.
        letters_.push_back({letter == '\t' ? U' ' : letter, source,
                            sizes_.empty() ? baseSize_ : sizes_.back(),
                            colors_.empty() ? std::nullopt : std::optional(colors_.back())});
    }

    bool TakeTag(std::string_view tag) {
        if (tag == "/color") return Close(colors_);
        if (tag == "/size") return Close(sizes_);
        // Once the prefix fits, a value that does not parse refuses the whole tag.
        if (const auto color = ValueAfter(tag, "color=")) return Open(colors_, Color::Parse(*color));
        if (const auto size = ValueAfter(tag, "size=")) return Open(sizes_, ParseSize(*size));
        const auto key = ValueAfter(tag, "sprite name=");
        if (key) Add(0, *key);
        return key.has_value();
    }

    // A percentage is of the base size, not of the size around it, so nested ones do not compound:
    // 150% on a base of 40 is 60. Text that is no number counts as 0 and is refused.
    std::optional<float> ParseSize(std::string_view text) const {
        const bool isShare = text.ends_with('%');
        const auto number = ParseNumber<float>(isShare ? text.substr(0, text.size() - 1) : text);
        const float size = number.value_or(0) * (isShare ? baseSize_ / 100 : 1);
        return size > 0 && size <= LargestSize ? std::optional(size) : std::nullopt;
    }

    template <class T>
    static bool Open(std::vector<T>& open, std::optional<T> value) {
        if (value) open.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& open) {
        // A closing tag with nothing open is swallowed without effect.
        if (!open.empty()) open.pop_back();
        return true;
    }

    float baseSize_;
    std::vector<float> sizes_;
    std::vector<Color> colors_;
    std::vector<MarkedLetter> letters_;
};

}  // namespace

std::vector<MarkedLetter> ParseMarkup(std::string_view markup, float baseSize) {
    return MarkupReader(baseSize).Read(markup);
}

std::string EscapeMarkup(std::string_view text) {
    // A control character spoils the tag and is not drawn.
    return ReplaceAll(text, "<", "<\x1f");
}

}  // namespace Engine
