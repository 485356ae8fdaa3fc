#pragma once
// One dynamic value as the game's save records, level state records and band files hold it.
// Texts, numbers and Booleans are values; arrays, objects and byte arrays are shared by reference,
// so a list kept in a root field and in the save record is one list, and a change made through
// either handle reaches the next write of the record.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qm {

class ValueArray;
class ValueObject;
using ByteArray = std::vector<std::uint8_t>;

class Value {
public:
    enum class Kind : std::uint8_t { Undefined, Null, Boolean, Int, Number, Text, Array, Object, ByteArray, Date };

    Value() = default;  // undefined: what a missing key or index reads as
    Value(std::nullptr_t) : data_(Null{}) {}
    Value(bool b) : data_(b) {}
    Value(std::int32_t i) : data_(i) {}
    Value(double d) : data_(d) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(std::string_view s) : data_(std::string(s)) {}
    // Any other pointer would silently become a Boolean.
    template <class T>
    Value(T*) = delete;

    static Value undefined() { return {}; }
    static Value null() { return Value(nullptr); }
    static Value boolean(bool b) { return Value(b); }
    static Value integer(std::int32_t i) { return Value(i); }
    static Value number(double d) { return Value(d); }
    static Value text(std::string s) { return Value(std::move(s)); }
    static Value date(double msSinceEpoch);
    static Value object(std::string className = {});
    static Value array();
    static Value array(std::initializer_list<Value> dense);
    static Value bytes(ByteArray content = {});

    Kind kind() const { return static_cast<Kind>(data_.index()); }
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
    std::string_view textView() const;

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
    struct Null {};
    struct Date {
        double ms;
    };
    friend class ValueDumper;
    friend class ValueComparer;

    std::variant<std::monostate, Null, bool, std::int32_t, double, std::string, std::shared_ptr<ValueArray>,
                 std::shared_ptr<ValueObject>, std::shared_ptr<ByteArray>, Date>
        data_;

    const void* identity() const;
};

}  // namespace qm

#include "platform/values/ValueMap.h"
