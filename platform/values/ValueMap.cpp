#include "platform/values/ValueMap.h"

#include <functional>

namespace qm {

namespace {
std::size_t hashKey(std::string_view key) { return std::hash<std::string_view>{}(key); }
}  // namespace

std::ptrdiff_t ValueMap::position(std::string_view key) const {
    if (!slots_.empty()) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t s = hashKey(key) & mask;; s = (s + 1) & mask) {
            const std::uint32_t at = slots_[s];
            if (at == kEmptySlot) return -1;
            if (entries_[at].first == key) return at;
        }
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].first == key) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

const Value* ValueMap::find(std::string_view key) const {
    auto i = position(key);
    return i < 0 ? nullptr : &entries_[static_cast<std::size_t>(i)].second;
}

Value* ValueMap::find(std::string_view key) {
    auto i = position(key);
    return i < 0 ? nullptr : &entries_[static_cast<std::size_t>(i)].second;
}

Value ValueMap::get(std::string_view key) const {
    const Value* v = find(key);
    return v ? *v : Value();
}

void ValueMap::set(std::string_view key, Value v) {
    if (Value* existing = find(key)) {
        *existing = std::move(v);
        return;
    }
    entries_.emplace_back(std::string(key), std::move(v));
    indexLast();
}

void ValueMap::set(std::string&& key, Value v) {
    if (Value* existing = find(key)) {
        *existing = std::move(v);
        return;
    }
    entries_.emplace_back(std::move(key), std::move(v));
    indexLast();
}

bool ValueMap::erase(std::string_view key) {
    auto i = position(key);
    if (i < 0) return false;
    // Move the value out first: it may hold the last reference to a container whose
    // destruction must not run while this map is half changed.
    Value removed = std::move(entries_[static_cast<std::size_t>(i)].second);
    entries_.erase(entries_.begin() + i);
    rebuildIndex();
    return true;
}

void ValueMap::clear() {
    std::vector<Entry> removed;
    removed.swap(entries_);
    slots_.clear();
}

std::vector<std::string> ValueMap::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.first);
    return out;
}

void ValueMap::indexLast() {
    if (slots_.empty()) {
        if (entries_.size() > kIndexFrom) rebuildIndex();
        return;
    }
    // Kept at most half full, so probes stay short and always end at an empty slot.
    if (entries_.size() * 2 > slots_.size()) {
        rebuildIndex();
        return;
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t s = hashKey(entries_.back().first) & mask;
    while (slots_[s] != kEmptySlot) s = (s + 1) & mask;
    slots_[s] = static_cast<std::uint32_t>(entries_.size() - 1);
}

void ValueMap::rebuildIndex() {
    slots_.clear();
    if (entries_.size() <= kIndexFrom) return;
    std::size_t size = 64;
    while (size < entries_.size() * 4) size *= 2;
    slots_.assign(size, kEmptySlot);
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        std::size_t s = hashKey(entries_[i].first) & mask;
        while (slots_[s] != kEmptySlot) s = (s + 1) & mask;
        slots_[s] = static_cast<std::uint32_t>(i);
    }
}

}  // namespace qm
