/*
 * Lays out marked-up text as placed letters and sprites, shrinking it when it does not fit its
 * box. The markup is measured once into cells at full size; a paragraph then breaks those cells
 * into lines, and a search over scales repeats only the breaking. TextLayout multiplies the result
 * by the scale found and keeps the pieces that can be drawn. RichText caches such layouts by
 * markup, style and box. The sprite lookup and the record of missing sprites are shared by all
 * texts through RunState.
 */
#include "engine/render/rich_text.h"

#include <span>
#include <unordered_set>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/render/font.h"
#include "engine/render/markup.h"

namespace Engine {
namespace {

/// In text sizes.
constexpr float SpriteHeight = 1.15F;
constexpr float SpriteGap = 0.04F;
/// Of the widest digit, whose own width would set the narrow ones too far apart.
constexpr float DigitWidth = 0.94F;
/// So that text fits a box that was sized from its own measure.
constexpr float Slack = 0.05F;
// Stays infinite when divided by a scale, so a side without a limit needs no case of its own.
constexpr float Unlimited = std::numeric_limits<float>::infinity();

struct InlineSprites {
    std::function<Asset<Sprite>(const std::string&)> Lookup = Assets::TryGet<Sprite>;
    std::unordered_set<std::string> Reported;

    Asset<Sprite> Find(const std::string& key) {
        Asset<Sprite> sprite = Lookup(key);
        // The key is inserted only when the sprite is missing, and only a first insertion warns,
        // so text laid out again does not repeat the warning.
        if (!sprite && Reported.insert(key).second)
            Log::Warning("A text names the missing sprite \"{}\"", key);
        return sprite;
    }
};

/// A piece at full size that has no place yet.
struct Cell {
    TextLayout::Piece Piece;
    float Width = 0;
    /// From the cell's left to the pen.
    float Lead = 0;

    bool IsSpace() const { return Piece.Letter == ' '; }
    bool IsLineFeed() const { return Piece.Letter == '\n'; }
};

bool IsDigit(char32_t letter) {
    return letter >= '0' && letter <= '9';
}

bool TakesKerning(char32_t letter) {
    return letter > ' ' && !IsDigit(letter);
}

// A missing sprite gives a cell of no width with neither letter nor picture, which the layout
// later passes over.
Cell Measure(const MarkedLetter& marked, Font& font) {
    Cell cell{{.Letter = marked.Letter, .Size = marked.Size, .Tint = marked.Tint}};
    if (marked.Letter == 0) {
        cell.Piece.Picture = RunState<InlineSprites>().Find(std::string(marked.Source));
        if (!cell.Piece.Picture) return cell;
        cell.Lead = SpriteGap * marked.Size;
        cell.Width = cell.Piece.PictureArea().Size().x + 2 * cell.Lead;
    } else if (IsDigit(marked.Letter)) {
        // All digits have one width, so that a counter does not jitter.
        cell.Width = DigitWidth * font.WidestDigit() * marked.Size;
        // Centres the digit in the shared width. If that is 56 and the digit advances 40, it
        // starts 8 in; a digit wider than the cell gets a negative lead and overhangs both sides
        // equally.
        cell.Lead = (cell.Width - font.Advance(marked.Letter) * marked.Size) / 2;
    } else if (!cell.IsLineFeed()) {
        cell.Width = font.Advance(marked.Letter) * marked.Size;
    }
    return cell;
}

std::vector<Cell> MeasureAll(std::string_view markup, float baseSize) {
    Font& font = Font::Main();
    std::vector<Cell> cells;
    for (const MarkedLetter& marked : ParseMarkup(markup, baseSize)) {
        // Kerning goes into the width of the earlier cell. Digits take none, as it would undo
        // their equal widths; sprites, with letter 0, and spaces take none either.
        if (!cells.empty() && TakesKerning(cells.back().Piece.Letter) && TakesKerning(marked.Letter)) {
            Cell& before = cells.back();
            before.Width += font.Kerning(before.Piece.Letter, marked.Letter) * before.Piece.Size;
        }
        cells.push_back(Measure(marked, font));
    }
    return cells;
}

struct Line {
    std::span<const Cell> Cells;
    float Width = 0;
    /// Of its largest letter.
    float Size = 0;
};

/// The cells broken into lines, still at full size.
class Paragraph {
public:
    // Keeps views of the cells and a pointer to the style, so both must outlive the paragraph.
    Paragraph(std::span<const Cell> cells, const TextStyle& style, float width) : style_(&style) {
        if (cells.empty()) return;
        for (bool more = true; more;) {
            const std::size_t length = LineLength(cells, style.Wrap ? width : Unlimited);
            AddLine(cells.first(length));
            more = length < cells.size();
            // A line feed is swallowed by the break it causes. "a\n" leaves no cells but still
            // goes round once more, which gives the text an empty second line.
            cells = cells.subspan(more && cells[length].IsLineFeed() ? length + 1 : length);
        }
    }

