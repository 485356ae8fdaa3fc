// Writing one AMF 3 value as the game's runtime writes it: every non-empty text once and then
// by reference, every array, object and byte array once and then by reference (so a list
// shared by two keys reads back as one list), anonymous objects as dynamic with no sealed
// members, and their traits once and then by reference.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/values/Amf3.h"
#include "platform/values/Amf3Format.h"
#include "platform/values/TextHash.h"

namespace qm::amf3 {

namespace {

// A table of what was written already, by key, to the place it took in its reference table:
// open addressing over one word a slot (the high half of the key's hash beside the place), the
// keys themselves listed apart by place, since a record is written after nearly every change
// and most of its texts are new to the table each time.
template <class Key>
class WrittenTable {
public:
    explicit WrittenTable(std::size_t slots) : slots_(slots, kEmpty) { keys_.reserve(slots / 2); }

    // The place of a key met before, or -1 after giving the key the next place.
    std::int64_t findOrAdd(Key key, std::uint64_t hash) {
        const std::uint64_t tag = hash & kTagMask;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
            const std::uint64_t slot = slots_[s];
            if (slot == kEmpty) {
                slots_[s] = tag | keys_.size();
                keys_.push_back(key);
                if (keys_.size() * 2 > slots_.size()) grow();
                return -1;
            }
            if ((slot & kTagMask) == tag && keys_[static_cast<std::uint32_t>(slot)] == key) {
                return static_cast<std::uint32_t>(slot);
            }
        }
    }

private:
    static constexpr std::uint64_t kTagMask = 0xFFFFFFFF00000000ull;
    // No place reaches 2^32 - 1: the output is far smaller.
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};

    void grow() {
        std::vector<std::uint64_t> old(slots_.size() * 2, kEmpty);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const std::uint64_t slot : old) {
            if (slot == kEmpty) continue;
            // The tag is the hash's high half; the slot it started from is found from the key.
            std::size_t s = hashOf(keys_[static_cast<std::uint32_t>(slot)]) & mask;
            while (slots_[s] != kEmpty) s = (s + 1) & mask;
            slots_[s] = slot;
        }
    }
    static std::uint64_t hashOf(std::string_view key) { return hashText(key); }
    static std::uint64_t hashOf(const void* key) { return mixHash(reinterpret_cast<std::uintptr_t>(key)); }

    std::vector<std::uint64_t> slots_;  // a power of two, at most half full
    std::vector<Key> keys_;             // by place
};

class Writer {
public:
    std::vector<std::uint8_t> run(const Value& v) {
        // Sized for a save record, so that most writes never grow it.
        grow(4096);
        value(v);
        out_.resize(written());
        if (out_.size() > kMaxEncodedBytes) {
            fail("encoded value of " + std::to_string(out_.size()) + " bytes is larger than the limit of " +
                 std::to_string(kMaxEncodedBytes));
        }
        return std::move(out_);
    }

private:
    // The output is written through a cursor into room made beforehand, as much as one value
    // or text can take at once, so that no byte pays for a check of its own.
    std::vector<std::uint8_t> out_;
    std::uint8_t* at_ = nullptr;
    std::uint8_t* end_ = nullptr;
    // Views into the value being written, which stays unchanged while it is written.
    WrittenTable<std::string_view> strings_{512};
    WrittenTable<std::string_view> traits_{8};  // by class name; all dynamic, none sealed
    WrittenTable<const void*> objects_{128};
    std::uint32_t objectCount_ = 0;            // dates take a place in the table too
    std::vector<std::uint32_t> objectPlaces_;  // by order met: the reference number of each
    int depth_ = 0;

    std::size_t written() const { return out_.empty() ? 0 : static_cast<std::size_t>(at_ - out_.data()); }

    [[noreturn]] void fail(const std::string& what) const { throw Amf3Error(what, written()); }

    // A marker with its U29 or double.
    static constexpr std::size_t kLongestScalar = 1 + 8;

    void room(std::size_t n) {
        if (static_cast<std::size_t>(end_ - at_) < n) [[unlikely]]
            grow(n);
    }
    [[gnu::noinline]] void grow(std::size_t n) {
        const std::size_t used = written();
        out_.resize(std::max(out_.size() * 2, used + n));
        at_ = out_.data() + used;
        end_ = out_.data() + out_.size();
    }

    void put(std::uint8_t b) { *at_++ = b; }

