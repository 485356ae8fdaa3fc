#pragma once
// One dynamic value as the game's save records, level state records and band files hold it.
// Texts, numbers and Booleans are values; arrays, objects and byte arrays are shared by reference,
// so a list kept in a root field and in the save record is one list, and a change made through
// either handle reaches the next write of the record.
//
// A value is 16 bytes: its kind, then a number, a Boolean, a text of up to 14 bytes held in
// place, or a pointer to a counted block (a longer text, which never changes once made, or a
// container). A record holds thousands of values and is read and written whole, so copying and
// moving one costs a few words and no allocation unless it holds a long text.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class ValueArray;
class ValueObject;
using ByteArray = std::vector<std::uint8_t>;

class Value {
public:
    enum class Kind : std::uint8_t { Undefined, Null, Boolean, Int, Number, Text, Array, Object, ByteArray, Date };

    Value() = default;  // undefined: what a missing key or index reads as
    Value(std::nullptr_t) { raw_[0] = static_cast<std::uint8_t>(Kind::Null); }
    Value(bool b) { put(Kind::Boolean, b); }
    Value(std::int32_t i) { put(Kind::Int, i); }
    Value(double d) { put(Kind::Number, d); }
    Value(const char* s) : Value(std::string_view(s)) {}
    Value(const std::string& s) : Value(std::string_view(s)) {}
    Value(std::string_view s) { setText(s); }

    Value(const Value& other) noexcept {
        std::memcpy(raw_, other.raw_, sizeof raw_);
        retain();
    }
    Value(Value&& other) noexcept {
        std::memcpy(raw_, other.raw_, sizeof raw_);
        other.raw_[0] = 0;
    }
    Value& operator=(const Value& other) noexcept {
        Value copy(other);
        swap(copy);
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        Value taken(std::move(other));
        swap(taken);
        return *this;
    }
    ~Value() {
        if (raw_[0] >= kFirstCounted) release();
    }
    void swap(Value& other) noexcept {
        alignas(8) std::uint8_t t[16];
        std::memcpy(t, raw_, sizeof raw_);
        std::memcpy(raw_, other.raw_, sizeof raw_);
        std::memcpy(other.raw_, t, sizeof raw_);
    }
    // Any other pointer would silently become a Boolean.
    template <class T>
    Value(T*) = delete;

    static Value undefined() { return {}; }
    static Value null() { return Value(nullptr); }
    static Value boolean(bool b) { return Value(b); }
    static Value integer(std::int32_t i) { return Value(i); }
    static Value number(double d) { return Value(d); }
    static Value text(std::string_view s) { return Value(s); }
    static Value date(double msSinceEpoch);
    static Value object(std::string className = {});
    static Value array();
    static Value array(std::initializer_list<Value> dense);
    static Value bytes(ByteArray content = {});

