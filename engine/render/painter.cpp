/*
 * Turns sprites, rectangles and text in local units into quads for the batch. The Draw functions
 * drop what cannot show, join the view in state_ to the caller's map, fetch a texture that suits
 * the scale on screen, and add quads under the current clip and alpha. That state carries over
 * from call to call, and a Scope puts it back. Sliced and tiled sprites differ in how they cut
 * each axis into spans, which AddGrid then pairs into cells.
 */
#include "engine/render/painter.h"

#include <array>
#include <span>

#include "engine/render/batch.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/material.h"
#include "engine/render/pictures.h"
#include "engine/render/rich_text.h"

namespace Engine {
namespace {

/// Screen pixels to the unit, along the axis that has more of them.
float PixelScale(const Affine& toScreen, Vec2 stretch = {1, 1}) {
    // `stretch` is local units to the art unit, so the result is pixels to the art unit. Taking
    // the larger axis keeps an unevenly stretched picture from being fetched too small.
    return std::max(glm::length(toScreen.X * stretch.x), glm::length(toScreen.Y * stretch.y));
}

bool IsAdditive(const Paint& paint) {
    return paint.Effect != nullptr && paint.Effect->Additive;
}

/// A stretch of the area along one axis, and the fractions of the picture that fill it.
struct Span {
    float From;
    float To;
    float PartFrom;
    float PartTo;
};

std::array<Span, 3> Slices(float from, float to, float first, float last, float whole, float scale) {
    const float middleFrom = from + first * scale;
    const float middleTo = to - last * scale;
    return {{{from, middleFrom, 0, first / whole},
             {middleFrom, middleTo, first / whole, 1 - last / whole},
             {middleTo, to, 1 - last / whole, 1}}};
}

std::vector<Span> Tiles(float from, float to, float tile, float offset) {
    constexpr std::size_t MostTiles = 1024;
    std::vector<Span> spans;
    // Steps back by whole tiles to the last start at or before `from`. With tiles of 40 and an
    // offset of 10 over 0 to 100 that is -30, so the first span is 0 to 10 and shows the last
    // quarter of a tile. `tile` must be above zero, which DrawTiled checks.
    for (float start = from + offset - tile * std::ceil(offset / tile);
         start < to && spans.size() < MostTiles; start += tile) {
        const float begin = std::max(start, from);
        const float end = std::min(start + tile, to);
        spans.push_back({begin, end, Clamp01((begin - start) / tile), Clamp01((end - start) / tile)});
    }
    return spans;
}

void AddGrid(Batch& batch, const Pictures::Placed& picture, const Batch::Brush& brush, const Affine& toScreen,
             std::span<const Span> columns, std::span<const Span> rows, Color color) {
    // A brush with no picture paints a plain rectangle, as in DrawRect, so a picture that could
    // not be had must stop here or it would show as solid blocks.
    if (brush.Picture == nullptr) return;
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            const Rect area{{column.From, row.From}, {column.To, row.To}};
            // The middle is empty when the borders take up the whole area.
            if (area.IsEmpty()) continue;
            batch.AddQuad(brush, toScreen, area,
                          picture.Within({{column.PartFrom, row.PartFrom}, {column.PartTo, row.PartTo}}),
                          color);
        }
    }
}

}  // namespace

/// The shadow, the outline or the face of every letter of a text.
struct Painter::TextPass {
    Color Tint;
    float Spread = 0;
    float Softness = 0;
    bool TakesMarkupColors = false;
};

Painter::Painter(Batch& batch, Pictures& pictures, GlyphAtlas& glyphs, Vec2 screenSize)
    : batch_(batch), pictures_(pictures), glyphs_(glyphs), state_{.Clip = {{}, screenSize}} {}

bool Painter::CanShow(const Affine& local, const Rect& area) const {
    // Tests the bounds of the mapped area, so a turned shape may pass although only the corners of
    // its box touch the clip.
    return state_.Alpha > 0 && !(state_.View * local).Bounds(area).Intersection(state_.Clip).IsEmpty();
}

void Painter::DrawRect(const Affine& local, const Rect& area, Color color) {
    if (color.A <= 0 || !CanShow(local, area)) return;
    batch_.AddQuad({.Clip = state_.Clip}, state_.View * local, area, {}, Faded(color));
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& local, const Rect& area, const Paint& paint,
                         const Rect& part) {
    if (paint.Tint.A <= 0 || part.IsEmpty() || !CanShow(local, area)) return;
    const Affine toScreen = state_.View * local;
    // Half of a sprite 100 wide, drawn 200 wide, is stretched by 200 / 50 = 4. The test for an
    // empty part above keeps this from dividing by zero.
    const float scale = PixelScale(toScreen, area.Size() / (sprite.Size * part.Size()));
    if (const Pictures::Placed picture = pictures_.Get(sprite, paint.Effect, scale); picture.Texture) {
        batch_.AddQuad({picture.Texture, IsAdditive(paint), state_.Clip}, toScreen, area,
                       picture.Within(part), Faded(paint.Tint));
    }
}

