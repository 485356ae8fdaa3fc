// Writing one AMF 3 value as the game's runtime writes it: every non-empty text once and then
// by reference, every array, object and byte array once and then by reference (so a list
// shared by two keys reads back as one list), anonymous objects as dynamic with no sealed
// members, and their traits once and then by reference.
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/values/Amf3.h"
#include "platform/values/Amf3Format.h"
#include "platform/values/TextHash.h"

namespace qm::amf3 {

namespace {

// A table of what was written already, by key, to the place it took in its reference table:
// open addressing in one flat list, since a record is written after nearly every change and
// most of its texts are new to the table each time.
template <class Key>
class WrittenTable {
public:
    explicit WrittenTable(std::size_t slots) : slots_(slots) {}

    // The place of a key met before, or -1 after giving the key the next place.
    std::int64_t findOrAdd(Key key, std::uint64_t hash) {
        std::size_t mask = slots_.size() - 1;
        for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
            Slot& slot = slots_[s];
            if (!slot.used) {
                slot = Slot{key, hash, static_cast<std::uint32_t>(count_), true};
                if (++count_ * 2 > slots_.size()) grow();
                return -1;
            }
            if (slot.hash == hash && slot.key == key) return slot.place;
        }
    }
    std::size_t size() const { return count_; }

private:
    struct Slot {
        Key key{};
        std::uint64_t hash = 0;
        std::uint32_t place = 0;
        bool used = false;
    };
    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (!slot.used) continue;
            std::size_t s = slot.hash & mask;
            while (slots_[s].used) s = (s + 1) & mask;
            slots_[s] = slot;
        }
    }
    std::vector<Slot> slots_;  // a power of two, at most half full
    std::size_t count_ = 0;
};

class Writer {
public:
    std::vector<std::uint8_t> run(const Value& v) {
        // Sized for a save record, to spare the regrowth of the first writes.
        out_.reserve(4096);
        value(v);
        if (out_.size() > kMaxEncodedBytes) {
            fail("encoded value of " + std::to_string(out_.size()) + " bytes is larger than the limit of " +
                 std::to_string(kMaxEncodedBytes));
        }
        return std::move(out_);
    }

private:
    std::vector<std::uint8_t> out_;
    // Views into the value being written, which stays unchanged while it is written.
    WrittenTable<std::string_view> strings_{1024};
    WrittenTable<std::string_view> traits_{8};  // by class name; all dynamic, none sealed
    WrittenTable<const void*> objects_{128};
    std::uint32_t objectCount_ = 0;  // dates take a place in the table too
    std::vector<std::uint32_t> objectPlaces_;  // by order met: the reference number of each
    int depth_ = 0;

    [[noreturn]] void fail(const std::string& what) const { throw Amf3Error(what, out_.size()); }

    void u29(std::uint32_t v) {
        if (v < 0x80) {
            out_.push_back(static_cast<std::uint8_t>(v));
        } else if (v < 0x4000) {
            out_.push_back(static_cast<std::uint8_t>((v >> 7) | 0x80));
            out_.push_back(static_cast<std::uint8_t>(v & 0x7F));
        } else if (v < 0x200000) {
            out_.push_back(static_cast<std::uint8_t>((v >> 14) | 0x80));
            out_.push_back(static_cast<std::uint8_t>(((v >> 7) & 0x7F) | 0x80));
            out_.push_back(static_cast<std::uint8_t>(v & 0x7F));
        } else {
            out_.push_back(static_cast<std::uint8_t>((v >> 22) | 0x80));
            out_.push_back(static_cast<std::uint8_t>(((v >> 15) & 0x7F) | 0x80));
            out_.push_back(static_cast<std::uint8_t>(((v >> 8) & 0x7F) | 0x80));
            out_.push_back(static_cast<std::uint8_t>(v & 0xFF));
        }
    }

    void length(std::size_t n, const char* what) {
        if (n > kMaxLength) fail(std::string(what) + " of " + std::to_string(n) + " is too long for AMF 3");
        u29(static_cast<std::uint32_t>(n << 1) | 1);
    }

    void dbl(double d) {
        auto bits = std::bit_cast<std::uint64_t>(d);
        for (int shift = 56; shift >= 0; shift -= 8) out_.push_back(static_cast<std::uint8_t>(bits >> shift));
    }

    void text(std::string_view s) {
        if (!s.empty()) {
            const std::int64_t place = strings_.findOrAdd(s, hashText(s));
            if (place >= 0) {
                u29(static_cast<std::uint32_t>(place) << 1);
                return;
            }
        }
        length(s.size(), "text");
        out_.insert(out_.end(), s.begin(), s.end());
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
        switch (v.kind()) {
            case Value::Kind::Undefined: out_.push_back(kUndefined); return;
            case Value::Kind::Null: out_.push_back(kNull); return;
            case Value::Kind::Boolean: out_.push_back(v.asBool() ? kTrue : kFalse); return;
            case Value::Kind::Int: {
                std::int32_t i = v.asInt();
                if (i < kIntMin || i > kIntMax) {
                    out_.push_back(kDouble);
                    dbl(i);
                } else {
                    out_.push_back(kInteger);
                    u29(static_cast<std::uint32_t>(i) & kU29Max);
                }
                return;
            }
            case Value::Kind::Number:
                out_.push_back(kDouble);
                dbl(v.asNumber());
                return;
            case Value::Kind::Text:
                out_.push_back(kString);
                text(v.textView());
                return;
            case Value::Kind::Date:
                out_.push_back(kDate);
                ++objectCount_;
                u29(1);
                dbl(v.asNumber());
                return;
            case Value::Kind::ByteArray: {
                out_.push_back(kByteArray);
                const ByteArray& b = *v.asBytes();
                if (reference(&b)) return;
                length(b.size(), "byte array");
                out_.insert(out_.end(), b.begin(), b.end());
                return;
            }
            case Value::Kind::Array: {
                out_.push_back(kArray);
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
                out_.push_back(kObject);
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

std::vector<std::uint8_t> encode(const Value& value) { return Writer().run(value); }

}  // namespace qm::amf3
