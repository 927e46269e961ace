#include "engine/render/pictures.h"

#include <algorithm>
#include <thread>
#include <tuple>

#include "engine/core/log.h"

namespace Engine {
namespace {

/// Each level is this much smaller than the last. Halving would leave a choice between blurred and jagged.
constexpr float LevelStep = std::numbers::sqrt2_v<float> / 2;
constexpr int LastLevel = 7;
/// With fewer screen pixels to a texel than this, the filter starts to skip texels.
constexpr float LeastSmoothScale = 0.62F;
constexpr int PageSide = 1024;
/// Larger copies keep textures of their own; few pictures are drawn that large.
constexpr int MostSharedSide = 256;
/// Each copy on a page is framed by a repeat of its own edge pixels, so that the filter, which reads a texel
/// beyond the edge, finds what it would find at the edge of a texture of its own.
constexpr int Frame = 1;
/// A copy taller than this is shrunk in bands of this many rows, each on a thread of its own.
constexpr int BandRows = 128;

Bitmap Framed(const Bitmap& pixels) {
    Bitmap framed = Bitmap::Blank(pixels.Width + 2 * Frame, pixels.Height + 2 * Frame);
    for (int y = 0; y < framed.Height; ++y) {
        const int fromY = std::clamp(y - Frame, 0, pixels.Height - 1);
        for (int x = 0; x < framed.Width; ++x) {
            const int fromX = std::clamp(x - Frame, 0, pixels.Width - 1);
            std::copy_n(pixels.Bytes.begin() + static_cast<std::ptrdiff_t>(pixels.Offset(fromX, fromY)),
                        Bitmap::PixelBytes,
                        framed.Bytes.begin() + static_cast<std::ptrdiff_t>(framed.Offset(x, y)));
        }
    }
    return framed;
}

int LevelFor(float pixelsPerTexel) {
    int level = 0;
    for (; pixelsPerTexel < LeastSmoothScale && level < LastLevel; ++level) pixelsPerTexel /= LevelStep;
    return level;
}

int Threads() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 8);
}

}  // namespace

Pictures::Pictures(Batch& batch) : batch_(batch), workers_(Threads()) {}

Pictures::Placed Pictures::Get(const Sprite& sprite, const Material* material, float scale) {
    Picture& picture = Read(sprite);
    if (picture.Width == 0) return {};

    const int level = LevelFor(scale * sprite.Size.x / static_cast<float>(picture.Width));
    const bool recolors = material != nullptr && material->Kind != MaterialKind::Plain &&
                          material->Kind != MaterialKind::Scroll;
    const Look look = recolors
                          ? Look{level, material->Kind, material->Hue, material->Saturation, material->Value}
                          : Look{level};
    Copy* wanted = nullptr;
    const Copy* standIn = nullptr;
    for (const auto& copy : picture.Copies) {
        if (copy->Made == look) {
            wanted = copy.get();
        } else if (copy->Ready && copy->Made.SameColours(look) &&
                   (standIn == nullptr ||
                    std::abs(copy->Made.Level - level) < std::abs(standIn->Made.Level - level))) {
            standIn = copy.get();
        }
    }
    if (wanted == nullptr) wanted = &Begin(picture, look);
    if (wanted->Ready) return wanted->Where;
    if (standIn != nullptr) return standIn->Where;
    leftOut_ = true;
    return {};
}

void Pictures::Finish() {
    // In the order begun, which is about the order in which they are made: each is handed over while the
    // workers make the rest.
    for (const auto& [picture, copy] : begun_) {
        {
            std::unique_lock lock(madeMutex_);
            made_.wait(lock, [copy] { return copy->Unfinished == 0; });
            if (copy->Failed) copy->Pixels.reset();
        }
        copy->Ready = true;
        if (!copy->Pixels) {
            copy->Where = {};
            if (!std::exchange(picture->Reported, true))
                Log::Error("Cannot read the picture {}", picture->File.string());
        } else if (copy->Page) {
            batch_.Upload(copy->Page, copy->X, copy->Y, std::move(*copy->Pixels));
        } else {
            copy->Own = batch_.MakeTexture(*copy->Pixels);
            copy->Where = {copy->Own.get()};
        }
        copy->Page = nullptr;
        copy->Pixels.reset();
    }
    begun_.clear();
    leftOut_ = false;
}

