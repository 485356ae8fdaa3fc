/*
 * Reads a JSON text into flat lists: one node a value, with the children and keys of each
 * container side by side. JsonTreeParser goes through the text once with a single position, and a
 * JsonValue is then just an index into the finished tree. Strings and keys are views into the
 * text, which must outlive the tree, except those with escapes, whose decoded form the tree holds.
 * Syntax errors take their line and column from that position, so some steps move it back before
 * failing.
 */
#include "platform/symbols/JsonTree.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/symbols/JsonCursor.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qm {

// Returns the character's length in bytes, or 0 if it is malformed or cut off; `at` must lie
// inside the text. For C3 A9 the lead gives 3, the next byte makes it (3 << 6) | 0x29 = 0xE9, and
// the result is 2.
std::size_t jsonUtf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t more = 0;
    unsigned cp = 0;
    // C0 and C1 could only start overlong forms, so the range begins at C2 and two-byte characters
    // need no check at the end.
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    if (at + more >= text.size()) return 0;
    for (std::size_t i = 1; i <= more; ++i) {
        const unsigned char c = byte(at + i);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Refuses overlong forms, surrogates and values past U+10FFFF. ED A0 80, for instance, is well
    // formed byte by byte but decodes to 0xD800.
    if ((more == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;
    return more + 1;
}

// value, array and object call one another and hand back node indices, not references, because
// nodes_ may reallocate while children are added. All levels share pending_ as a stack.
class JsonTreeParser {
public:
    JsonTreeParser(JsonTree& tree, std::string_view text, JsonKeys keys)
        : tree_(tree), text_(text), uniqueKeys_(keys == JsonKeys::Unique) {}

    // The value at `from` to the end of the text, nested `depth` deep.
    void parse(std::size_t from = 0, int depth = 0) {
        pos_ = from;
        skipSpace();
        value(depth);
        skipSpace();
        if (pos_ != text_.size()) fail("more text after the value");
    }

private:
    using Type = JsonValue::Type;

    // The position is worked out only on failure, so parsing keeps no line count. Columns count
    // bytes: a two-byte character moves the column by two.
    [[noreturn]] void fail(const std::string& what) const {
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw JsonSyntaxError("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what);
    }

    bool atEnd() const { return pos_ >= text_.size(); }
    // The '\0' at the end equals no character the callers look for, so they fall into their error
    // branches without testing for the end first.
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }

    void skipSpace() {
        while (!atEnd()) {
            const char c = text_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++pos_;
        }
    }

    void expect(char c, const char* what) {
        skipSpace();
        if (peek() != c) fail(std::string("expected ") + what);
        ++pos_;
    }

    // Nodes refer to each other by 32-bit index, so the count must stay within that range.
    std::uint32_t newNode(Type type) {
        if (tree_.nodes_.size() >= std::numeric_limits<std::uint32_t>::max()) fail("too many values");
        tree_.nodes_.push_back({});
        tree_.nodes_.back().type = type;
        return static_cast<std::uint32_t>(tree_.nodes_.size() - 1);
    }

    std::uint32_t value(int depth) {
        skipSpace();
        if (atEnd()) fail("expected a value, found the end of the text");
        const char c = text_[pos_];
        if (c == '{' || c == '[') {
            // Bounds the recursion, and with it the call stack. Only containers are counted: a
            // plain value inside the deepest allowed list still parses.
            if (depth >= JsonTree::kMaxDepth) fail("values nested too deeply");
            return c == '{' ? object(depth) : array(depth);
        }
        if (c == '"') {
            const std::uint32_t n = newNode(Type::String);
            const std::string_view s = string();
            tree_.nodes_[n].token = s;
            return n;
        }
        if (c == '-' || (c >= '0' && c <= '9')) return number();
        if (literal("true")) return boolean(true, "true");
        if (literal("false")) return boolean(false, "false");
        if (literal("null")) {
            const std::uint32_t n = newNode(Type::Null);
            tree_.nodes_[n].token = "null";
            return n;
        }
        fail("expected a value");
    }

    // Needs pos_ within the text, since substr throws beyond it. What follows the word is left to
    // the caller: in "truex" the x fails as unexpected text after the value.
    bool literal(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    std::uint32_t boolean(bool v, std::string_view spelling) {
        const std::uint32_t n = newNode(Type::Boolean);
        tree_.nodes_[n].flag = v;
        tree_.nodes_[n].token = spelling;
        return n;
    }

    // A container's children wait on pending_ until it closes, then move side by side into
    // the tree (nested containers have moved theirs by then).
    void close(std::uint32_t node, std::size_t start) {
        // For [1,[2,3]] the inner list closes first and puts 2 and 3 at children_ 0 and 1; the
        // outer one then gets first = 2, count = 2 for the 1 and the inner list. Cutting pending_
        // back to start leaves the enclosing container's waiting children untouched.
        auto& t = tree_;
        t.nodes_[node].first = static_cast<std::uint32_t>(t.children_.size());
        t.nodes_[node].count = static_cast<std::uint32_t>(pending_.size() - start);
        for (std::size_t i = start; i < pending_.size(); ++i) {
            t.keys_.push_back(pending_[i].first);
            t.children_.push_back(pending_[i].second);
        }
        pending_.resize(start);
    }

    std::uint32_t array(int depth) {
        const std::uint32_t n = newNode(Type::Array);
        ++pos_;
        const std::size_t start = pending_.size();
        skipSpace();
        if (peek() == ']') {
            ++pos_;
        } else {
            for (;;) {
                // A value is required after each comma, so [1,] fails here.
                const std::uint32_t child = value(depth + 1);
                // The empty key keeps keys_ and children_ the same length, so one offset serves
                // both.
                pending_.emplace_back(std::string_view{}, child);
                skipSpace();
                if (peek() == ',') {
                    ++pos_;
                    continue;
                }
                if (peek() == ']') {
                    ++pos_;
                    break;
                }
                fail("expected ',' or ']' in a list");
            }
        }
        close(n, start);
        return n;
    }

    std::uint32_t object(int depth) {
        const std::uint32_t n = newNode(Type::Object);
        ++pos_;
        const std::size_t start = pending_.size();
        skipSpace();
        if (peek() == '}') {
            ++pos_;
        } else {
            for (;;) {
                skipSpace();
                if (peek() != '"') fail("expected a key in quotes");
                const std::size_t keyAt = pos_;
                const std::string_view key = string();
                for (std::size_t i = start; uniqueKeys_ && i < pending_.size(); ++i) {
                    if (pending_[i].first == key) {
                        // Points the error at the repeated key, not past it.
                        pos_ = keyAt;
                        fail("the key \"" + std::string(key) + "\" is given twice");
                    }
                }
                expect(':', "':' after a key");
                const std::uint32_t child = value(depth + 1);
                pending_.emplace_back(key, child);
                skipSpace();
                if (peek() == ',') {
                    ++pos_;
                    continue;
                }
                if (peek() == '}') {
                    ++pos_;
                    break;
                }
                fail("expected ',' or '}' in an object");
            }
        }
        close(n, start);
        return n;
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    // Walks JSON's number grammar by hand, so from_chars only sees well-formed tokens. After a
    // leading 0 no digit is taken: 01 reads as 0 and the 1 is then unexpected text.
    std::uint32_t number() {
        const std::size_t from = pos_;
        bool whole = true;
        if (peek() == '-') ++pos_;
        if (peek() == '0') {
            ++pos_;
        } else if (digit(peek())) {
            while (digit(peek())) ++pos_;
        } else {
            fail("expected a digit");
        }
        if (peek() == '.') {
            whole = false;
            ++pos_;
            if (!digit(peek())) fail("expected a digit after '.'");
            while (digit(peek())) ++pos_;
        }
        if (peek() == 'e' || peek() == 'E') {
            whole = false;
            ++pos_;
            if (peek() == '+' || peek() == '-') ++pos_;
            if (!digit(peek())) fail("expected a digit in the exponent");
            while (digit(peek())) ++pos_;
        }
        const std::string_view token = text_.substr(from, pos_ - from);
        const std::uint32_t n = newNode(whole ? Type::Integer : Type::Real);
        // This reference holds because no node is added while it is in use.
        JsonTree::Node& node = tree_.nodes_[n];
        node.token = token;
        const char* first = token.data();
        const char* last = token.data() + token.size();
        if (whole) {
            // from_chars leaves its target alone when out of range, so the value is clamped here:
            // 99999999999999999999 gives the largest 64-bit integer, and real follows the clamped
            // value. The token keeps the digits as written.
            auto [end, ec] = std::from_chars(first, last, node.whole);
            if (ec == std::errc::result_out_of_range)
                node.whole = token[0] == '-' ? std::numeric_limits<std::int64_t>::min()
                                             : std::numeric_limits<std::int64_t>::max();
            node.real = static_cast<double>(node.whole);
            (void)end;
        } else {
            auto [end, ec] = std::from_chars(first, last, node.real);
            if (ec == std::errc::result_out_of_range) {
                // Underflow reads as the nearest double; overflow has no double to read as.
                const std::string copy(token);
                // from_chars reports overflow and underflow alike; strtod tells them apart, with
                // 1e-400 giving 0 and 1e400 infinity. It needs a terminated string, hence the
                // copy.
                node.real = std::strtod(copy.c_str(), nullptr);
                if (!std::isfinite(node.real)) {
                    pos_ = from;
                    fail("the number " + copy + " is too large");
                }
            }
            (void)end;
        }
        return n;
    }

    // The length is checked once for all four digits. On a bad digit pos_ is already past it, so
    // the error column is one further on.
    unsigned hex4() {
        if (pos_ + 4 > text_.size()) fail("expected four hex digits after \\u");
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<unsigned>(c - 'A' + 10);
            else
                fail("expected four hex digits after \\u");
        }
        return v;
    }

    // Expects a code point that is no surrogate and at most 0x10FFFF, which string() ensures. 0xE9
    // becomes 0xC0 | 3 and 0x80 | 0x29, that is C3 A9.
    static void appendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    void utf8Character() {
        const std::size_t length = jsonUtf8Length(text_, pos_);
        if (length == 0) fail("invalid UTF-8 in a string");
        pos_ += length;
    }

    // The first byte at or after `p` that is not plain ASCII in a string (the end of the text
    // when all are). Plain ASCII is most of every manifest; where the processor has SSE2 (every
    // x86-64 has) it is passed sixteen bytes a step.
    std::size_t pastPlain(std::size_t p) const {
#if defined(__SSE2__)
        // These compares must stop at the same bytes as kPlainInString, or a string would read
        // differently depending on where it falls in a block. Both pass 0x7F.
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        const __m128i space = _mm_set1_epi8(0x20);
        // p must not exceed the size, or the unsigned subtraction would wrap. The last bytes,
        // fewer than sixteen, go through the table loop below.
        for (; text_.size() - p >= 16; p += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text_.data() + p));
            // Signed, the bytes from 0x80 up are below the space too: they start UTF-8.
            const __m128i stops =
                _mm_or_si128(_mm_cmplt_epi8(bytes, space),
                             _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)));
            // Bit i of the mask stands for byte i, so the lowest set bit is the first stop: a mask
            // of 100100 in binary gives p + 2. The test also keeps zero away from __builtin_ctz,
            // which is undefined for it.
            if (const int mask = _mm_movemask_epi8(stops))
                return p + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        }
#endif
        while (p < text_.size() && kPlainInString[static_cast<unsigned char>(text_[p])]) ++p;
        return p;
    }

    // The string at pos_ (its opening quote); a view into the text unless it had escapes.
    std::string_view string() {
        ++pos_;
        const std::size_t from = pos_;
        // Stays null until the first escape, so a string without one is never copied. copiedTo
        // marks where the text not yet copied begins: for a\nb, "a" is appended at the backslash
        // and "b" at the closing quote.
        std::string* decoded = nullptr;
        std::size_t copiedTo = from;
        for (;;) {
            pos_ = pastPlain(pos_);
            if (atEnd()) fail("a string is not closed");
            const char c = text_[pos_];
            if (c == '"') break;
            if (static_cast<unsigned char>(c) < 0x20) fail("a control character inside a string");
            if (c != '\\') {
                utf8Character();
                continue;
            }
            // The returned view points into this element, so decoded_ must not move its elements
            // as it grows.
            if (!decoded) decoded = &tree_.decoded_.emplace_back();
            decoded->append(text_.substr(copiedTo, pos_ - copiedTo));
            ++pos_;
            if (atEnd()) fail("a string is not closed");
            const char e = text_[pos_++];
            switch (e) {
                case '"':
                    *decoded += '"';
                    break;
                case '\\':
                    *decoded += '\\';
                    break;
                case '/':
                    *decoded += '/';
                    break;
                case 'b':
                    *decoded += '\b';
                    break;
                case 'f':
                    *decoded += '\f';
                    break;
                case 'n':
                    *decoded += '\n';
                    break;
                case 'r':
                    *decoded += '\r';
                    break;
                case 't':
                    *decoded += '\t';
                    break;
                case 'u': {
                    unsigned cp = hex4();
                    // A low surrogate is valid only as the second half of a pair, which the branch
                    // below consumes whole.
                    if (cp >= 0xDC00 && cp <= 0xDFFF) fail("a lone low surrogate in \\u");
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (text_.substr(pos_, 2) != "\\u") fail("a high surrogate without its low one");
                        pos_ += 2;
                        const unsigned low = hex4();
                        if (low < 0xDC00 || low > 0xDFFF) fail("a high surrogate without its low one");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    appendUtf8(*decoded, cp);
                    break;
                }
                default:
                    // Steps back onto the escape letter, so that the error points at it.
                    --pos_;
                    fail("an unknown escape in a string");
            }
            copiedTo = pos_;
        }
        const std::size_t to = pos_;
        ++pos_;
        if (!decoded) return text_.substr(from, to - from);
        decoded->append(text_.substr(copiedTo, to - copiedTo));
        return *decoded;
    }

    JsonTree& tree_;
    std::string_view text_;
    std::size_t pos_ = 0;
    bool uniqueKeys_;
    std::vector<std::pair<std::string_view, std::uint32_t>> pending_;
};

