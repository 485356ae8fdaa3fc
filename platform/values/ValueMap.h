#pragma once
// The containers a Value shares by reference: an ordered map of texts to values, the object
// that carries one (with the class name it was read under), and the array with its dense and
// associative parts. Keys keep their insertion order, so a record written back lists its keys
// as it was read.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/values/Value.h"

namespace qm {

// A member's key, held the way a text value holds its text: a key of up to 14 bytes in place,
// a longer one in a counted block that copies of the map share. Putting a key into a map
// copies 16 bytes and allocates nothing for the short keys records are made of.
class MapKey {
public:
    MapKey(std::string_view text) : text_(text) {}
    // A key that shares a text value already made (a reader's table of texts): no bytes are
    // copied, a long text's block is counted once more.
    explicit MapKey(Value text) : text_(std::move(text)) {}
    std::string_view view() const { return text_.textView(); }
    operator std::string_view() const { return view(); }
    bool empty() const { return view().empty(); }
    friend bool operator==(const MapKey& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const MapKey& a, const MapKey& b) { return a.view() == b.view(); }

private:
    Value text_;
};

class ValueMap {
public:
    struct Entry {
        // Made where the entry list keeps it: the key's bytes are written in small pieces,
        // and an entry made elsewhere and moved in would be read back whole at once, which
        // waits for those writes to reach the cache.
        Entry(std::string_view k, Value&& v) : key(k), value(std::move(v)) {}
        Entry(MapKey&& k, Value&& v) : key(std::move(k)), value(std::move(v)) {}
        MapKey key;
        Value value;
    };

    bool has(std::string_view key) const { return find(key) != nullptr; }
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    Value get(std::string_view key) const;
    // A new key goes last; an existing key keeps its place and takes the new value.
    void set(std::string_view key, Value v);
    void set(const char* key, Value v) { set(std::string_view(key), std::move(v)); }
    // Puts a key that is not there yet last, with one lookup; when the key is there already,
    // nothing changes and the answer is false (a reader that refuses repeated keys).
    bool add(std::string_view key, Value&& v);
    // Fills an empty map with the entries given, moved in in their order, each list made once
    // at the size it keeps. Answers how many went in: all of them, or those before the first
    // whose key came earlier (it and the rest stay in `from`), for a reader that refuses
    // repeated keys. A map that is not empty takes them one by one, as add() would.
    std::size_t fill(std::span<Entry> from);
    // Room for this many entries, and an index made for them, so that adding up to that many
    // keys never grows either.
    void reserve(std::size_t entries);
    bool erase(std::string_view key);
    void clear();
    std::vector<std::string> keys() const;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    // Small maps are searched in order; once a map grows past this, an open-addressing table
    // of positions (keys are not copied into it) keeps lookups in a 400-key save record cheap.
    // A slot holds the entry's position in its low half and the high half of the key's hash
    // in its high half, so a probe past another key rarely needs to look at that key.
    static constexpr std::size_t kIndexFrom = 16;
    static constexpr std::uint64_t kEmptySlot = ~std::uint64_t{0};

    std::vector<Entry> entries_;
    std::vector<std::uint64_t> slots_;  // empty below kIndexFrom; size a power of two

    std::ptrdiff_t position(std::string_view key) const;
    void indexLast();
    // Sized for at least `entries` entries (and those there are).
    void rebuildIndex(std::size_t entries = 0);
};

class ValueObject {
public:
    std::string className;  // empty for the anonymous objects the game writes
    ValueMap members;
};

class ValueArray {
public:
    std::vector<Value> dense;
    ValueMap associative;
};

}  // namespace qm
