// Screenshots as PNG files: the checksums PNG and zlib define, a file byte-for-byte equal to
// one made with zlib at level 0, and large pictures split over many stored blocks.
#include <gtest/gtest.h>

#include <filesystem>

#include "PngReader.h"
#include "platform/window/PngWriter.h"
#include "tests/support/TempFolder.h"

using namespace qm;

TEST(PngWriter, ChecksumsMatchTheirPublishedValues) {
    EXPECT_EQ(crc32Of("123456789"), 0xCBF43926u);  // the CRC-32 check value
    EXPECT_EQ(crc32Of("IEND"), 0xAE426082u);       // the CRC every PNG ends with
    EXPECT_EQ(crc32Of(""), 0u);
    const std::string w = "Wikipedia";
    EXPECT_EQ(adler32Of(reinterpret_cast<const std::uint8_t*>(w.data()), w.size()), 0x11E60398u);
    EXPECT_EQ(adler32Of(nullptr, 0), 1u);
}

TEST(PngWriter, SmallPictureIsTheFileZlibWouldMake) {
    // 2 x 2: red, half-transparent green / blue, a grey with alpha. Expected bytes were made
    // with Python's zlib.compress(raw, 0) and zlib.crc32.
    Image img{2, 2, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 10, 20, 30, 40}};
    const std::vector<std::uint8_t> expected = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xB6, 0x0D, 0x24, 0x00, 0x00, 0x00,
        0x1D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x01, 0x01, 0x12, 0x00, 0xED, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00,
        0xFF, 0x00, 0x80, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x0A, 0x14, 0x1E, 0x28, 0x3B, 0xA4, 0x05, 0xE0, 0xEE, 0x2C,
        0x42, 0x9D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    EXPECT_EQ(encodePng(img), expected);
}

TEST(PngWriter, LargePictureSpansManyStoredBlocksAndReadsBack) {
    // 300 x 200 x 4 bytes plus filter bytes is over 240 000: four 65535-byte blocks and a tail.
    Image img{300, 200, {}};
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            img.rgba.insert(img.rgba.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                             static_cast<std::uint8_t>(x ^ y), 255});
    const test::TempFolder folder;
    const auto path = folder.path() / "large.png";
    writePngFile(path, img);
    const Image back = windowtest::readPngFile(path);
    EXPECT_EQ(back.width, 300);
    EXPECT_EQ(back.height, 200);
    EXPECT_TRUE(back.rgba == img.rgba);
}

TEST(PngWriter, RefusesPicturesThatDoNotAddUpAndFilesItCannotWrite) {
    EXPECT_THROW(encodePng(Image{0, 5, {}}), std::invalid_argument);
    EXPECT_THROW(encodePng(Image{2, 2, std::vector<std::uint8_t>(15)}), std::invalid_argument);
    const test::TempFolder folder;
    const auto missing = folder.path() / "no-such-dir" / "shot.png";
    try {
        writePngFile(missing, Image{1, 1, {1, 2, 3, 255}});
        FAIL() << "wrote into a folder that does not exist";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("shot.png"), std::string::npos) << e.what();
    }
}
