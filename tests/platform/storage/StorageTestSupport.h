#pragma once
// What the storage tests share: a scratch folder per test, and file access that goes around
// PrivateStorage so that checks do not trust the code they check.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/support/TempFolder.h"

namespace qm::test {

// The file the storage tests write: the game's own settings file.
inline constexpr char kSaveName[] = "quellmere.conf";

inline std::optional<std::vector<std::uint8_t>> rawRead(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> out;
    char buffer[64 * 1024];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        out.insert(out.end(), buffer, buffer + in.gcount());
    }
    if (in.bad()) return std::nullopt;
    return out;
}

inline void rawWrite(const std::filesystem::path& file, const std::vector<std::uint8_t>& data) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Names in a folder, sorted; empty when the folder is missing.
inline std::vector<std::string> folderNames(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Bytes that differ from one seed to another at every few positions, so that a file made of
// the head of one content and the tail of another cannot pass for either.
inline std::vector<std::uint8_t> pattern(std::size_t size, std::uint32_t seed) {
    std::vector<std::uint8_t> out(size);
    std::uint32_t x = seed * 2654435761u + 1;
    for (auto& b : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<std::uint8_t>(x);
    }
    return out;
}

}  // namespace qm::test
