#pragma once
// What one decoded AMF 3 value may build, counted apart from its bytes. A file of a few bytes
// an entry (an empty object is three) stands for far more memory once read: every object is
// an allocation of its own with its map, every value a slot, every key a text and a map entry.
// Genuine save records and band files hold a few hundred to a few thousand of each; these
// bounds are far above that and keep the worst a hostile file can build, all three at their
// bounds, to about 30 MB, below the input's own size cap, whatever its bytes say.
//
// The reader counts each thing before it builds it, so a refused file has built at most
// this much when it stops.
#include <cstddef>
#include <string>

#include "platform/values/Amf3.h"

namespace qm::amf3 {

// Arrays, objects, byte arrays and dates: the entries of the object table.
inline constexpr std::size_t kMaxObjects = std::size_t{1} << 14;
// Keys of objects and of the named part of arrays, over the whole value.
inline constexpr std::size_t kMaxKeys = std::size_t{1} << 16;
// Values of every kind, members and array entries included, over the whole value.
inline constexpr std::size_t kMaxValues = std::size_t{1} << 18;

class DecodeCounts {
public:
    void object(std::size_t at) { count(objects_, kMaxObjects, "arrays, objects, byte arrays and dates", at); }
    void key(std::size_t at) { count(keys_, kMaxKeys, "keys", at); }
    void value(std::size_t at) { count(values_, kMaxValues, "values", at); }
    // How many more values may still come: an array's announced length reserves no more.
    std::size_t valuesLeft() const { return kMaxValues - values_; }

private:
    // Counted for every value read: the refusal is kept out of line.
    static void count(std::size_t& n, std::size_t limit, const char* what, std::size_t at) {
        if (n >= limit) [[unlikely]]
            refuse(limit, what, at);
        ++n;
    }
    [[noreturn, gnu::noinline, gnu::cold]] static void refuse(std::size_t limit, const char* what, std::size_t at) {
        throw Amf3Error("more than " + std::to_string(limit) + " " + what + " in one value", at);
    }

    std::size_t objects_ = 0;
    std::size_t keys_ = 0;
    std::size_t values_ = 0;
};

}  // namespace qm::amf3