JsonTree::JsonTree(std::string_view text, JsonKeys keys) : JsonTree(text, 0, text.size(), 0, keys) {}

// Reads one value out of a larger text; depth is the nesting already around it, so the limit holds
// for the document as a whole. Only white space may surround the value within the span.
JsonTree::JsonTree(std::string_view text, std::size_t from, std::size_t to, int depth, JsonKeys keys) {
    if (from > to || to > text.size()) throw std::out_of_range("JSON span outside its text");
    // The art manifests hold a value every 11 to 14 bytes. Room for one every 8 is made at
    // once: the lists then never move while the tree is made, and the part left unused is
    // never touched, so it costs the process no pages.
    const std::size_t values = (to - from) / 8 + 1;
    nodes_.reserve(values);
    children_.reserve(values);
    keys_.reserve(values);
    // The text ends where the span does; positions still count from the text's start.
    JsonTreeParser(*this, text.substr(0, to), keys).parse(from, depth);
}

JsonValue::Type JsonValue::type() const {
    return tree_->nodes_[index_].type;
}
bool JsonValue::boolean() const {
    return tree_->nodes_[index_].flag;
}
std::string_view JsonValue::text() const {
    return tree_->nodes_[index_].token;
}
// Filled for whole and real numbers alike. None of these accessors checks the type, so the caller
// has to ask type() first.
double JsonValue::number() const {
    return tree_->nodes_[index_].real;
}
// The parser sets this for whole numbers only; for 1.0 or 1e3, which are Real, use number().
std::int64_t JsonValue::integer() const {
    return tree_->nodes_[index_].whole;
}

