#include "platform/symbols/ManifestOutline.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/display/NameSieve.h"
#include "platform/symbols/JsonCursor.h"
#include "platform/symbols/JsonTree.h"

namespace qm {

namespace {

// What the skimmer stops at: in a container outside strings (quotes and brackets), inside a
// string (its closing quote and escapes). One look-up a byte, for the bytes it passes over.
constexpr unsigned char kInContainer = 1;
constexpr unsigned char kInString = 2;
constexpr std::array<unsigned char, 256> kStops = [] {
    std::array<unsigned char, 256> stops{};
    for (unsigned char c : {'"', '{', '[', '}', ']'}) stops[c] |= kInContainer;
    for (unsigned char c : {'"', '\\'}) stops[c] |= kInString;
    return stops;
}();

bool stopsAt(char c, unsigned char where) {
    return (kStops[static_cast<unsigned char>(c)] & where) != 0;
}

// The first byte in [p, end) that stops the skimmer `where` it is, or `end`. Sixteen bytes a
// step where the processor has SSE2 (every x86-64 has): the names and texts of the art run
// for tens of bytes between one stop and the next.
template <unsigned char where>
inline const char* nextStop(const char* p, const char* end) {
#if defined(__SSE2__)
    // In a string the quote and the backslash stop; in a container the quote and the four
    // brackets, '[' and '{' alike and ']' and '}' alike once 0x20 is set.
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i opening = _mm_set1_epi8(where == kInString ? '\\' : '{');
    const __m128i closing = _mm_set1_epi8(where == kInString ? '\\' : '}');
    const __m128i fold = _mm_set1_epi8(where == kInString ? 0 : 0x20);
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i folded = _mm_or_si128(bytes, fold);
        const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_or_si128(_mm_cmpeq_epi8(folded, opening),
                                                                                     _mm_cmpeq_epi8(folded, closing)));
        if (const int mask = _mm_movemask_epi8(hits)) return p + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    while (p < end && !stopsAt(*p, where)) ++p;
    return p;
}

// Walks the text once. Every method answers false where the text is not what a plain
// manifest has there; the outline is then given up.
class Skimmer : JsonCursor {
public:
    explicit Skimmer(std::string_view text) : JsonCursor(text) {}

    bool manifest(ManifestOutline& out) {
        bool module = false, root = false, symbols = false;
        if (!eat('{')) return false;
        do {
            std::string_view key, value;
            if (!plain(key) || !eat(':')) return false;
            if (key == "module") {
                if (module || !plain(value) || value.empty()) return false;
                module = true;
                out.moduleName = value;
            } else if (key == "root") {
                if (root || !plain(value) || value.empty()) return false;
                root = true;
                out.rootClass = value;
            } else if (key == "symbols") {
                if (symbols || !list(out.symbols)) return false;
                symbols = true;
            } else {
                return false;
            }
        } while (eat(','));
        if (!eat('}')) return false;
        space();
        return p_ == t_.size() && module && symbols;
    }

private:
    bool list(std::vector<ManifestOutline::Symbol>& out) {
        if (!eat('[')) return false;
        if (eat(']')) return true;
        do {
            ManifestOutline::Symbol s;
            if (!symbol(s)) return false;
            out.push_back(std::move(s));
        } while (eat(','));
        return eat(']');
    }

    bool symbol(ManifestOutline::Symbol& s) {
        space();
        s.from = p_;
        if (!eat('{')) return false;
        bool kind = false;
        do {
            std::string_view key, value;
            if (!plain(key) || !eat(':')) return false;
            if (key == "class") {
                if (!s.className.empty() || !plain(value) || value.empty()) return false;
                s.className = value;
            } else if (key == "kind") {
                if (kind || !plain(value) || !kindOf(value, s.kind)) return false;
                kind = true;
            } else if (!skip()) {
                return false;
            }
        } while (eat(','));
        if (!eat('}')) return false;
        s.to = p_;
        return !s.className.empty();
    }