void Painter::DrawSliced(const Sprite& sprite, const Affine& local, const Rect& area, const Paint& paint,
                         float borderScale) {
    if (!sprite.HasBorder()) return DrawSprite(sprite, local, area, paint);
    if (paint.Tint.A <= 0 || area.IsEmpty() || !CanShow(local, area)) return;

    const Margins& border = sprite.Border;
    // A sprite may have borders on one axis only; the tiny minimum avoids a division by zero on
    // the other, where `borderScale` then applies.
    const Vec2 fixed = glm::max(Vec2{border.Left + border.Right, border.Top + border.Bottom}, 0.001F);
    // Borders of 20 and 20 in an area 30 wide shrink to a scale of 0.75, 15 each, and so meet
    // without crossing.
    const Vec2 scale = glm::min(area.Size() / fixed, borderScale);
    const Affine toScreen = state_.View * local;
    const Pictures::Placed picture = pictures_.Get(sprite, paint.Effect, PixelScale(toScreen, scale));
    // Rows run upward, so the bottom border comes before the top one.
    AddGrid(batch_, picture, {picture.Texture, IsAdditive(paint), state_.Clip}, toScreen,
            Slices(area.Min.x, area.Max.x, border.Left, border.Right, sprite.Size.x, scale.x),
            Slices(area.Min.y, area.Max.y, border.Bottom, border.Top, sprite.Size.y, scale.y),
            Faded(paint.Tint));
}

void Painter::DrawTiled(const Sprite& sprite, const Affine& local, const Rect& area, const Paint& paint,
                        Vec2 tileSize, Vec2 offset) {
    if (paint.Tint.A <= 0 || tileSize.x <= 0 || tileSize.y <= 0 || !CanShow(local, area)) return;
    const Affine toScreen = state_.View * local;
    const float scale = PixelScale(toScreen, tileSize / sprite.Size);
    const Pictures::Placed picture = pictures_.Get(sprite, paint.Effect, scale);
    AddGrid(batch_, picture, {picture.Texture, IsAdditive(paint), state_.Clip}, toScreen,
            Tiles(area.Min.x, area.Max.x, tileSize.x, offset.x),
            Tiles(area.Min.y, area.Max.y, tileSize.y, offset.y), Faded(paint.Tint));
}

void Painter::DrawText(const TextLayout& text, const Affine& local, const Rect& area, const Paint& paint) {
    const TextStyle& style = text.Style();
    // The origin is the block's top left corner and the text runs down from it, hence the negative
    // height in the test below.
    const Affine block = local * Affine{.Origin = text.OriginIn(area)};
    const Vec2 overhang(style.Size + style.Outline + style.Shadow);
    if (!CanShow(block, {Vec2{0, -text.Size().y} - overhang, Vec2{text.Size().x, 0} + overhang})) return;

    const Scope scope(*this);
    // The tint's alpha goes into the state, so that shadow, outline, face and sprites all fade by
    // it. The face therefore takes the tint with an alpha of 1, or it would fade twice.
    MultiplyAlpha(paint.Tint.A);
    if (state_.Alpha <= 0) return;
    // Each pass covers the whole text before the next begins, so no letter's outline or shadow
    // falls on its neighbour's face.
    if (style.Shadow > 0) {
        // The shadow is spread by the outline's width, to match the outlined shape that casts it.
        DrawLetters(text, block * Affine{.Origin = {0, -style.Shadow}},
                    {.Tint = style.ShadowColor, .Spread = style.Outline, .Softness = style.Shadow / 2});
    }
    if (style.Outline > 0) {
        // It lies under the face, and would darken a fading text if it did not fade faster.
        const Color color = style.OutlineColor.WithAlpha(style.OutlineColor.A * state_.Alpha);
        // Faded multiplies by the state's alpha once more: at 0.5 an opaque outline is drawn at
        // 0.25.
        DrawLetters(text, block, {.Tint = color, .Spread = style.Outline});
    }
    DrawLetters(text, block, {.Tint = paint.Tint.WithAlpha(1), .TakesMarkupColors = true});
    for (const TextLayout::Piece& piece : text.Pieces()) {
        // Sprites take the effect but not the tint's colour.
        if (piece.Picture) DrawSprite(*piece.Picture, block, piece.PictureArea(), {.Effect = paint.Effect});
    }
}

void Painter::DrawLetters(const TextLayout& text, const Affine& local, const TextPass& pass) {
    const Affine toScreen = state_.View * local;
    const float scale = PixelScale(toScreen);
    for (const TextLayout::Piece& piece : text.Pieces()) {
        if (piece.Picture) continue;
        // The atlas wants strokes in text sizes. An outline of 3 is 0.1 for a letter of size 30
        // and 0.05 for one of 60, so it looks equally wide on both.
        const GlyphAtlas::Glyph& glyph = glyphs_.Get(piece.Letter, piece.Size * scale,
                                                     {pass.Spread / piece.Size, pass.Softness / piece.Size});
        if (glyph.Page == nullptr) continue;
        const Rect area{piece.Position + glyph.Area.Min * piece.Size,
                        piece.Position + glyph.Area.Max * piece.Size};
        const Color color = pass.TakesMarkupColors ? piece.Tint.value_or(pass.Tint) : pass.Tint;
        batch_.AddQuad({.Picture = glyph.Page, .Clip = state_.Clip}, toScreen, area, glyph.Part,
                       Faded(color));
    }
}

}  // namespace Engine
