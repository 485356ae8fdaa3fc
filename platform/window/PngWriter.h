#pragma once
// PNG files of screenshots, written without a compression library: the pixels go into
// "stored" deflate blocks, which every PNG reader accepts. Screenshots are for tests and the
// README, where a larger file costs nothing.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/window/Image.h"

namespace qm {

// The CRC-32 that PNG chunks carry (the one of zlib and gzip), and zlib's Adler-32.
std::uint32_t crc32Of(std::string_view bytes);
std::uint32_t crc32Of(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
std::uint32_t adler32Of(const std::uint8_t* data, std::size_t size);

// An 8-bit RGBA PNG of the image. Throws std::invalid_argument when the sizes are not
// positive or the pixel bytes do not match them.
std::vector<std::uint8_t> encodePng(const Image& image);

// Writes encodePng(image) to path. Throws std::runtime_error naming the file when it can't.
void writePngFile(const std::filesystem::path& path, const Image& image);

}  // namespace qm