    static bool kindOf(std::string_view name, SymbolKind& kind) {
        const std::optional<SymbolKind> named = symbolKindNamed(name);
        if (named) kind = *named;
        return named.has_value();
    }

    // A string of printable ASCII without escapes, as every name of our art is.
    bool plain(std::string_view& out) {
        if (!eat('"')) return false;
        const char* const begin = t_.data();
        const char* const end = begin + t_.size();
        const char* const closing = pastPrintable(begin + p_, end);
        if (closing >= end || *closing != '"') return false;
        out = t_.substr(p_, static_cast<std::size_t>(closing - (begin + p_)));
        p_ = static_cast<std::size_t>(closing - begin) + 1;
        return true;
    }

    // The first byte in [p, end) that is not printable ASCII or is a quote or a backslash, or
    // `end`. Sixteen bytes a step where the processor has SSE2: adding 0x60 moves 0x20..0x7e
    // to the sixteen lowest signed bytes and every other byte above them.
    static const char* pastPrintable(const char* p, const char* end) {
#if defined(__SSE2__)
        const __m128i shift = _mm_set1_epi8(0x60);
        const __m128i highest = _mm_set1_epi8(static_cast<char>(0x7e + 0x60));
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        for (; end - p >= 16; p += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i outside = _mm_cmpgt_epi8(_mm_add_epi8(bytes, shift), highest);
            const __m128i hits =
                _mm_or_si128(outside, _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)));
            if (const int mask = _mm_movemask_epi8(hits)) return p + __builtin_ctz(static_cast<unsigned>(mask));
        }
#endif
        for (; p < end; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') break;
        }
        return p;
    }

    // Over one value, unread: strings whole, brackets matched by kind. What lies between is
    // left for the symbol's own reading to check. Most of a manifest's bytes are passed here,
    // so the walk keeps its place and its open brackets to itself until it is over.
    bool skip() {
        space();
        const char* const begin = t_.data();
        const char* const end = begin + t_.size();
        const char* p = begin + p_;
        if (p >= end) return false;
        if (*p != '"' && *p != '{' && *p != '[') {
            // A number or a literal: up to whatever ends it.
            while (p < end && !ends(*p)) ++p;
            const bool some = p != begin + p_;
            p_ = static_cast<std::size_t>(p - begin);
            return some;
        }
        Closers closers;
        std::size_t open = 0;
        do {
            if (open > 0) {
                bool inString = false;
                p = pastBlocks(p, end, closers, open, inString);
                if (!p) return false;
                if (open == 0 || p >= end) break;
                if (inString) {
                    p = pastString(p, end);
                    if (!p) return false;
                    continue;
                }
            }
            const char c = *p;
            if (c == '"') {
                p = pastString(p + 1, end);
                if (!p) return false;
            } else if (c == '{' || c == '[') {
                if (open >= closers.size()) return false;
                closers[open++] = c == '{' ? '}' : ']';
                ++p;
            } else if (c == '}' || c == ']') {
                if (open == 0 || closers[open - 1] != c) return false;
                --open;
                ++p;
            } else {
                p = nextStop<kInContainer>(p, end);
            }
        } while (open > 0 && p < end);
        if (open > 0) return false;
        p_ = static_cast<std::size_t>(p - begin);
        return true;
    }

    using Closers = std::array<char, JsonTree::kMaxDepth>;

    // Inside a container at `p`, over whole blocks of 64 bytes, a block at once: where its
    // strings lie comes from its quotes (each one opens or closes a string), and only the
    // brackets outside them are walked. Stops where the outermost container closes, before a
    // block with a backslash (the walk byte by byte knows escapes) and where fewer than 64
    // bytes are left; `inString` then says whether it stopped inside a string. Null for
    // brackets that don't match, as the byte-wise walk refuses them.
    static const char* pastBlocks(const char* p, const char* end, Closers& closers, std::size_t& open, bool& inString) {
        std::uint64_t carry = 0;  // all ones from a string that goes on past the block
#if defined(__SSE2__)
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        const __m128i opening = _mm_set1_epi8('{');  // '[' too, once 0x20 is set
        const __m128i closing = _mm_set1_epi8('}');  // and ']'
        const __m128i fold = _mm_set1_epi8(0x20);
        const auto bits = [](__m128i hits, int part) {
            return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hits))) << (16 * part);
        };
        while (end - p >= 64) {
            std::uint64_t quotes = 0, escapes = 0, brackets = 0;
            // Four loads of sixteen, laid out one after the other rather than looped over.
#pragma GCC unroll 4
            for (int part = 0; part < 4; ++part) {
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
                const __m128i folded = _mm_or_si128(bytes, fold);
                quotes |= bits(_mm_cmpeq_epi8(bytes, quote), part);
                escapes |= bits(_mm_cmpeq_epi8(bytes, backslash), part);
                brackets |= bits(_mm_or_si128(_mm_cmpeq_epi8(folded, opening), _mm_cmpeq_epi8(folded, closing)), part);
            }
            if (escapes) break;
            // Each byte from an opening quote up to its closing one is inside a string.
            std::uint64_t inside = quotes;
            for (int shift = 1; shift < 64; shift *= 2) inside ^= inside << shift;
            inside ^= carry;
            for (std::uint64_t walk = brackets & ~inside; walk; walk &= walk - 1) {
                const char* at = p + __builtin_ctzll(walk);
                if (*at == '{' || *at == '[') {
                    if (open >= closers.size()) return nullptr;
                    closers[open++] = *at == '{' ? '}' : ']';
                } else {
                    if (closers[open - 1] != *at) return nullptr;
                    if (--open == 0) {
                        inString = false;
                        return at + 1;
                    }
                }
            }
            carry = (inside >> 63) ? ~std::uint64_t{0} : 0;
            p += 64;
        }
