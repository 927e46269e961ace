// The sprites' pixels and textures, made when first drawn and kept for as long as the Display that owns
// this. A sprite drawn small is given a copy shrunk to about that size, which keeps its edges smooth. Small
// copies share large textures, so that a screen of icons and panels goes to the graphics library in a few
// batches rather than one for each picture.
//
// A new copy is decoded, shrunk and recoloured on other threads while the frame is gathered. Until Finish
// has handed it to the batch, another copy of the same picture stands in for it, if there is one.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/workers.h"
#include "engine/render/batch.h"
#include "engine/render/bitmap.h"
#include "engine/render/material.h"

namespace Engine {

class Pictures {
public:
    /// Where a copy lies: its texture, and its part of that in fractions from the bottom left.
    struct Placed {
        SDL_Texture* Texture = nullptr;
        Rect Part{{0, 0}, {1, 1}};

        /// `part`, in fractions of the picture, as fractions of the texture.
        Rect Within(const Rect& part) const {
            return {Part.Min + part.Min * Part.Size(), Part.Min + part.Max * Part.Size()};
        }
    };

    explicit Pictures(Batch& batch);

    /// `scale` is screen pixels to the art unit. No texture, with one error line, if the file cannot be read.
    Placed Get(const Sprite& sprite, const Material* material, float scale);
    /// Waits for the copies begun since the last call and hands them to the batch, which must begin its
    /// frame after this.
    void Finish();
    /// Whether copies have been begun since the last Finish.
    bool IsWaiting() const { return !begun_.empty(); }
    /// Whether one of them had nothing to stand in for it, so that it was left out.
    bool LeftOut() const { return leftOut_; }

private:
    /// What tells the copies of one picture apart.
    struct Look {
        int Level = 0;
        MaterialKind Kind = MaterialKind::Plain;
        float Hue = 0;
        float Saturation = 1;
        float Value = 1;

        bool operator==(const Look&) const = default;
        bool SameColours(const Look& other) const {
            return Look{other.Level, Kind, Hue, Saturation, Value} == other;
        }
    };

    struct Copy {
        Look Made;
        /// Null for a copy on a shared page.
        Texture Own;
        Placed Where;
        /// For a copy on a shared page, its place there from the top left.
        Texture Page;
        int X = 0;
        int Y = 0;
        bool Ready = false;
        /// Made by workers, and taken by Finish once none of them has a part of it left to do.
        std::optional<Bitmap> Pixels;
        int Unfinished = 1;
        bool Failed = false;
    };

    struct Picture {
        std::filesystem::path File;
        /// From the header; zero if the file cannot be read.
        int Width = 0;
        int Height = 0;
        /// Decoded by the first worker that needs it.
        std::once_flag Decoding;
        std::optional<Bitmap> Source;
        bool Reported = false;
        std::vector<std::unique_ptr<Copy>> Copies;
    };

    Picture& Read(const Sprite& sprite);
    /// Reserves the copy's place and posts the work that fills it.
    Copy& Begin(Picture& picture, const Look& look);
    /// On a worker.
    void Make(Picture& picture, Copy& copy);
    /// One part of the copy is done, or could not be.
    void Finished(Copy& copy, bool failed = false);
    /// Places the copy on a shared page, unless it is too large to share or the device refuses a page.
    void Reserve(Copy& copy, int width, int height);

    Batch& batch_;
    std::unordered_map<std::size_t, Picture> pictures_;
    std::vector<Texture> pages_;
    /// Where the next copy goes on the last page, which is filled in rows from its top left.
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
    std::vector<std::pair<Picture*, Copy*>> begun_;
    bool leftOut_ = false;
    std::mutex madeMutex_;
    std::condition_variable made_;
    /// Last, so that its threads end before what they work on.
    Workers workers_;
};

}  // namespace Engine
