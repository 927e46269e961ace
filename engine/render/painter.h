// Turns pictures and text into batches of triangles. The Display owns it and lends it out for the length
// of one draw. Every call takes a shape in local units and the map from those to the current view.
#pragma once

#include "engine/core/math.h"

namespace Engine {

class Batch;
class Pictures;
class GlyphAtlas;
class TextLayout;
struct Material;
struct Sprite;

struct Paint {
    Color Tint;
    const Material* Effect = nullptr;
};

class Painter {
    struct State {
        Affine View;
        Rect Clip;
        float Alpha = 1;
    };

public:
    /// Puts the view, the clip and the alpha back when it ends.
    class Scope {
    public:
        explicit Scope(Painter& painter) : painter_(painter), saved_(painter.state_) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { painter_.state_ = saved_; }

    private:
        Painter& painter_;
        State saved_;
    };

    Painter(Batch& batch, Pictures& pictures, GlyphAtlas& glyphs, Vec2 screenSize);

    /// From the space that is drawn in to screen pixels; at first they are the same.
    void SetView(const Affine& view) { state_.View = view; }
    /// Narrows the clip to a rectangle in screen pixels.
    void ClipTo(const Rect& screenArea) { state_.Clip = state_.Clip.Intersection(screenArea); }
    void MultiplyAlpha(float alpha) { state_.Alpha *= alpha; }
    /// False when nothing drawn inside `area` could show. The Draw functions test this themselves.
    bool CanShow(const Affine& local, const Rect& area) const;

    void DrawRect(const Affine& local, const Rect& area, Color color);
    /// Stretches `part` of the sprite, in fractions from its bottom left, over `area`.
    void DrawSprite(const Sprite& sprite, const Affine& local, const Rect& area, const Paint& paint = {},
                    const Rect& part = {{0, 0}, {1, 1}});
    /// Keeps the border at `borderScale` local units to the art unit, or less where `area` is too small.
    void DrawSliced(const Sprite& sprite, const Affine& local, const Rect& area, const Paint& paint = {},
                    float borderScale = 1);
    /// Fills `area` with copies of `tileSize`, one of which starts `offset` from its bottom left.
    void DrawTiled(const Sprite& sprite, const Affine& local, const Rect& area, const Paint& paint,
                   Vec2 tileSize, Vec2 offset = {});
    /// Aligns the text in `area`. The tint colours the letters that markup does not; its alpha fades all.
    void DrawText(const TextLayout& text, const Affine& local, const Rect& area, const Paint& paint = {});

private:
    struct TextPass;

    void DrawLetters(const TextLayout& text, const Affine& local, const TextPass& pass);
    Color Faded(Color color) const { return color.WithAlpha(color.A * state_.Alpha); }

    Batch& batch_;
    Pictures& pictures_;
    GlyphAtlas& glyphs_;
    State state_;
};

}  // namespace Engine