    const std::vector<Line>& Lines() const { return lines_; }
    Vec2 Size() const { return size_; }
    bool Fits(Vec2 room) const { return size_.x <= room.x && size_.y <= room.y; }
    bool SplitsWords() const { return splitsWords_; }
    // Knows the first line by its address, so it must be given a line from this paragraph's own
    // list, not a copy.
    float GapBefore(const Line& line) const {
        return &line == lines_.data() ? 0 : (style_->LineSpacing - 1) * line.Size;
    }

private:
    /// A sprite stays with the amount that follows it.
    static bool MayBreakAfter(std::span<const Cell> cells, std::size_t index) {
        if (index == 0) return false;
        const TextLayout::Piece& before = cells[index - 1].Piece;
        // A hyphen allows a break only after a character above '9', such as a letter: "well-known"
        // may part, while "3-4" and the minus in " -5" stay whole.
        if (cells[index].Piece.Letter == '-') return before.Letter > '9';
        const bool beforeAmount = index + 1 < cells.size() && IsDigit(cells[index + 1].Piece.Letter);
        return cells[index].IsSpace() && !(before.Picture && beforeAmount);
    }

    std::size_t LineLength(std::span<const Cell> cells, float width) {
        float used = 0;
        std::size_t lastBreak = 0;
        for (std::size_t index = 0; index < cells.size(); ++index) {
            if (cells[index].IsLineFeed()) return index;
            used += cells[index].Width;
            // A space never overflows, since AddLine trims it from the end. With cells 10 wide and
            // a width of 35, "ab cd" overflows at "c" and breaks after the space, leaving "ab", 20
            // wide. The test on index gives each line at least one cell, however narrow the box,
            // so the constructor's loop always advances.
            if (used > width && index > 0 && !cells[index].IsSpace()) {
                if (lastBreak > 0) return lastBreak;
                splitsWords_ = true;
                return index;
            }
            if (MayBreakAfter(cells, index)) lastBreak = index + 1;
        }
        return cells.size();
    }

    void AddLine(std::span<const Cell> cells) {
        while (!cells.empty() && cells.back().IsSpace()) cells = cells.first(cells.size() - 1);
        // A line without cells takes the style's size, so that blank lines keep their height.
        Line& line = lines_.emplace_back(Line{cells, 0, cells.empty() ? style_->Size : 0});
        for (const Cell& cell : cells) {
            line.Width += cell.Width;
            line.Size = std::max(line.Size, cell.Piece.Size);
        }
        // Two lines of size 40 with a spacing of 1.2 come to 40 + 8 + 40 = 88.
        size_ = {std::max(size_.x, line.Width), size_.y + GapBefore(line) + line.Size};
    }

