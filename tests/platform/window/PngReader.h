/*
 * Turns a whole PNG held in memory into an Image in three passes: walk the chunks and join their
 * IDAT bytes into one zlib stream, unwrap that stream's blocks into raw scanlines, then strip each
 * scanline's filter byte. Bounds are checked before the bytes behind them are read, and the first
 * mismatch throws. The CRC is worked out here bit by bit instead of calling crc32Of, so a mistake
 * there cannot hide itself in a round trip.
 */
#pragma once
// A small PNG reader for the tests: checks every chunk's CRC, the zlib header and Adler-32,
// and reads the stored deflate blocks the screenshot writer makes (any other block type is
// reported, not guessed at). Throws std::runtime_error saying what is wrong.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/window/Image.h"

namespace qm::windowtest {

inline std::uint32_t bitwiseCrc(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // 0 - (c & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
        // mixed in without a branch: c = 2 becomes 1, c = 1 becomes 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

inline Image readPng(const std::vector<std::uint8_t>& b) {
    auto fail = [](const std::string& why) { throw std::runtime_error("PNG: " + why); };
    auto be32 = [&](std::size_t at) {
        if (at + 4 > b.size()) fail("cut short");
        return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
    };
    const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 8 || !std::equal(sig, sig + 8, b.begin())) fail("no signature");
    Image img;
    std::vector<std::uint8_t> z;
    bool ended = false;
    for (std::size_t at = 8; !ended;) {
        const std::uint32_t len = be32(at);
        // Twelve bytes surround the data: length, type and CRC, four each. Passing this check is
        // what lets the code below index the chunk freely.
        if (at + 12 + len > b.size()) fail("chunk runs past the end");
        const std::string type(b.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               b.begin() + static_cast<std::ptrdiff_t>(at + 8));
        // The CRC covers the type and the data but not the length, hence the start at at + 4.
        if (bitwiseCrc(b.data() + at + 4, 4 + len) != be32(at + 8 + len)) fail("bad CRC on " + type);
        const std::size_t data = at + 8;
        if (type == "IHDR") {
            if (len != 13) fail("IHDR length");
            img.width = static_cast<int>(be32(data));
            img.height = static_cast<int>(be32(data + 4));
            if (b[data + 8] != 8 || b[data + 9] != 6 || b[data + 12] != 0) fail("not 8-bit RGBA, non-interlaced");
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks at any byte, so nothing is
            // decoded until all are joined.
            z.insert(z.end(), b.begin() + static_cast<std::ptrdiff_t>(data),
                     b.begin() + static_cast<std::ptrdiff_t>(data + len));
        } else if (type == "IEND") {
            // The only way out of the loop besides a throw; a file that stops without IEND fails
            // in be32.
            ended = true;
            if (at + 12 != b.size()) fail("bytes after IEND");
        }
        at += 12 + len;
    }
    if (z.size() < 6) fail("no image data");
    // Method 8 is deflate, the two bytes read as one big-endian number must divide by 31 (0x7801 =
    // 31 * 991), and bit 0x20 would announce a preset dictionary.
    if ((z[0] & 0x0F) != 8 || ((z[0] << 8) | z[1]) % 31 != 0 || (z[1] & 0x20)) fail("bad zlib header");
    std::vector<std::uint8_t> raw;
    std::size_t at = 2;
    for (bool last = false; !last;) {
        if (at + 5 > z.size()) fail("deflate cut short");
        last = z[at] & 1;
        if (((z[at] >> 1) & 3) != 0) fail("a compressed deflate block (only stored blocks are read here)");
        // Deflate lengths are little-endian, unlike PNG's own. Bytes 12 00 ED FF give 18 and its
        // complement 0xFFED.
        const unsigned len = z[at + 1] | z[at + 2] << 8, nlen = z[at + 3] | z[at + 4] << 8;
        if ((len ^ 0xFFFFu) != nlen) fail("stored block length check");
        if (at + 5 + len > z.size()) fail("stored block runs past the end");
        raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(at + 5),
                   z.begin() + static_cast<std::ptrdiff_t>(at + 5 + len));
        at += 5 + len;
    }
    // Exactly the four Adler bytes must be left, which also makes the reads below stay in range.
    if (at + 4 != z.size()) fail("zlib trailer");
    std::uint32_t a = 1, s = 0;
    for (std::uint8_t c : raw) a = (a + c) % 65521, s = (s + a) % 65521;
    const std::uint32_t adler =
        std::uint32_t{z[at]} << 24 | std::uint32_t{z[at + 1]} << 16 | std::uint32_t{z[at + 2]} << 8 | z[at + 3];
    if (((s << 16) | a) != adler) fail("bad Adler-32");
    const std::size_t row = static_cast<std::size_t>(img.width) * 4;
    // Each scanline has one filter byte in front: a 2 x 2 picture needs (8 + 1) * 2 = 18 bytes.
    if (raw.size() != (row + 1) * static_cast<std::size_t>(img.height)) fail("pixel data does not match the size");
    for (int y = 0; y < img.height; ++y) {
        const std::size_t r = static_cast<std::size_t>(y) * (row + 1);
        if (raw[r] != 0) fail("filtered scanline");
        img.rgba.insert(img.rgba.end(), raw.begin() + static_cast<std::ptrdiff_t>(r + 1),
                        raw.begin() + static_cast<std::ptrdiff_t>(r + 1 + row));
    }
    return img;
}

inline Image readPngFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("can't read " + path.string());
    return readPng(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace qm::windowtest
