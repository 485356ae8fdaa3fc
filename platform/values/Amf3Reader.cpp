// Reading one AMF 3 value. Unknown keys and values are kept as they are, so a record that
// a newer version of the game wrote comes back unchanged when this version writes it again.
#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include "platform/values/Amf3.h"
#include "platform/values/Amf3Format.h"
#include "platform/values/Amf3Limits.h"

namespace qm::amf3 {

namespace {

// What one value or member costs in memory beyond its text, for the decoded-size budget.
constexpr std::size_t kEntryCost = 64;

const char* unsupportedName(std::uint8_t marker) {
    switch (marker) {
        case kXmlDocument:
            return "XML document";
        case kXml:
            return "XML";
        case kVectorInt:
            return "vector of int";
        case kVectorUint:
            return "vector of uint";
        case kVectorDouble:
            return "vector of Number";
        case kVectorObject:
            return "vector of objects";
        case kDictionary:
            return "dictionary";
        default:
            return nullptr;
    }
}

std::string byteCount(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

const Value kEmptyText{std::string_view{}};

std::string hex(std::uint8_t b) {
    static const char digits[] = "0123456789abcdef";
    return std::string("0x") + digits[b >> 4] + digits[b & 0xF];
}

// Names are texts of the string table, shared.
struct Traits {
    Value className;
    std::vector<Value> sealed;
    bool dynamic = false;
};
// Where a member read but not yet in its map was read, for an error about its key (the
// input is far below 2 GB), with a flag for a sealed member.
constexpr std::uint32_t kSealedMember = 1u << 31;

// What a read keeps while it runs: the reference tables and the members not yet in their
// maps. One thread's reads share them, so that reading a record takes its room from the read
// before rather than from the allocator; a read that made them unusually large gives that
// room back when it ends.
struct Tables {
    // Every non-empty text met, made into a value once: a reference to it shares that value
    // (a long text's block is counted, never copied).
    std::vector<Value> strings;
    std::vector<Value> objects;  // arrays, objects, byte arrays and dates, in order of appearance
    std::vector<Traits> traits;
    // The members of every object being read, innermost last: an object's members go into
    // its map at once when its last one is read, so the map is made to their number and never
    // grows on the way. Beside them, where each was read.
    std::vector<ValueMap::Entry> pending;
    std::vector<std::uint32_t> pendingAt;
    bool inUse = false;

    static constexpr std::size_t kKeptEntries = 4096;

    void finish() {
        pending.clear();
        pendingAt.clear();
        objects.clear();
        traits.clear();
        strings.clear();
        auto giveBack = [](auto& list) {
            if (list.capacity() > kKeptEntries) std::remove_reference_t<decltype(list)>().swap(list);
        };
        giveBack(strings);
        giveBack(objects);
        giveBack(traits);
        giveBack(pending);
        giveBack(pendingAt);
        inUse = false;
    }
};

class Reader {
public:
    Reader(std::span<const std::uint8_t> in, Tables& tables)
        : in_(in),
          strings_(tables.strings),
          objects_(tables.objects),
          traits_(tables.traits),
          pending_(tables.pending),
          pendingAt_(tables.pendingAt) {
        // Room for what a save record holds, so that the tables seldom grow while it is read.
        strings_.reserve(std::min<std::size_t>(in.size() / 8, 1024));
        pending_.reserve(std::min<std::size_t>(in.size() / 16, 512));
        pendingAt_.reserve(pending_.capacity());
        objects_.reserve(std::min<std::size_t>(in.size() / 32, 256));
    }

    Value readAll() {
        if (in_.size() > kMaxEncodedBytes) {
            fail("input of " + byteCount(in_.size()) + " is larger than the limit of " + byteCount(kMaxEncodedBytes),
                 0);
        }
        try {
            Value v;
            value(v);
            if (pos_ != in_.size()) fail(byteCount(in_.size() - pos_) + " left over after the value", pos_);
            return v;
        } catch (...) {
            releaseAll();
            throw;
        }
    }

private:
    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    std::size_t budget_ = kMaxDecodedBytes;
    // Objects, keys and values built so far, each bounded (Amf3Limits.h).
    DecodeCounts counts_;
    std::vector<Value>& strings_;
    std::vector<Value>& objects_;
    std::vector<Traits>& traits_;
    std::vector<ValueMap::Entry>& pending_;
    std::vector<std::uint32_t>& pendingAt_;

    // A refused file may already have built objects that refer to one another; shared
    // ownership cannot free such a cycle, so everything read is emptied before it is let go.
    void releaseAll() {
        pending_.clear();
        pendingAt_.clear();
        for (const Value& v : objects_) {
            if (ValueObject* o = v.asObject()) o->members.clear();
            if (ValueArray* a = v.asArray()) {
                a->dense.clear();
                a->associative.clear();
            }
        }
        objects_.clear();
    }

    [[noreturn, gnu::noinline, gnu::cold]] static void fail(const std::string& what, std::size_t at) {
        throw Amf3Error(what, at);
    }
    [[noreturn, gnu::noinline, gnu::cold]] static void endsInside(const char* inside, std::size_t at) {
        fail(std::string("input ends inside ") + inside, at);
    }
    [[noreturn, gnu::noinline, gnu::cold]] static void endsBeforeValue(std::size_t at) {
        fail("input ends where a value should start", at);
    }
    [[noreturn, gnu::noinline, gnu::cold]] static void overBudget(std::size_t at) {
        fail("decoded value grows past the limit of " + byteCount(kMaxDecodedBytes), at);
    }

    std::size_t left() const { return in_.size() - pos_; }

    void charge(std::size_t bytes, std::size_t at) {
        if (bytes > budget_) [[unlikely]]
            overBudget(at);
        budget_ -= bytes;
    }

    std::uint8_t byte(const char* inside) {
        if (pos_ >= in_.size()) [[unlikely]]
            endsInside(inside, pos_);
        return in_[pos_++];
    }

    std::uint32_t u29(const char* inside) {
        // Most are one byte: a small length, a reference, a short integer.
        if (pos_ < in_.size() && in_[pos_] < 0x80) [[likely]]
            return in_[pos_++];
        std::uint32_t v = 0;
        for (int i = 0; i < 3; ++i) {
            std::uint8_t b = byte(inside);
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80)) return v;
        }
        return (v << 8) | byte(inside);
    }

