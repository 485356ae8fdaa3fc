#include "platform/symbols/ManifestOutline.h"

#include <algorithm>
#include <array>
#include <unordered_set>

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

// Walks the text once. Every method answers false where the text is not what a plain
// manifest has there; the outline is then given up.
class Skimmer {
public:
    explicit Skimmer(std::string_view text) : t_(text) {}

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
        for (SymbolKind k : {SymbolKind::Clip, SymbolKind::Text, SymbolKind::Shape, SymbolKind::Sound})
            if (name == symbolKindName(k)) {
                kind = k;
                return true;
            }
        return false;
    }

    void space() {
        while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\t' || t_[p_] == '\n' || t_[p_] == '\r')) ++p_;
    }

    bool eat(char c) {
        space();
        if (p_ >= t_.size() || t_[p_] != c) return false;
        ++p_;
        return true;
    }

    // A string of printable ASCII without escapes, as every name of our art is.
    bool plain(std::string_view& out) {
        if (!eat('"')) return false;
        const std::size_t from = p_;
        for (; p_ < t_.size(); ++p_) {
            const auto c = static_cast<unsigned char>(t_[p_]);
            if (c == '"') {
                out = t_.substr(from, p_ - from);
                ++p_;
                return true;
            }
            if (c < 0x20 || c >= 0x7f || c == '\\') return false;
        }
        return false;
    }

    // Over one value, unread: strings whole, brackets matched by kind. What lies between is
    // left for the symbol's own reading to check.
    bool skip() {
        space();
        std::vector<char>& closers = closers_;
        closers.clear();
        do {
            if (p_ >= t_.size()) return false;
            const char c = t_[p_];
            if (c == '"') {
                if (!skipString()) return false;
            } else if (c == '{' || c == '[') {
                if (closers.size() >= static_cast<std::size_t>(JsonTree::kMaxDepth)) return false;
                closers.push_back(c == '{' ? '}' : ']');
                ++p_;
            } else if (c == '}' || c == ']') {
                if (closers.empty() || closers.back() != c) return false;
                closers.pop_back();
                ++p_;
            } else if (closers.empty()) {
                // A number or a literal: up to whatever ends it.
                const std::size_t from = p_;
                while (p_ < t_.size() && !ends(t_[p_])) ++p_;
                return p_ > from;
            } else {
                while (p_ < t_.size() && !stopsAt(t_[p_], kInContainer)) ++p_;
            }
        } while (!closers.empty());
        return true;
    }

    bool skipString() {
        for (++p_; p_ < t_.size(); ++p_) {
            while (p_ < t_.size() && !stopsAt(t_[p_], kInString)) ++p_;
            if (p_ >= t_.size()) return false;
            if (t_[p_] == '"') {
                ++p_;
                return true;
            }
            ++p_;  // the escaped character
        }
        return false;
    }

    // What ends a number or a literal.
    static bool ends(char c) {
        return c == ',' || c == '}' || c == ']' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }

    std::string_view t_;
    std::size_t p_ = 0;
    std::vector<char> closers_;  // the brackets open in the value skip() is over
};

}  // namespace

std::optional<ManifestOutline> outlineManifest(std::string_view text) {
    ManifestOutline out;
    if (!Skimmer(text).manifest(out)) return std::nullopt;
    std::unordered_set<std::string_view> seen;
    seen.reserve(out.symbols.size());
    for (const ManifestOutline::Symbol& s : out.symbols)
        if (!seen.insert(s.className).second) return std::nullopt;
    if (!out.rootClass.empty()) {
        const auto root = std::find_if(out.symbols.begin(), out.symbols.end(),
                                       [&](const ManifestOutline::Symbol& s) { return s.className == out.rootClass; });
        if (root == out.symbols.end() || root->kind != SymbolKind::Clip) return std::nullopt;
    }
    return out;
}

}  // namespace qm