    Kind kind() const {
        return raw_[0] >= kFirstCounted ? static_cast<Kind>(raw_[0] - kCountedOffset) : static_cast<Kind>(raw_[0]);
    }
    bool isUndefined() const { return kind() == Kind::Undefined; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Boolean; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isNumeric() const { return isInt() || isNumber(); }
    bool isText() const { return kind() == Kind::Text; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }
    bool isBytes() const { return kind() == Kind::ByteArray; }
    bool isDate() const { return kind() == Kind::Date; }

    // Conversions as the game's runtime makes them when a value is stored into a typed field:
    // an int field cuts the fraction and wraps modulo 2^32 (NaN and infinities give 0), a text
    // field takes the runtime's text form of the value.
    std::int32_t asInt() const;
    std::uint32_t asUint() const;
    double asNumber() const;
    bool asBool() const;
    std::string asText() const;
    // The held text without a copy (valid while this value is unchanged); empty for non-texts.
    std::string_view textView() const {
        if (raw_[0] == static_cast<std::uint8_t>(Kind::Text)) return {reinterpret_cast<const char*>(raw_ + 2), raw_[1]};
        if (raw_[0] == counted(Kind::Text)) {
            const TextBlock* t = pointer<TextBlock>();
            return {t->chars(), t->size};
        }
        return {};
    }

    // Direct access to a container; nullptr when the value is not one.
    ValueArray* asArray() const;
    ValueObject* asObject() const;
    ByteArray* asBytes() const;

    // Keyed members: an object's members, or an array's associative part. A key that is
    // absent (or a value that has no members) reads as undefined.
    bool has(std::string_view key) const;
    Value get(std::string_view key) const;
    std::vector<std::string> keys() const;
    // Writing a member into a value that has none is a programming error: std::logic_error.
    void set(std::string_view key, Value v);
    bool erase(std::string_view key);

    // Dense part of an array. at() past the end (or on a non-array) reads as undefined;
    // size() is the dense length of an array and 0 for anything else.
    std::size_t size() const;
    Value at(std::size_t index) const;
    void push(Value v);
    // Stores at index, growing the array with undefined entries as the runtime does.
    void setAt(std::size_t index, Value v);

    // Deep comparison (kinds must match: int 1 is not number 1.0; NaN equals NaN so that a
    // value read back compares equal). Safe on shared and cyclic values.
    friend bool operator==(const Value& a, const Value& b);
    // Identity: both hold the same array, object or byte array.
    bool isSameObject(const Value& other) const;

    // Readable, deterministic one-line form for tests and the terminal view. A container that
    // occurs more than once is printed once with an anchor &n and referred to later as *n.
    std::string dump() const;

private:
    friend class ValueDumper;
    friend class ValueComparer;
    template <class T>
    friend struct ValueBox;

    // What a counted block starts with. A block is shared by every value that holds it and
    // freed with the last of them; counts change atomically, since a record read on a worker
    // thread is handed to the game's thread.
    struct Counted {
        std::atomic<std::uint32_t> refs{1};
    };
    // A text too long to be held in place: its bytes follow the block.
    struct TextBlock : Counted {
        std::uint32_t size = 0;
        const char* chars() const { return reinterpret_cast<const char*>(this + 1); }
        char* chars() { return reinterpret_cast<char*>(this + 1); }
    };

    // raw_[0] is the kind; kinds held in a counted block are stored past kFirstCounted (a long
    // text, an array, an object, a byte array), so that copying or dropping any other value
    // never looks further. An in-place text keeps its length in raw_[1] and its bytes from
    // raw_[2]; every other payload lives in the second word.
    static constexpr std::uint8_t kCountedOffset = 16;
    static constexpr std::uint8_t kFirstCounted = kCountedOffset;
    static constexpr std::size_t kInPlaceText = 14;
    static constexpr std::uint8_t counted(Kind k) {
        return static_cast<std::uint8_t>(static_cast<std::uint8_t>(k) + kCountedOffset);
    }

    alignas(8) std::uint8_t raw_[16]{};

    template <class T>
    void put(Kind k, T payload) {
        raw_[0] = static_cast<std::uint8_t>(k);
        std::memcpy(raw_ + 8, &payload, sizeof payload);
    }
    template <class T>
    T payload() const {
        T t;
        std::memcpy(&t, raw_ + 8, sizeof t);
        return t;
    }
    template <class T>
    T* pointer() const {
        return payload<T*>();
    }
    // Takes a block whose count already includes this value.
    void holdCounted(Kind k, Counted* block) {
        raw_[0] = counted(k);
        std::memcpy(raw_ + 8, &block, sizeof block);
    }
    void setText(std::string_view s);
    void retain() const {
        if (raw_[0] >= kFirstCounted) pointer<Counted>()->refs.fetch_add(1, std::memory_order_relaxed);
    }
    void release();

    const void* identity() const;
};

}  // namespace qm

#include "platform/values/ValueMap.h"
