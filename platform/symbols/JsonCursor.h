#pragma once
// A place in a JSON text, for the readers that walk the art forward without a tree (the
// outline and the straight symbol reader): white space as JSON has it, and one character
// expected next.
#include <array>
#include <cstddef>
#include <string_view>

namespace qm {

// The bytes a JSON string holds as they are: printable ASCII but for the quote and the
// backslash (the tree reader passes runs of them too). Bytes from 0x80 up start a UTF-8
// character, which each reader checks as a whole.
inline constexpr std::array<bool, 256> kPlainInString = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

class JsonCursor {
protected:
    explicit JsonCursor(std::string_view text, std::size_t at = 0) : t_(text), p_(at) {}

    void space() {
        while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\t' || t_[p_] == '\n' || t_[p_] == '\r')) ++p_;
    }

    bool eat(char c) {
        space();
        if (p_ >= t_.size() || t_[p_] != c) return false;
        ++p_;
        return true;
    }

    std::string_view t_;
    std::size_t p_;
};

}  // namespace qm
