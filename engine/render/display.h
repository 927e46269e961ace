// The window, or an unseen surface in its place, with the textures drawn on it. The host owns it; there is
// one at a time, and it may outlive a Runtime. It starts the video system but reads no events.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace Engine {

struct Sprite;

/// Its text is one line for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DisplayOptions {
    std::string Title;
    /// A window is made smaller if the desktop has no room for this.
    Vec2 Size{540, 960};
    /// Needs no desktop.
    bool Offscreen = false;
    /// Width over height. A wider window gets bars at its sides.
    float WidestAspect = 0.75F;
};

class Display {
public:
    /// Throws DisplayError.
    explicit Display(const DisplayOptions& options);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// In pixels, without the bars: what the host gives Screen::SetSize before each frame.
    Vec2 Size() const;
    void Resize(Vec2 size);
    /// From a position in a mouse event to screen pixels.
    Vec2 ToScreen(Vec2 windowPoint) const;
    void SetIcon(const Sprite& sprite);

    /// Draws the running scene. A picture first drawn at a new size may show at an old size until the next.
    void Draw();
    /// Whether the last Draw showed everything as it should be.
    bool IsComplete() const;
    /// Shows what was drawn. It does not wait for the monitor: the host paces the frames.
    void Present();

    /// These draw the scene afresh, whole. SavePng throws DisplayError.
    Bitmap Capture();
    void SavePng(const std::filesystem::path& file);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace Engine