// A string's decoded text is quoted without being escaped again. Numbers show their digits as
// written, even where the stored integer was clamped.
std::string JsonValue::spelling() const {
    switch (type()) {
        case Type::String:
            return "\"" + std::string(text()) + "\"";
        case Type::Array:
            return "a list";
        case Type::Object:
            return "an object";
        default:
            return std::string(text());
    }
}

// Anything but a list or an object has size 0, so indexing it throws for any i.
std::size_t JsonValue::size() const {
    const auto& node = tree_->nodes_[index_];
    return node.type == Type::Array || node.type == Type::Object ? node.count : 0;
}

JsonValue JsonValue::operator[](std::size_t i) const {
    const auto& node = tree_->nodes_[index_];
    if (i >= size()) throw std::out_of_range("JSON index out of range");
    return JsonValue(*tree_, tree_->children_[node.first + i]);
}

// Gives an empty view for an element of a list.
std::string_view JsonValue::key(std::size_t i) const {
    const auto& node = tree_->nodes_[index_];
    if (i >= size()) throw std::out_of_range("JSON index out of range");
    return tree_->keys_[node.first + i];
}

std::optional<JsonValue> JsonValue::find(std::string_view key) const {
    const auto& node = tree_->nodes_[index_];
    if (node.type != Type::Object) return std::nullopt;
    // Searches from the back, so with repeated keys allowed the last one wins: {"a":1,"a":2} finds
    // 2. Testing before the decrement keeps the unsigned index from wrapping, also when the object
    // is empty.
    for (std::uint32_t i = node.count; i-- > 0;)
        if (tree_->keys_[node.first + i] == key) return JsonValue(*tree_, tree_->children_[node.first + i]);
    return std::nullopt;
}

// Keeps the order of the text and lists repeated keys each time they occur, unlike find. Anything
// but an object gives an empty list.
std::vector<std::pair<std::string_view, JsonValue>> JsonValue::members() const {
    std::vector<std::pair<std::string_view, JsonValue>> out;
    const auto& node = tree_->nodes_[index_];
    if (node.type != Type::Object) return out;
    out.reserve(node.count);
    for (std::uint32_t i = 0; i < node.count; ++i)
        out.emplace_back(tree_->keys_[node.first + i], JsonValue(*tree_, tree_->children_[node.first + i]));
    return out;
}

}  // namespace qm