#else
        (void)end;
        (void)closers;
        (void)open;
#endif
        inString = carry != 0;
        return p;
    }

    // Just past the closing quote of the string whose text starts at `p`, or null when the
    // text ends first.
    static const char* pastString(const char* p, const char* end) {
        for (;;) {
            p = nextStop<kInString>(p, end);
            if (p >= end) return nullptr;
            if (*p == '"') return p + 1;
            p += 2;  // the backslash and the character it escapes
            if (p > end) return nullptr;
        }
    }

    // What ends a number or a literal.
    static bool ends(char c) {
        return c == ',' || c == '}' || c == ']' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }
};

// Whether two symbols share a class: each name finds a place in one table of the symbols'
// indices by its sieve, and is compared whole only with the names it meets on the way there.
bool someClassTwice(const std::vector<ManifestOutline::Symbol>& symbols) {
    std::size_t size = 16;
    while (size < 2 * symbols.size()) size *= 2;
    std::vector<std::uint32_t> places(size, 0);  // a symbol's index + 1; 0 where none is
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const std::string& name = symbols[i].className;
        const std::uint64_t spread = std::uint64_t{sieveOfName(name)} * 0x9E3779B97F4A7C15ull;
        for (std::size_t at = static_cast<std::size_t>(spread >> 32) & (size - 1);; at = (at + 1) & (size - 1)) {
            if (places[at] == 0) {
                places[at] = static_cast<std::uint32_t>(i + 1);
                break;
            }
            if (symbols[places[at] - 1].className == name) return true;
        }
    }
    return false;
}

}  // namespace

std::optional<ManifestOutline> outlineManifest(std::string_view text) {
    ManifestOutline out;
    if (!Skimmer(text).manifest(out)) return std::nullopt;
    if (someClassTwice(out.symbols)) return std::nullopt;
    if (!out.rootClass.empty()) {
        const auto root = std::find_if(out.symbols.begin(), out.symbols.end(),
                                       [&](const ManifestOutline::Symbol& s) { return s.className == out.rootClass; });
        if (root == out.symbols.end() || root->kind != SymbolKind::Clip) return std::nullopt;
    }
    return out;
}

}  // namespace qm