    // Room made by the caller: at most four bytes.
    void u29(std::uint32_t v) {
        if (v < 0x80) {
            put(static_cast<std::uint8_t>(v));
        } else if (v < 0x4000) {
            put(static_cast<std::uint8_t>((v >> 7) | 0x80));
            put(static_cast<std::uint8_t>(v & 0x7F));
        } else if (v < 0x200000) {
            put(static_cast<std::uint8_t>((v >> 14) | 0x80));
            put(static_cast<std::uint8_t>(((v >> 7) & 0x7F) | 0x80));
            put(static_cast<std::uint8_t>(v & 0x7F));
        } else {
            put(static_cast<std::uint8_t>((v >> 22) | 0x80));
            put(static_cast<std::uint8_t>(((v >> 15) & 0x7F) | 0x80));
            put(static_cast<std::uint8_t>(((v >> 8) & 0x7F) | 0x80));
            put(static_cast<std::uint8_t>(v & 0xFF));
        }
    }

    void length(std::size_t n, const char* what) {
        if (n > kMaxLength) fail(std::string(what) + " of " + std::to_string(n) + " is too long for AMF 3");
        u29(static_cast<std::uint32_t>(n << 1) | 1);
    }

    // Room made by the caller: eight bytes.
    void dbl(double d) {
        auto bits = std::bit_cast<std::uint64_t>(d);
        for (int shift = 56; shift >= 0; shift -= 8) put(static_cast<std::uint8_t>(bits >> shift));
    }

    void bytes(const void* from, std::size_t n) {
        if (n == 0) return;
        std::memcpy(at_, from, n);
        at_ += n;
    }

    void text(std::string_view s) {
        room(4);
        if (!s.empty()) {
            const std::int64_t place = strings_.findOrAdd(s, hashText(s));
            if (place >= 0) {
                u29(static_cast<std::uint32_t>(place) << 1);
                return;
            }
        }
        length(s.size(), "text");
        room(s.size());
        bytes(s.data(), s.size());
    }

    // Writes the reference when the container was met before; otherwise gives it its place in
    // the table, before its content, so that content referring back to it finds it.
    bool reference(const void* id) {
        const std::int64_t place = objects_.findOrAdd(id, mixHash(reinterpret_cast<std::uintptr_t>(id)));
        if (place >= 0) {
            u29(objectPlaces_[static_cast<std::size_t>(place)] << 1);
            return true;
        }
        objectPlaces_.push_back(objectCount_++);
        return false;
    }

    void enter() {
        if (++depth_ > kMaxDepth) fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
    }

    void members(const ValueMap& map) {
        for (const auto& [key, member] : map) {
            if (key.empty()) fail("member with an empty key (it would end the member list)");
            text(key);
            value(member);
        }
        text({});
    }

    void value(const Value& v) {
        room(kLongestScalar + 4);
        switch (v.kind()) {
            case Value::Kind::Undefined:
                put(kUndefined);
                return;
            case Value::Kind::Null:
                put(kNull);
                return;
            case Value::Kind::Boolean:
                put(v.asBool() ? kTrue : kFalse);
                return;
            case Value::Kind::Int: {
                std::int32_t i = v.asInt();
                if (i < kIntMin || i > kIntMax) {
                    put(kDouble);
                    dbl(i);
                } else {
                    put(kInteger);
                    u29(static_cast<std::uint32_t>(i) & kU29Max);
                }
                return;
            }
            case Value::Kind::Number:
                put(kDouble);
                dbl(v.asNumber());
                return;
            case Value::Kind::Text:
                put(kString);
                text(v.textView());
                return;
            case Value::Kind::Date:
                put(kDate);
                ++objectCount_;
                u29(1);
                dbl(v.asNumber());
                return;
            case Value::Kind::ByteArray: {
                put(kByteArray);
                const ByteArray& b = *v.asBytes();
                if (reference(&b)) return;
                length(b.size(), "byte array");
                room(b.size());
                bytes(b.data(), b.size());
                return;
            }
            case Value::Kind::Array: {
                put(kArray);
                const ValueArray& a = *v.asArray();
                if (reference(&a)) return;
                enter();
                length(a.dense.size(), "array");
                members(a.associative);
                for (const Value& item : a.dense) value(item);
                --depth_;
                return;
            }
            case Value::Kind::Object: {
                put(kObject);
                const ValueObject& o = *v.asObject();
                if (reference(&o)) return;
                enter();
                const std::int64_t place = traits_.findOrAdd(o.className, hashText(o.className));
                if (place >= 0) {
                    u29((static_cast<std::uint32_t>(place) << 2) | kInlineObject);
                } else {
                    u29(kDynamic | kInlineTraits | kInlineObject);  // no sealed members
                    text(o.className);
                }
                members(o.members);
                --depth_;
                return;
            }
        }
    }
};

}  // namespace

std::vector<std::uint8_t> encode(const Value& value) {
    return Writer().run(value);
}

}  // namespace qm::amf3