    double dbl(const char* inside) {
        if (left() < 8) [[unlikely]]
            endsInside(inside, pos_);
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = (bits << 8) | in_[pos_++];
        return std::bit_cast<double>(bits);
    }

    // A length that follows a U29 header must fit in what is left.
    void needBytes(std::uint32_t count, const char* what, std::size_t at) {
        if (count > left()) [[unlikely]]
            runsPast(count, what, at);
    }
    [[noreturn, gnu::noinline, gnu::cold]] void runsPast(std::uint32_t count, const char* what, std::size_t at) const {
        fail(std::string(what) + " of " + byteCount(count) + " runs past the end (" + std::to_string(left()) + " left)",
             at);
    }

    // Every entry takes at least one byte, so a count larger than what is left cannot be real;
    // checking it here keeps a forged count from costing anything.
    void needEntries(std::uint32_t count, const char* what, std::size_t at) {
        if (count > left()) [[unlikely]]
            tooManyEntries(count, what, at);
    }
    [[noreturn, gnu::noinline, gnu::cold]] void tooManyEntries(std::uint32_t count, const char* what,
                                                               std::size_t at) const {
        fail(std::string(what) + " of " + std::to_string(count) + " entries is longer than the " + byteCount(left()) +
                 " left",
             at);
    }

    // A text as the table keeps it, valid until the next text is read: a key, a text value or a
    // name copies the value from the table, which shares the text rather than copying it.
    const Value& text() {
        const std::size_t at = pos_;
        std::uint32_t header = u29("a text header");
        if (!(header & 1)) {
            std::uint32_t index = header >> 1;
            if (index >= strings_.size()) [[unlikely]]
                outsideTable("string", index, strings_.size(), at);
            const Value& tabled = strings_[index];
            charge(tabled.textView().size(), at);
            return tabled;
        }
        std::uint32_t length = header >> 1;
        needBytes(length, "text", at);
        charge(length, at);
        std::string_view s(reinterpret_cast<const char*>(in_.data() + pos_), length);
        pos_ += length;
        if (s.empty()) return kEmptyText;  // the empty text is never a reference
        return strings_.emplace_back(s);
    }

    // The header of a value that lives in the object table: either a reference to an entry
    // already read (put into `ref`) or the inline bits without the flag.
    bool reference(std::uint32_t header, std::size_t at, Value& ref) {
        if (header & 1) return false;
        std::uint32_t index = header >> 1;
        if (index >= objects_.size()) [[unlikely]]
            outsideTable("object", index, objects_.size(), at);
        ref = objects_[index];
        return true;
    }

