#pragma once
// A place in a JSON text, for the readers that walk the art forward without a tree (the
// outline and the straight symbol reader): white space as JSON has it, and one character
// expected next.
#include <cstddef>
#include <string_view>

namespace qm {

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
