#pragma once
// A read-only JSON tree over a text, made in one pass for the art manifests: every value is a
// node in one array, strings without escapes and the spelling of numbers are views into the
// text, so reading a manifest allocates a few arrays instead of a string and a map per value.
// The text must outlive the tree.
//
//   JsonTree tree(text);               // JsonSyntaxError when the text is not one JSON value
//   JsonValue root = tree.root();
//   if (auto v = root.find("module")) ... v->text() ...
//   for (auto [key, value] : root.members()) ...
//
// Beyond plain JSON it refuses an object that gives one key twice (a manifest where one of the
// two would silently win), numbers beyond a double's range, and nesting deeper than kMaxDepth.
// A tree made with JsonKeys::LastCounts takes a key given twice as the common JSON readers do:
// the last one counts.
#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

class JsonSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonTree;

// The length in bytes of the UTF-8 character at text[at], checked as a string's raw text is
// (overlong forms, surrogates and values beyond U+10FFFF refused, and a character must leave
// room for the string's closing quote): 0 when it is not one.
std::size_t jsonUtf8Length(std::string_view text, std::size_t at);

enum class JsonKeys { Unique, LastCounts };

class JsonValue {
public:
    enum class Type : std::uint8_t { Null, Boolean, Integer, Real, String, Array, Object };

    JsonValue(const JsonTree& tree, std::uint32_t index) : tree_(&tree), index_(index) {}

    Type type() const;
    bool isNull() const { return type() == Type::Null; }
    bool isBoolean() const { return type() == Type::Boolean; }
    bool isNumber() const { return type() == Type::Integer || type() == Type::Real; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    bool boolean() const;
    // A string's content (escapes decoded).
    std::string_view text() const;
    double number() const;
    // An integer, clamped into 64 bits (a huge one reads as the nearest end of the range).
    std::int64_t integer() const;
    // The value as the file spells it (for messages): a number's or literal's token, a string
    // in quotes, "a list" or "an object" for containers.
    std::string spelling() const;

    // Arrays and objects: the number of elements or members.
    std::size_t size() const;
    JsonValue operator[](std::size_t i) const;
    // Objects: the member's value (the last given, where a key may repeat), or nothing.
    std::optional<JsonValue> find(std::string_view key) const;
    std::string_view key(std::size_t i) const;
    std::vector<std::pair<std::string_view, JsonValue>> members() const;

private:
    const JsonTree* tree_;
    std::uint32_t index_;
};

class JsonTree {
public:
    static constexpr int kMaxDepth = 256;

    explicit JsonTree(std::string_view text, JsonKeys keys = JsonKeys::Unique);
    // The one value at text[from, to) of a longer text, as deep in it as `depth` says: errors
    // give their line and column in the whole text, and nesting counts from that depth.
    JsonTree(std::string_view text, std::size_t from, std::size_t to, int depth, JsonKeys keys = JsonKeys::Unique);
    JsonValue root() const { return JsonValue(*this, 0); }

private:
    friend class JsonValue;
    friend class JsonTreeParser;

    struct Node {
        JsonValue::Type type = JsonValue::Type::Null;
        bool flag = false;         // a Boolean's value
        std::string_view token{};  // a string's content, a number's or literal's spelling
        double real = 0;
        std::int64_t whole = 0;
        std::uint32_t first = 0;  // containers: the first child in children_
        std::uint32_t count = 0;
    };

    std::vector<Node> nodes_;
    std::vector<std::uint32_t> children_;  // node indices, a container's children side by side
    std::vector<std::string_view> keys_;   // a key for each entry of children_ ("" in arrays)
    std::deque<std::string> decoded_;      // strings whose escapes had to be decoded
};

}  // namespace qm
