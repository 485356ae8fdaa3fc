#pragma once
// How text fields count characters: UTF-8 sequences, with a stray or cut-short byte
// counting as one character of its own. The field's metric and the window's text drawing
// both read text this way, so their widths agree to the character.
#include <cstddef>
#include <string_view>

namespace qm {

// The length in bytes of the character that starts at byte i (i < s.size()).
inline std::size_t utf8CharLength(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + len > s.size()) return 1;
    for (std::size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return len;
}

}  // namespace qm