    [[noreturn, gnu::noinline, gnu::cold]] static void outsideTable(const char* table, std::uint32_t index,
                                                                    std::size_t size, std::size_t at) {
        fail(std::string(table) + " reference " + std::to_string(index) + " outside the table of " +
                 std::to_string(size),
             at);
    }

    void enter(std::size_t at) {
        if (++depth_ > kMaxDepth) [[unlikely]]
            tooDeep(at);
    }
    [[noreturn, gnu::noinline, gnu::cold]] static void tooDeep(std::size_t at) {
        fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels", at);
    }

    // Each value is read into the place that keeps it (an undefined value: a list's entry, a
    // pending member), so that no value is built once and then moved. A container is put into
    // its place before its content is read: reading the content may move the place (the
    // pending list grows), so `out` is not touched again after that.
    //
    // Most of a record's values are small integers and Booleans (its lists, its counters and
    // flags): they are read here with the same checks, without the call that reads the rest.
    void value(Value& out) {
        if (pos_ < in_.size()) [[likely]] {
            const std::uint8_t marker = in_[pos_];
            if (marker == kInteger && pos_ + 1 < in_.size() && in_[pos_ + 1] < 0x80) {
                counted(pos_);
                new (&out) Value(static_cast<std::int32_t>(in_[pos_ + 1]));
                pos_ += 2;
                return;
            }
            if (marker == kTrue || marker == kFalse) {
                counted(pos_);
                new (&out) Value(marker == kTrue);
                pos_ += 1;
                return;
            }
        }
        anyValue(out);
    }

    // What every value costs, counted where it starts.
    void counted(std::size_t at) {
        charge(kEntryCost, at);
        counts_.value(at);
    }

    [[gnu::noinline]] void anyValue(Value& out) {
        const std::size_t at = pos_;
        if (pos_ >= in_.size()) [[unlikely]]
            endsBeforeValue(pos_);
        const std::uint8_t marker = in_[pos_++];
        counted(at);
        switch (marker) {
            case kUndefined:
                return;
            case kNull:
                new (&out) Value(nullptr);
                return;
            case kFalse:
                new (&out) Value(false);
                return;
            case kTrue:
                new (&out) Value(true);
                return;
            case kInteger: {
                std::uint32_t u = u29("an integer");
                // Sign-extend the 29-bit value.
                std::int32_t i =
                    (u & 0x10000000) ? static_cast<std::int32_t>(u) - (1 << 29) : static_cast<std::int32_t>(u);
                new (&out) Value(i);
                return;
            }
            case kDouble:
                new (&out) Value(dbl("a double"));
                return;
            case kString:
                new (&out) Value(text());
                return;
            case kDate:
                return date(out);
            case kArray:
                return array(out);
            case kObject:
                return object(out);
            case kByteArray:
                return bytes(out);
            default:
                break;
        }
        unknownMarker(marker, at);
    }

    [[noreturn, gnu::noinline, gnu::cold]] static void unknownMarker(std::uint8_t marker, std::size_t at) {
        if (const char* name = unsupportedName(marker)) {
            fail(std::string("unsupported marker ") + hex(marker) + " (" + name + ")", at);
        }
        fail("unknown marker " + hex(marker), at);
    }

    [[gnu::noinline]] void date(Value& out) {
        const std::size_t at = pos_;  // errors point at the header
        if (reference(u29("a date header"), at, out)) return;
        counts_.object(at);
        out = Value::date(dbl("a date"));
        objects_.push_back(out);
    }

    [[gnu::noinline]] void bytes(Value& out) {
        const std::size_t at = pos_;  // errors point at the header
        std::uint32_t header = u29("a byte array header");
        if (reference(header, at, out)) return;
        std::uint32_t length = header >> 1;
        needBytes(length, "byte array", at);
        charge(length, at);
        counts_.object(at);
        out = Value::bytes(ByteArray(in_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                     in_.begin() + static_cast<std::ptrdiff_t>(pos_ + length)));
        pos_ += length;
        objects_.push_back(out);
    }

    // A member onto the pending list, its value to be read into the place returned.
    [[gnu::always_inline]] Value& pend(const Value& key, std::size_t at, std::uint32_t sealed) {
        pendingAt_.push_back(static_cast<std::uint32_t>(at) | sealed);
        return pending_.emplace_back(MapKey(key), Value()).value;
    }

