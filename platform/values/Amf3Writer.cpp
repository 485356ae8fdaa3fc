// Writing one AMF 3 value as the game's runtime writes it: every non-empty text once and then
// by reference, every array, object and byte array once and then by reference (so a list
// shared by two keys reads back as one list), anonymous objects as dynamic with no sealed
// members, and their traits once and then by reference.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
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
    explicit WrittenTable(std::size_t slots) : slots_(slots, kEmpty), first_(slots) { keys_.reserve(slots / 2); }

    // Empty again for the next write, keeping its room: only the slots taken are cleared. A
    // table that one unusually large value made large goes back to its first size.
    void clear() {
        if (slots_.size() > kKeptSlots) {
            WrittenTable(first_).swap(*this);
            return;
        }
        for (const std::uint32_t s : taken_) slots_[s] = kEmpty;
        taken_.clear();
        keys_.clear();
    }

    // The place of a key met before, or -1 after giving the key the next place.
    std::int64_t findOrAdd(Key key, std::uint64_t hash) {
        const std::uint64_t tag = hash & kTagMask;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
            const std::uint64_t slot = slots_[s];
            if (slot == kEmpty) {
                slots_[s] = tag | keys_.size();
                taken_.push_back(static_cast<std::uint32_t>(s));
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
    static constexpr std::size_t kKeptSlots = std::size_t{1} << 16;

    void swap(WrittenTable& other) noexcept {
        slots_.swap(other.slots_);
        keys_.swap(other.keys_);
        taken_.swap(other.taken_);
        std::swap(first_, other.first_);
    }

    void grow() {
        std::vector<std::uint64_t> old(slots_.size() * 2, kEmpty);
        old.swap(slots_);
        taken_.clear();
        const std::size_t mask = slots_.size() - 1;
        for (const std::uint64_t slot : old) {
            if (slot == kEmpty) continue;
            // The tag is the hash's high half; the slot it started from is found from the key.
            std::size_t s = hashOf(keys_[static_cast<std::uint32_t>(slot)]) & mask;
            while (slots_[s] != kEmpty) s = (s + 1) & mask;
            slots_[s] = slot;
            taken_.push_back(static_cast<std::uint32_t>(s));
        }
    }
    static std::uint64_t hashOf(std::string_view key) { return hashText(key); }
    static std::uint64_t hashOf(const void* key) { return mixHash(reinterpret_cast<std::uintptr_t>(key)); }

    std::vector<std::uint64_t> slots_;  // a power of two, at most half full
    std::vector<Key> keys_;             // by place
    std::vector<std::uint32_t> taken_;  // the slots in use
    std::size_t first_;                 // the size it was made with
};

// What one thread's writes keep between them: the room the output is written into and the
// tables of what was written, emptied but not freed after each write, so that writing a record
// takes from the allocator only the bytes it returns, and clears nothing it did not use. A
// write that made them unusually large gives that room back when it ends.
struct Kept {
    // Never cleared: every byte returned is written first.
    std::unique_ptr<std::uint8_t[]> room;
    std::size_t roomSize = 0;
    // Views into the value being written, which stays unchanged while it is written.
    WrittenTable<std::string_view> strings{512};
    WrittenTable<std::string_view> traits{8};  // by class name; all dynamic, none sealed
    WrittenTable<const void*> objects{128};
    std::vector<std::uint32_t> objectPlaces;  // by order met: the reference number of each
    bool inUse = false;

    static constexpr std::size_t kKeptRoom = std::size_t{1} << 20;

    void finish() {
        strings.clear();
        traits.clear();
        objects.clear();
        objectPlaces.clear();
        if (roomSize > kKeptRoom) {
            room.reset();
            roomSize = 0;
        }
        inUse = false;
    }
};

class Writer {
public:
    explicit Writer(Kept& kept)
        : kept_(kept),
          strings_(kept.strings),
          traits_(kept.traits),
          objects_(kept.objects),
          objectPlaces_(kept.objectPlaces) {}

    std::vector<std::uint8_t> run(const Value& v) {
        // Room for a save record, so that most writes never grow it.
        if (kept_.roomSize < kFirstRoom) grow(kFirstRoom);
        at_ = kept_.room.get();
        end_ = at_ + kept_.roomSize;
        value(v);
        const std::size_t size = written();
        if (size > kMaxEncodedBytes) {
            fail("encoded value of " + std::to_string(size) + " bytes is larger than the limit of " +
                 std::to_string(kMaxEncodedBytes));
        }
        return std::vector<std::uint8_t>(kept_.room.get(), at_);
    }

private:
    static constexpr std::size_t kFirstRoom = 4096;

    Kept& kept_;
    // The output is written through a cursor into room made beforehand, as much as one value
    // or text can take at once, so that no byte pays for a check of its own.
    std::uint8_t* at_ = nullptr;
    std::uint8_t* end_ = nullptr;
    WrittenTable<std::string_view>& strings_;
    WrittenTable<std::string_view>& traits_;
    WrittenTable<const void*>& objects_;
    std::vector<std::uint32_t>& objectPlaces_;
    std::uint32_t objectCount_ = 0;  // dates take a place in the table too
    int depth_ = 0;

    std::size_t written() const { return at_ ? static_cast<std::size_t>(at_ - kept_.room.get()) : 0; }

    [[noreturn]] void fail(const std::string& what) const { throw Amf3Error(what, written()); }

    // A marker with its U29 or double.
    static constexpr std::size_t kLongestScalar = 1 + 8;

    void room(std::size_t n) {
        if (static_cast<std::size_t>(end_ - at_) < n) [[unlikely]]
            grow(n);
    }
    [[gnu::noinline]] void grow(std::size_t n) {
        const std::size_t used = written();
        const std::size_t size = std::max(kept_.roomSize * 2, used + n);
        auto bigger = std::make_unique_for_overwrite<std::uint8_t[]>(size);
        if (used > 0) std::memcpy(bigger.get(), kept_.room.get(), used);
        kept_.room = std::move(bigger);
        kept_.roomSize = size;
        at_ = kept_.room.get() + used;
        end_ = at_ + (size - used);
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
    thread_local Kept kept;
    std::optional<Kept> own;  // made only if a write were ever started inside another
    Kept& tables = kept.inUse ? own.emplace() : kept;
    tables.inUse = true;
    struct Finish {
        Kept& tables;
        ~Finish() { tables.finish(); }
    } finish{tables};
    return Writer(tables).run(value);
}

}  // namespace qm::amf3
