#include "platform/values/ValueMap.h"

#include <algorithm>

#include "platform/values/TextHash.h"

namespace qm {

namespace {
std::uint64_t hashKey(std::string_view key) {
    return hashText(key);
}

constexpr std::uint64_t kTagMask = 0xFFFFFFFF00000000ull;

std::uint64_t slotFor(std::uint64_t hash, std::size_t position) {
    return (hash & kTagMask) | static_cast<std::uint32_t>(position);
}

std::uint32_t positionIn(std::uint64_t slot) {
    return static_cast<std::uint32_t>(slot);
}

// A map that grows key by key gets an index a quarter full, so that it can double before the
// index is made again; one made for a number of entries known beforehand (a record being read)
// gets one half full once they are all in, the fullest the index is ever kept.
std::size_t indexSizeFor(std::size_t entries, std::size_t spread) {
    std::size_t size = 32;
    while (size < entries * spread) size *= 2;
    return size;
}
}  // namespace

std::ptrdiff_t ValueMap::position(std::string_view key) const {
    if (!slots_.empty()) {
        const std::size_t mask = slots_.size() - 1;
        const std::uint64_t hash = hashKey(key);
        for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
            const std::uint64_t slot = slots_[s];
            if (slot == kEmptySlot) return -1;
            if ((slot & kTagMask) == (hash & kTagMask) && entries_[positionIn(slot)].key == key)
                return positionIn(slot);
        }
    }
    // Keys of one record often share their length and their start ("step1", "step2"): the
    // last letter tells most of them apart before a whole comparison.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const std::string_view k = entries_[i].key.view();
        if (k.size() == key.size() && (key.empty() || k.back() == key.back()) && k == key)
            return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

const Value* ValueMap::find(std::string_view key) const {
    auto i = position(key);
    return i < 0 ? nullptr : &entries_[static_cast<std::size_t>(i)].value;
}

Value* ValueMap::find(std::string_view key) {
    auto i = position(key);
    return i < 0 ? nullptr : &entries_[static_cast<std::size_t>(i)].value;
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
    entries_.emplace_back(key, std::move(v));
    indexLast();
}

bool ValueMap::add(std::string_view key, Value&& v) {
    // With an index that has room for one more, the probe that finds no such key ends at the
    // slot the new key takes: one hash per key.
    if (!slots_.empty() && (entries_.size() + 1) * 2 <= slots_.size()) {
        const std::size_t mask = slots_.size() - 1;
        const std::uint64_t hash = hashKey(key);
        std::size_t s = hash & mask;
        for (; slots_[s] != kEmptySlot; s = (s + 1) & mask) {
            const std::uint64_t slot = slots_[s];
            if ((slot & kTagMask) == (hash & kTagMask) && entries_[positionIn(slot)].key == key) return false;
        }
        entries_.emplace_back(key, std::move(v));
        slots_[s] = slotFor(hash, entries_.size() - 1);
        return true;
    }
    if (position(key) >= 0) return false;
    entries_.emplace_back(key, std::move(v));
    indexLast();
    return true;
}

std::size_t ValueMap::fill(std::span<Entry> from) {
    entries_.reserve(entries_.size() + from.size());
    if (!entries_.empty() || from.size() <= kIndexFrom) {
        for (std::size_t i = 0; i < from.size(); ++i) {
            if (position(from[i].key) >= 0) return i;
            entries_.push_back(std::move(from[i]));
            indexLast();
        }
        return from.size();
    }
    // The index made once for them all, half full at the end; each probe that finds no such
    // key ends at the slot the key takes.
    slots_.assign(indexSizeFor(from.size(), 2), kEmptySlot);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::string_view key = from[i].key;
        const std::uint64_t hash = hashKey(key);
        std::size_t s = hash & mask;
        for (; slots_[s] != kEmptySlot; s = (s + 1) & mask) {
            const std::uint64_t slot = slots_[s];
            if ((slot & kTagMask) == (hash & kTagMask) && entries_[positionIn(slot)].key == key) return i;
        }
        slots_[s] = slotFor(hash, i);
        entries_.push_back(std::move(from[i]));
    }
    return from.size();
}

bool ValueMap::erase(std::string_view key) {
    auto i = position(key);
    if (i < 0) return false;
    // Move the value out first: it may hold the last reference to a container whose
    // destruction must not run while this map is half changed.
    Value removed = std::move(entries_[static_cast<std::size_t>(i)].value);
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
    for (const auto& e : entries_) out.emplace_back(e.key.view());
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
    const std::uint64_t hash = hashKey(entries_.back().key);
    std::size_t s = hash & mask;
    while (slots_[s] != kEmptySlot) s = (s + 1) & mask;
    slots_[s] = slotFor(hash, entries_.size() - 1);
}

void ValueMap::reserve(std::size_t entries) {
    entries_.reserve(entries);
    if (entries > kIndexFrom && slots_.size() < indexSizeFor(entries, 2)) rebuildIndex(entries);
}

void ValueMap::rebuildIndex(std::size_t entries) {
    slots_.clear();
    const std::size_t size = entries > entries_.size() ? indexSizeFor(entries, 2) : indexSizeFor(entries_.size(), 4);
    entries = std::max(entries, entries_.size());
    if (entries <= kIndexFrom) return;
    slots_.assign(size, kEmptySlot);
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const std::uint64_t hash = hashKey(entries_[i].key);
        std::size_t s = hash & mask;
        while (slots_[s] != kEmptySlot) s = (s + 1) & mask;
        slots_[s] = slotFor(hash, i);
    }
}

}  // namespace qm
