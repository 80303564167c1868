/*
 * Encodes a small RGBA image, decodes it again and checks that the written file holds the same
 * bytes. Pixels take four bytes each, row by row from the top, so the data has to be width x
 * height x 4 bytes long. A refused size gives nullopt from EncodePng, and false without a file
 * from WritePng.
 */
#include "engine/io/png_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/io/file_system.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

// A 3 x 2 image: red, half-clear green and blue on top; black, white and clear below.
const std::vector<std::uint8_t> kPixels{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255,
                                        0,   0, 0, 255, 255, 255, 255, 255, 0, 0, 0,   0};

TEST(PngImage, EncodedBytesDecodeToTheSamePixelsAndMatchTheWrittenFile) {
    const std::optional<std::vector<std::uint8_t>> bytes = engine::EncodePng(3, 2, kPixels);
    ASSERT_TRUE(bytes.has_value());
    // Guards the slice below, which would run past the end of a shorter vector.
    ASSERT_GT(bytes->size(), 8u);
    EXPECT_EQ((std::vector<std::uint8_t>(bytes->begin(), bytes->begin() + 8)),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
    const std::optional<engine::RgbaImage> decoded = engine::DecodePng(*bytes, "memory");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    // The green pixel keeps its 255 beside an alpha of 128, so colours must not be premultiplied
    // on the way.
    EXPECT_EQ(decoded->pixels, kPixels);

    const test::TempFolder folder;
    ASSERT_TRUE(engine::WritePng(folder.File("Image.png"), 3, 2, kPixels));
    EXPECT_EQ(engine::FileSystem::ReadAllBytes(folder.File("Image.png")), bytes);
}

TEST(PngImage, SizesThatDoNotMatchThePixelsAreRefused) {
    struct Case {
        int width;
        int height;
        std::size_t bytes;
    };
    // 3 x 2 needs 24 bytes, so 23 is one short; 2 x 2 needs 16, so 24 is too many. 20000 x 1 comes
    // with its full 80000 bytes and is refused for its dimensions.
    for (const Case c : {Case{0, 2, 0}, Case{3, -1, 12}, Case{3, 2, 23}, Case{2, 2, 24}, Case{20000, 1, 80000}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::vector<std::uint8_t> rgba(c.bytes, 7);
        const test::LogCapture log;
        EXPECT_FALSE(engine::EncodePng(c.width, c.height, rgba).has_value());
        EXPECT_TRUE(log.Contains("Cannot encode PNG: bad image size"));
        const test::TempFolder folder;
        EXPECT_FALSE(engine::WritePng(folder.File("Bad.png"), c.width, c.height, rgba));
        EXPECT_FALSE(engine::FileSystem::Exists(folder.File("Bad.png")));
    }
}

}  // namespace
