/*
 * Turns an image into PNG bytes in memory and can save them to disk. The encoder checks the sizes,
 * puts a filter byte before each pixel row, wraps the rows in an uncompressed zlib stream and
 * frames the result as chunks. Two checksums guard the data: Adler-32 over the raw rows inside the
 * zlib stream, CRC-32 over each chunk. The only state kept between calls is the CRC table, built
 * on first use and read-only afterwards.
 */
#include "platform/window/PngWriter.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

namespace qm {

namespace {

// Remainders for each byte value, lowest bit first, hence the right shifts. For n = 128, seven
// shifts leave 1 and the eighth step gives 0xEDB88320.
std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}

void putBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// The array reference admits a four-letter literal; its closing NUL is not written.
void putChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data) {
    putBig32(out, static_cast<std::uint32_t>(data.size()));
    // An offset, not a pointer, because the inserts below may reallocate the buffer.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers type and data but not the length.
    putBig32(out, crc32Of(out.data() + typeAt, 4 + data.size()));
}

// The zlib stream of raw bytes in stored blocks of at most 65535 bytes each.
std::vector<std::uint8_t> zlibStored(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> z;
    z.reserve(raw.size() + raw.size() / 65535 * 5 + 16);
    z.push_back(0x78);  // deflate, 32 KiB window
    z.push_back(0x01);  // no dictionary, fastest; makes the header a multiple of 31
    std::size_t at = 0;
    // Runs at least once, so empty input still gets a final block. 70000 bytes make blocks of
    // 65535 and 4465, and only the second is marked last.
    do {
        const std::size_t len = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + len == raw.size();
        z.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00
        z.push_back(static_cast<std::uint8_t>(len));
        z.push_back(static_cast<std::uint8_t>(len >> 8));
        // The length's complement follows it, low byte first: 4465 (0x1171) is written 71 11 8E
        // EE.
        z.push_back(static_cast<std::uint8_t>(~len));
        z.push_back(static_cast<std::uint8_t>(~len >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + len));
        at += len;
    } while (at < raw.size());
    putBig32(z, adler32Of(raw.data(), raw.size()));
    return z;
}

}  // namespace

std::uint32_t crc32Of(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    static const std::array<std::uint32_t, 256> table = makeCrcTable();
    // Inverting on entry and exit lets a caller pass an earlier result as crc and continue over
    // the next bytes.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t crc32Of(std::string_view bytes) {
    return crc32Of(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::uint32_t adler32Of(const std::uint8_t* data, std::size_t size) {
    constexpr std::uint32_t kMod = 65521;
    std::uint32_t a = 1, b = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Reducing at every step keeps both sums below 65521, so each fits its 16-bit half of the
        // result.
        a = (a + data[i]) % kMod;
        b = (b + a) % kMod;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> encodePng(const Image& image) {
    if (image.width <= 0 || image.height <= 0)
        throw std::invalid_argument("PNG: image size must be positive, not " + std::to_string(image.width) + " x " +
                                    std::to_string(image.height));
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    // The row copies below rely on this exact match to stay inside the pixel buffer.
    if (image.rgba.size() != row * static_cast<std::size_t>(image.height))
        throw std::invalid_argument("PNG: " + std::to_string(image.rgba.size()) + " pixel bytes for " +
                                    std::to_string(image.width) + " x " + std::to_string(image.height));

    // Each scanline starts with its filter type; 0 keeps the bytes as they are.
    std::vector<std::uint8_t> raw;
    raw.reserve((row + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        auto from = image.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y));
        raw.insert(raw.end(), from, from + static_cast<std::ptrdiff_t>(row));
    }

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    putBig32(header, static_cast<std::uint32_t>(image.width));
    putBig32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", zlibStored(raw));
    putChunk(out, "IEND", {});
    return out;
}

void writePngFile(const std::filesystem::path& path, const Image& image) {
    // Encoding comes before opening, so an image that is refused leaves an existing file
    // untouched.
    const std::vector<std::uint8_t> bytes = encodePng(image);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes, so the check after it also catches a write that fails only
    // then.
    out.close();
    if (!out) throw std::runtime_error("can't write the screenshot " + path.string());
}

}  // namespace qm
