/*
 * Checks shrinking and recolouring on generated noise, byte for byte, and then the reading of a
 * picture's size from its file. The first test needs no engine; the second takes a real picture
 * from the assets and writes damaged ones to a scratch file.
 */
#include "engine/render/bitmap.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

// The start state is fixed, so a failure can be repeated. The top byte of the state is taken
// because the low bits of such a generator repeat after short periods.
Bitmap Noise(int width, int height) {
    Bitmap bitmap = Bitmap::Blank(width, height);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : bitmap.Bytes) {
        state = state * 1664525U + 1013904223U;
        byte = static_cast<std::uint8_t>(state >> 24U);
    }
    return bitmap;
}

// Pictures are shrunk and recoloured in bands of rows on several threads; a band must come out exactly as
// the same rows of the whole would.
TEST(BitmapTest, BandsAreShrunkAndRecolouredAsTheWholeIs) {
    const Bitmap source = Noise(301, 203);
    const Material turned{.Kind = MaterialKind::HueSaturationValue, .Hue = 40, .Saturation = 0.7F};
    for (const float factor : {0.71F, 0.5F, 0.13F}) {
        const Bitmap whole = source.Shrunk(factor);
        ASSERT_EQ(whole.Width, Bitmap::ShrunkSide(source.Width, factor));
        ASSERT_EQ(whole.Height, Bitmap::ShrunkSide(source.Height, factor));
        Bitmap banded = Bitmap::Blank(whole.Width, whole.Height);
        // The last band may have fewer than 7 rows, hence the limit on its end.
        for (int first = 0; first < banded.Height; first += 7) {
            const int end = std::min(first + 7, banded.Height);
            source.ShrinkInto(banded, first, end);
            banded.Recolor(turned, first, end);
        }
        Bitmap recoloured = whole;
        recoloured.Recolor(turned);
        EXPECT_EQ(banded.Bytes, recoloured.Bytes) << factor;
    }
}

class PictureFileTest : public EngineTest {};

TEST_F(PictureFileTest, TheHeaderGivesTheSizeOfTheDecodedPictureAndAnythingElseNone) {
    const auto file = Assets::Require<Sprite>("test_flag")->File;
    const auto decoded = Bitmap::ReadPng(file);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(Bitmap::PngSize(file), std::pair(decoded->Width, decoded->Height));

    const auto scratch = std::filesystem::temp_directory_path() / "bitmap_test_not_a_picture.png";
    std::ifstream original(file, std::ios::binary);
    // Twenty bytes of a PNG end after the width: 8 of signature, 4 of chunk length, 4 of chunk
    // type and 4 of width. The height is cut off, so there is no size to give.
    std::string head(20, '\0');
    original.read(head.data(), static_cast<std::streamsize>(head.size()));
    for (const std::string& bytes : {std::string(), std::string("not a picture at all, not at all"), head}) {
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before PngSize reads it.
        std::ofstream(scratch, std::ios::binary) << bytes;
        EXPECT_FALSE(Bitmap::PngSize(scratch)) << bytes.size();
    }
    EXPECT_FALSE(Bitmap::PngSize(scratch.string() + ".missing"));
    std::filesystem::remove(scratch);
}

}  // namespace
}  // namespace Engine