    // Keyed members until the empty key, onto the pending list.
    void members() {
        for (;;) {
            const std::size_t at = pos_;
            const Value& key = text();
            if (key.textView().empty()) return;
            counts_.key(at);
            charge(kEntryCost, at);
            value(pend(key, at, 0));
        }
    }

    // The members pending from `first` on go into the map, which is made to hold them all.
    // No writer the game knows repeats a key; keeping one of the two would silently drop the
    // other, so a repeat is refused, found by the one lookup that puts each key in.
    void settle(ValueMap& into, std::size_t first) {
        const std::span<ValueMap::Entry> read(pending_.data() + first, pending_.size() - first);
        const std::size_t in = into.fill(read);
        if (in != read.size()) repeatedKey(read[in].key, pendingAt_[first + in]);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(first), pending_.end());
        pendingAt_.resize(first);
    }
    [[noreturn, gnu::noinline, gnu::cold]] static void repeatedKey(std::string_view key, std::uint32_t at) {
        fail(std::string(at & kSealedMember ? "sealed member" : "key") + " \"" + std::string(key) + "\" appears twice",
             at & ~kSealedMember);
    }

    [[gnu::noinline]] void array(Value& out) {
        const std::size_t at = pos_;  // errors point at the header
        std::uint32_t header = u29("an array header");
        if (reference(header, at, out)) return;
        std::uint32_t count = header >> 1;
        needEntries(count, "array", at);
        enter(at);
        counts_.object(at);
        out = Value::array();
        objects_.push_back(out);  // before the content, which may refer back to it
        ValueArray& a = *out.asArray();
        const std::size_t first = pending_.size();
        members();
        if (pending_.size() != first) settle(a.associative, first);
        // The count is already known to fit in the input; the budget bounds it further.
        a.dense.reserve(std::min({std::size_t{count}, budget_ / kEntryCost, counts_.valuesLeft()}));
        for (std::uint32_t i = 0; i < count; ++i) value(a.dense.emplace_back());
        --depth_;
    }

    // The index of the object's traits in the table, read inline or found by reference.
    std::size_t traits(std::uint32_t header, std::size_t at) {
        if (!(header & kInlineTraits)) {
            std::uint32_t index = header >> 2;
            if (index >= traits_.size()) [[unlikely]]
                outsideTable("traits", index, traits_.size(), at);
            return index;
        }
        Traits t;
        t.className = text();
        if (header & kExternalizable) {
            fail("externalizable class \"" + std::string(t.className.textView()) +
                     "\" cannot be read: its content has no AMF 3 form",
                 at);
        }
        t.dynamic = (header & kDynamic) != 0;
        std::uint32_t sealedCount = header >> 4;
        needEntries(sealedCount, "sealed member list", at);
        for (std::uint32_t i = 0; i < sealedCount; ++i) {
            const std::size_t nameAt = pos_;
            counts_.key(nameAt);
            const Value& name = text();
            // An unnamed member could not be written back as a key of the object.
            if (name.textView().empty()) fail("sealed member without a name", nameAt);
            t.sealed.push_back(name);
        }
        traits_.push_back(std::move(t));
        return traits_.size() - 1;
    }

    [[gnu::noinline]] void object(Value& out) {
        const std::size_t at = pos_;  // errors point at the header
        std::uint32_t header = u29("an object header");
        if (reference(header, at, out)) return;
        // By index: reading the members may add traits and move the table.
        const std::size_t t = traits(header, at);
        enter(at);
        counts_.object(at);
        const std::string_view className = traits_[t].className.textView();
        charge(className.size(), at);
        out = Value::object(std::string(className));
        objects_.push_back(out);
        ValueMap& m = out.asObject()->members;
        const std::size_t first = pending_.size();
        for (std::size_t i = 0; i < traits_[t].sealed.size(); ++i) {
            // Each object holds its own copy of the member names its traits share.
            const std::size_t memberAt = pos_;
            counts_.key(memberAt);
            charge(kEntryCost + traits_[t].sealed[i].textView().size(), memberAt);
            value(pend(traits_[t].sealed[i], memberAt, kSealedMember));
        }
        if (traits_[t].dynamic) members();
        settle(m, first);
        --depth_;
    }
};

}  // namespace

Value decode(std::span<const std::uint8_t> bytes) {
    thread_local Tables kept;
    Tables own;
    Tables& tables = kept.inUse ? own : kept;
    tables.inUse = true;
    struct Finish {
        Tables& tables;
        ~Finish() { tables.finish(); }
    } finish{tables};
    return Reader(bytes, tables).readAll();
}

}  // namespace qm::amf3
