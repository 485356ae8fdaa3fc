#pragma once
// The hash of the values' own tables (a map's key index, the writer's tables of texts already
// written). Keys are short names that often share their start ("Level12star1",
// "Level12star2"): eight bytes at a time, then a full mix, so that both the low bits (a slot)
// and the high half (a tag kept beside the slot) tell them apart.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace qm {

inline std::uint64_t mixHash(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h;
}

inline std::uint64_t hashText(std::string_view text) {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    auto load64 = [](const char* at) {
        std::uint64_t w;
        std::memcpy(&w, at, 8);
        return w;
    };
    auto load32 = [](const char* at) {
        std::uint32_t w;
        std::memcpy(&w, at, 4);
        return static_cast<std::uint64_t>(w);
    };
    const char* p = text.data();
    const std::size_t size = text.size();
    std::uint64_t h = static_cast<std::uint64_t>(size) * kMul;
    // The last few bytes are read as whole words that overlap what came before: a copy of
    // them byte by byte would make the processor wait before it can read the word back.
    std::uint64_t last;
    if (size >= 8) {
        std::size_t n = size;
        for (; n > 8; p += 8, n -= 8) {
            h = (h ^ load64(p)) * kMul;
            h ^= h >> 32;
        }
        last = load64(text.data() + size - 8);
    } else if (size >= 4) {
        last = (load32(p) << 32) | load32(p + size - 4);
    } else if (size > 0) {
        const auto byte = [&](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])); };
        last = (byte(0) << 16) | (byte(size / 2) << 8) | byte(size - 1);
    } else {
        last = 0;
    }
    h = (h ^ last) * kMul;
    return mixHash(h);
}

}  // namespace qm