Pictures::Copy& Pictures::Begin(Picture& picture, const Look& look) {
    Copy& copy = *picture.Copies.emplace_back(std::make_unique<Copy>(Copy{.Made = look}));
    const float factor = std::pow(LevelStep, static_cast<float>(look.Level));
    const int width = look.Level == 0 ? picture.Width : Bitmap::ShrunkSide(picture.Width, factor);
    const int height = look.Level == 0 ? picture.Height : Bitmap::ShrunkSide(picture.Height, factor);
    Reserve(copy, width, height);
    begun_.emplace_back(&picture, &copy);
    workers_.Post([this, &picture, &copy] { Make(picture, copy); });
    return copy;
}

void Pictures::Make(Picture& picture, Copy& copy) {
    // An exception would end the program on a worker: a copy that cannot be made is left out instead.
    try {
        std::call_once(picture.Decoding, [&picture] { picture.Source = Bitmap::ReadPng(picture.File); });
        const std::optional<Bitmap>& source = picture.Source;
        if (!source || source->Width != picture.Width || source->Height != picture.Height)
            return Finished(copy);
        const Look& look = copy.Made;
        const Material colours{
            .Kind = look.Kind, .Hue = look.Hue, .Saturation = look.Saturation, .Value = look.Value};
        const bool recolors = look.Kind != MaterialKind::Plain;
        if (look.Level == 0) {
            Bitmap pixels = *source;
            if (recolors) pixels.Recolor(colours);
            copy.Pixels = copy.Page ? Framed(pixels) : std::move(pixels);
            return Finished(copy);
        }
        const float factor = std::pow(LevelStep, static_cast<float>(look.Level));
        Bitmap pixels = Bitmap::Blank(Bitmap::ShrunkSide(source->Width, factor),
                                      Bitmap::ShrunkSide(source->Height, factor));
        const int height = pixels.Height;
        if (copy.Page || height <= BandRows) {
            source->ShrinkInto(pixels, 0, height);
            if (recolors) pixels.Recolor(colours);
            copy.Pixels = copy.Page ? Framed(pixels) : std::move(pixels);
            return Finished(copy);
        }
        // A large copy is shrunk in bands, side by side.
        copy.Pixels = std::move(pixels);
        for (int first = 0; first < height; first += BandRows) {
            {
                const std::scoped_lock lock(madeMutex_);
                ++copy.Unfinished;
            }
            workers_.Post(
                [this, &source, &copy, colours, recolors, first, end = std::min(first + BandRows, height)] {
                    try {
                        source->ShrinkInto(*copy.Pixels, first, end);
                        if (recolors) copy.Pixels->Recolor(colours, first, end);
                        Finished(copy);
                    } catch (const std::exception&) {
                        Finished(copy, true);
                    }
                });
        }
        Finished(copy);
    } catch (const std::exception&) {
        Finished(copy, true);
    }
}

void Pictures::Finished(Copy& copy, bool failed) {
    const std::scoped_lock lock(madeMutex_);
    copy.Failed = copy.Failed || failed;
    if (--copy.Unfinished == 0) made_.notify_all();
}

void Pictures::Reserve(Copy& copy, int width, int height) {
    if (width > MostSharedSide || height > MostSharedSide) return;
    const int framedWidth = width + 2 * Frame;
    const int framedHeight = height + 2 * Frame;
    if (x_ + framedWidth > PageSide) {
        x_ = 0;
        y_ += std::exchange(rowHeight_, 0);
    }
    if (pages_.empty() || y_ + framedHeight > PageSide) {
        Texture page = batch_.MakeTexture(Bitmap::Blank(PageSide, PageSide));
        if (!page) return;
        pages_.push_back(std::move(page));
        x_ = y_ = rowHeight_ = 0;
    }
    const auto side = static_cast<float>(PageSide);
    const Vec2 bottomLeft(x_ + Frame, PageSide - y_ - framedHeight + Frame);
    copy.Page = pages_.back();
    copy.X = x_;
    copy.Y = y_;
    copy.Where = {copy.Page.get(), {bottomLeft / side, (bottomLeft + Vec2(width, height)) / side}};
    x_ += framedWidth;
    rowHeight_ = std::max(rowHeight_, framedHeight);
}

Pictures::Picture& Pictures::Read(const Sprite& sprite) {
    const auto [entry, isNew] = pictures_.try_emplace(sprite.FileHash);
    Picture& picture = entry->second;
    if (isNew) {
        picture.File = sprite.File;
        if (const auto size = Bitmap::PngSize(sprite.File)) {
            std::tie(picture.Width, picture.Height) = *size;
        } else {
            picture.Reported = true;
            Log::Error("Cannot read the picture {}", sprite.File.string());
        }
    }
    return picture;
}

}  // namespace Engine
