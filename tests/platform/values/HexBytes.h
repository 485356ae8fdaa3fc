/*
 * Turns a readable spec into bytes and bytes back into text, so that binary data can be written
 * and compared in tests. The way back is plain pairs: hex("'hi'") gives two bytes that toHex
 * prints as "68 69", with the quoted form gone.
 */
#pragma once
// Byte sequences written as hex in tests: "0a 0b 01" or with quoted text runs for readability,
// as in hex("06 0b 'hello'").
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qm::test {

inline std::vector<std::uint8_t> hex(std::string_view spec) {
    std::vector<std::uint8_t> out;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < spec.size();) {
        char c = spec[i];
        if (c == ' ') {
            ++i;
        } else if (c == '\'') {
            // A quoted run has no escapes, so it can't contain an apostrophe; that byte has to be
            // written as 27.
            std::size_t end = spec.find('\'', i + 1);
            if (end == std::string_view::npos) throw std::invalid_argument("unterminated text in hex");
            for (std::size_t j = i + 1; j < end; ++j) out.push_back(static_cast<std::uint8_t>(spec[j]));
            i = end + 1;
        } else {
            // Both digits of a byte must touch: "a b" throws at 0, while "0a0b" is read as two
            // bytes without a space.
            if (i + 1 >= spec.size() || digit(spec[i]) < 0 || digit(spec[i + 1]) < 0) {
                throw std::invalid_argument("bad hex at " + std::to_string(i));
            }
            out.push_back(static_cast<std::uint8_t>(digit(spec[i]) * 16 + digit(spec[i + 1])));
            i += 2;
        }
    }
    return out;
}

inline std::string toHex(const std::vector<std::uint8_t>& bytes) {
    static const char d[] = "0123456789abcdef";
    std::string s;
    for (std::uint8_t b : bytes) {
        if (!s.empty()) s += ' ';
        s += d[b >> 4];
        s += d[b & 0xF];
    }
    return s;
}

}  // namespace qm::test