    const TextStyle* style_;
    std::vector<Line> lines_;
    Vec2 size_;
    bool splitsWords_ = false;
};

/// The largest factor at which the text fits without splitting a word, or the least that the style allows.
float FittingScale(std::span<const Cell> cells, const TextStyle& style, Vec2 room) {
    const auto fits = [&](float scale) {
        // Enlarging the room stands in for shrinking the cells: at half scale, a room of 200 is
        // tried as 400.
        const Paragraph paragraph(cells, style, room.x / scale);
        return paragraph.Fits(room / scale) && !paragraph.SplitsWords();
    };
    if (fits(1)) return 1;
    constexpr int Halvings = 7;
    // The lower bound is returned even if it does not fit. With sizes 16 and 40 it is 0.4, and
    // seven halvings bring the 0.6 above it down to under 0.005.
    float small = Clamp01(std::max(style.MinSize, 1.0F) / style.Size);
    float large = 1;
    for (int step = 0; step < Halvings; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

/// 0, a half or 1: how much of the spare room goes before the text.
template <class Alignment>
float SpareShare(Alignment alignment) {
    // Relies on both alignment enums listing their values from left or top to right or bottom,
    // starting at 0.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

void TextStyle::Describe(Fields& fields) {
    fields("Size", Size);
    fields("MinSize", MinSize);
    fields("Wrap", Wrap);
    fields("Align", Align);
    fields("Vertical", Vertical);
    fields("LineSpacing", LineSpacing);
    fields("Outline", Outline);
    fields("OutlineColor", OutlineColor);
    fields("Shadow", Shadow);
    fields("ShadowColor", ShadowColor);
}

// The height follows the text size and the width keeps the sprite's proportions: at size 40, a
// sprite of 64 by 32 becomes 92 by 46. It is centred on the middle of the capitals. Picture must
// be set.
Rect TextLayout::Piece::PictureArea() const {
    const Vec2 size = Picture->Size * (SpriteHeight * Size / Picture->Size.y);
    const Vec2 min = Position + Vec2{0, (Font::CapHeight * Size - size.y) / 2};
    return {min, min + size};
}

TextLayout::TextLayout(std::string_view markup, const TextStyle& style, Vec2 box) : style_(style) {
    // Leaves the layout empty, and keeps FittingScale from dividing by a size of zero.
    if (style.Size <= 0) return;
    const std::vector<Cell> cells = MeasureAll(markup, style.Size);
    const Vec2 room{box.x > 0 ? box.x + Slack : Unlimited, box.y > 0 ? box.y + Slack : Unlimited};
    const float scale = FittingScale(cells, style, room);
    const Paragraph paragraph(cells, style, room.x / scale);

    style_.Size *= scale;
    style_.Outline *= scale;
    style_.Shadow *= scale;
    size_ = paragraph.Size() * scale;
    lineCount_ = static_cast<int>(paragraph.Lines().size());
    overflows_ = !paragraph.Fits(room / scale);

    float top = 0;
    for (const Line& line : paragraph.Lines()) {
        top -= paragraph.GapBefore(line);
        // Capitals stand in the middle of their line.
        Vec2 pen{(paragraph.Size().x - line.Width) * SpareShare(style.Align),
                 top - line.Size * (1 + Font::CapHeight) / 2};
        for (const Cell& cell : line.Cells) {
            // Spaces and missing sprites yield no piece; a space still moves the pen.
            if (cell.Piece.Letter > ' ' || cell.Piece.Picture) {
                Piece& piece = pieces_.emplace_back(cell.Piece);
                piece.Position = (pen + Vec2{cell.Lead, 0}) * scale;
                piece.Size *= scale;
            }
            pen.x += cell.Width;
        }
        top -= line.Size;
    }
}

// When the block is larger than the area the spare room is negative, so centred text sticks out
// equally on both sides.
Vec2 TextLayout::OriginIn(const Rect& area) const {
    const Vec2 spare = area.Size() - size_;
    return {area.Min.x + spare.x * SpareShare(style_.Align),
            area.Max.y - spare.y * SpareShare(style_.Vertical)};
}

void RichText::Describe(Fields& fields) {
    fields("Text", Markup);
    Style.Describe(fields);
}

Vec2 RichText::PreferredSize(float width) const {
    TextStyle fullSize = Style;
    // With the least size equal to the full size, the search can only return 1. The height of 0
    // below sets no limit.
    fullSize.MinSize = Style.Size;
    return Refreshed(width > 0 ? wrapped_ : unwrapped_, fullSize, {width, 0}).Size();
}

std::string RichText::PlainText() const {
    std::string text;
    // Parses the markup again because a layout has dropped its spaces and line feeds.
    for (const MarkedLetter& marked : ParseMarkup(Markup, Style.Size)) {
        text += marked.Letter == 0 ? fmt::format("[{}]", marked.Source) : marked.Source;
    }
    return text;
}

void RichText::SetSpriteLookup(std::function<Asset<Sprite>(const std::string& key)> lookup) {
    RunState<InlineSprites>().Lookup = std::move(lookup);
}

const TextLayout& RichText::Refreshed(Cached& cached, const TextStyle& style, Vec2 box) const {
    // Box starts without a value, so the first call always lays out, even for empty markup and a
    // zero box. The returned reference is to the cache entry, whose contents the next change
    // replaces.
    if (cached.Box != box || cached.Markup != Markup || cached.Style != style) {
        cached = {Markup, style, box, TextLayout(Markup, style, box)};
    }
    return cached.Layout;
}

}  // namespace Engine
