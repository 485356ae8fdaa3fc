#pragma once
// Membership tests on the host's saved lists of level numbers (kept as numbers or as texts).
#include "platform/values/Value.h"

namespace qm {

inline bool listHoldsLevel(const Value& list, int level) {
    if (!list.isArray()) return false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value entry = list.at(i);
        if ((entry.isNumeric() || entry.isText()) && entry.asNumber() == level) return true;
    }
    return false;
}

inline bool listHoldsText(const Value& list, const std::string& text) {
    if (!list.isArray()) return false;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list.at(i).isText() && list.at(i).asText() == text) return true;
    return false;
}

}  // namespace qm
