#include "platform/symbols/SymbolReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/display/NameSieve.h"
#include "platform/symbols/JsonCursor.h"
#include "platform/symbols/JsonTree.h"
#include "platform/symbols/ManifestReader.h"

namespace qm {

namespace {

// The fields of a symbol, one bit each, so that a field given twice or not allowed for the
// symbol's kind is one test of a mask.
enum SymbolField : unsigned {
    kClass = 1u << 0,
    kKind = 1u << 1,
    kFrames = 1u << 2,
    kLabels = 1u << 3,
    kStops = 1u << 4,
    kBox = 1u << 5,
    kPlacements = 1u << 6,
    kCaption = 1u << 7,
    kButtonMode = 1u << 8,
    kPlaceOnly = 1u << 9,
    kText = 1u << 10,
    kLengthMs = 1u << 11,
};

unsigned allowedFor(SymbolKind kind) {
    switch (kind) {
        case SymbolKind::Clip:
            return kClass | kKind | kFrames | kLabels | kStops | kBox | kPlacements | kCaption | kButtonMode |
                   kPlaceOnly;
        case SymbolKind::Text:
            return kClass | kKind | kBox | kText;
        case SymbolKind::Shape:
            return kClass | kKind | kBox | kCaption | kButtonMode | kPlaceOnly;
        case SymbolKind::Sound:
            return kClass | kKind | kLengthMs;
    }
    return 0;
}

// Reads forward through the text; every method answers false where the text is not plainly
// right art, and the reading is then given up.
class PlainReader : JsonCursor {
public:
    explicit PlainReader(std::string_view text, std::size_t from) : JsonCursor(text, from) {}

    bool symbol(SymbolSpec& s) {
        static constexpr std::array<std::pair<std::string_view, unsigned>, 12> kFields{{{"class", kClass},
                                                                                        {"kind", kKind},
                                                                                        {"frames", kFrames},
                                                                                        {"labels", kLabels},
                                                                                        {"stops", kStops},
                                                                                        {"box", kBox},
                                                                                        {"placements", kPlacements},
                                                                                        {"caption", kCaption},
                                                                                        {"buttonMode", kButtonMode},
                                                                                        {"placeOnly", kPlaceOnly},
                                                                                        {"text", kText},
                                                                                        {"lengthMs", kLengthMs}}};
        unsigned seen = 0;
        bool captionList = false;
        const bool read = object([&](std::string_view key) {
            switch (newField(kFields, key, seen)) {
                case kClass:
                    return name(s.className);
                case kKind:
                    return kind(s.kind);
                case kFrames:
                    return frame(s.frames);
                case kLabels:
                    return labels(s.labels);
                case kStops:
                    return stops(s.stops);
                case kBox:
                    return box(s.box.emplace());
                case kPlacements: {
                    s.placements.reserve(placementsAhead());
                    const bool listed = list([&] { return placement(s.placements.emplace_back()); });
                    // Where a brace in some text counted one too many, or the list outgrew
                    // the count, the clip still keeps only what it holds.
                    if (s.placements.capacity() != s.placements.size()) s.placements.shrink_to_fit();
                    return listed;
                }
                case kCaption:
                    return caption(s.captions, captionList);
                case kButtonMode:
                    return boolean(s.buttonMode);
                case kPlaceOnly:
                    return boolean(s.placeOnly);
                case kText:
                    return text(s.text.emplace());
                case kLengthMs:
                    return number(s.soundLengthMs) && s.soundLengthMs > 0;
            }
            return false;
        });
        if (!read || !(seen & kClass) || (seen & ~allowedFor(s.kind))) return false;
        if (s.kind == SymbolKind::Text && !s.text) s.text = TextSpec{};
        // What depends on the frame count is checked once all of it is known: the file may
        // give the count after the labels or the placements.
        for (const auto& label : s.labels)
            if (label.second > s.frames) return false;
        const auto byFrame = [](const auto& a, const auto& b) { return a.second < b.second; };
        // The art mostly lists its labels in frame order already.
        if (!std::is_sorted(s.labels.begin(), s.labels.end(), byFrame))
            std::stable_sort(s.labels.begin(), s.labels.end(), byFrame);
        for (int stop : s.stops)
            if (stop > s.frames) return false;
        if (captionList && (s.kind != SymbolKind::Clip || s.captions.size() != static_cast<std::size_t>(s.frames)))
            return false;
        for (std::size_t i = 0; i < s.placements.size(); ++i) {
            PlacementSpec& a = s.placements[i];
            if (a.firstFrame == 0) {
                a.firstFrame = 1;
                a.lastFrame = s.frames;
            } else if (a.lastFrame > s.frames) {
                return false;
            }
            // One name, one instance at a time.
            if (a.instanceName.empty()) continue;
            for (std::size_t j = 0; j < i; ++j) {
                const PlacementSpec& b = s.placements[j];
                if (b.instanceName == a.instanceName && a.firstFrame <= b.lastFrame && b.firstFrame <= a.lastFrame)
                    return false;
            }
        }
        return true;
    }

    bool atEnd() {
        space();
        return p_ == t_.size();
    }

private:
    // The field of an object that a key names, from the object's table of keys, marked as
    // seen; 0 for a key the table lacks and for one given twice.
    template <std::size_t N>
    static unsigned newField(const std::array<std::pair<std::string_view, unsigned>, N>& fields, std::string_view key,
                             unsigned& seen) {
        // The first letters tell the keys of a table apart without a call to compare them.
        for (const auto& [name, field] : fields)
            if (name.size() == key.size() && name.front() == key.front() && name == key) {
                if (seen & field) return 0;
                seen |= field;
                return field;
            }
        return 0;
    }

    // How many placements the list about to be read holds, to size it once: every object of
    // the list opens where an element starts (after its '[' or a ','), while the objects
    // within a placement are values of its fields (after a ':'). A clip's symbol is kept for
    // as long as its module is loaded, so a list grown one at a time would keep the spare
    // room of its last doubling all that while. Only a hint, never more than the text has
    // room for (the shortest placement, {"text":{}}, takes 11 bytes), and it says nothing
    // of what the list holds.
    std::size_t placementsAhead() const {
        constexpr std::size_t kShortestPlacement = 11;
        const char* const begin = t_.data();
        const char* const end = begin + t_.size();
        const char* p = begin + p_;
        std::size_t count = 0;
        const auto startsElement = [begin](const char* brace) {
            while (brace > begin && (brace[-1] == ' ' || brace[-1] == '\t' || brace[-1] == '\n' || brace[-1] == '\r'))
                --brace;
            return brace > begin && (brace[-1] == '[' || brace[-1] == ',');
        };
#if defined(__SSE2__)
        // Sixteen bytes a step: the braces are a few in a line of art.
        const __m128i opening = _mm_set1_epi8('{');
        for (; end - p >= 16; p += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            for (auto braces = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, opening))); braces;
                 braces &= braces - 1)
                count += startsElement(p + __builtin_ctz(braces));
        }
#endif
        for (; p < end; ++p)
            if (*p == '{') count += startsElement(p);
        return std::min(count, (t_.size() - p_) / kShortestPlacement);
    }

    // A placement's span is left at frame 0 when the file gives none: the symbol's frame count
    // fills it in at the end.
    bool placement(PlacementSpec& p) {
        enum : unsigned {
            Name = 1u << 0,
            Class = 1u << 1,
            Text = 1u << 2,
            Frames = 1u << 3,
            X = 1u << 4,
            Y = 1u << 5,
            ScaleX = 1u << 6,
            ScaleY = 1u << 7,
            Rotation = 1u << 8,
            Alpha = 1u << 9,
            Visible = 1u << 10,
            Box = 1u << 11,
            Caption = 1u << 12,
            ButtonMode = 1u << 13,
        };
        static constexpr std::array<std::pair<std::string_view, unsigned>, 14> kFields{{{"name", Name},
                                                                                        {"class", Class},
                                                                                        {"text", Text},
                                                                                        {"frames", Frames},
                                                                                        {"x", X},
                                                                                        {"y", Y},
                                                                                        {"scaleX", ScaleX},
                                                                                        {"scaleY", ScaleY},
                                                                                        {"rotation", Rotation},
                                                                                        {"alpha", Alpha},
                                                                                        {"visible", Visible},
                                                                                        {"box", Box},
                                                                                        {"caption", Caption},
                                                                                        {"buttonMode", ButtonMode}}};
        p.firstFrame = p.lastFrame = 0;
        unsigned seen = 0;
        const bool read = object([&](std::string_view key) {
            switch (newField(kFields, key, seen)) {
                case Name:
                    return string(p.instanceName);
                case Class:
                    return name(p.className);
                case Text:
                    return text(p.text.emplace());
                case Frames:
                    return span(p);
                case X:
                    return number(p.x);
                case Y:
                    return number(p.y);
                case ScaleX:
                    return number(p.scaleX);
                case ScaleY:
                    return number(p.scaleY);
                case Rotation:
                    return number(p.rotation);
                case Alpha:
                    return number(p.alpha) && p.alpha >= 0 && p.alpha <= 1;
                case Visible:
                    return boolean(p.visible);
                case Box:
                    return box(p.box.emplace());
                case Caption:
                    return string(p.caption.emplace());
                case ButtonMode:
                    return boolean(p.buttonMode.emplace());
            }
            return false;
        });
        // Exactly one of a class and an inline text.
        return read && ((seen & Class) != 0) != ((seen & Text) != 0);
    }

    // One frame (3) or a first and a last ([2, 5]); the symbol's count bounds them later.
    bool span(PlacementSpec& p) {
        space();
        if (p_ < t_.size() && t_[p_] == '[') {
            ++p_;
            if (!frame(p.firstFrame) || !eat(',') || !frame(p.lastFrame) || !eat(']')) return false;
            return p.firstFrame <= p.lastFrame;
        }
        if (!frame(p.firstFrame)) return false;
        p.lastFrame = p.firstFrame;
        return true;
    }

    bool text(TextSpec& t) {
        enum : unsigned { Text = 1u << 0, Multiline = 1u << 1, WordWrap = 1u << 2, AutoSize = 1u << 3, Size = 1u << 4 };
        static constexpr std::array<std::pair<std::string_view, unsigned>, 5> kFields{
            {{"text", Text}, {"multiline", Multiline}, {"wordWrap", WordWrap}, {"autoSize", AutoSize}, {"size", Size}}};
        unsigned seen = 0;
        return object([&](std::string_view key) {
            switch (newField(kFields, key, seen)) {
                case Text:
                    return string(t.text);
                case Multiline:
                    return boolean(t.multiline);
                case WordWrap:
                    return boolean(t.wordWrap);
                case AutoSize: {
                    std::string_view mode;
                    if (!view(mode)) return false;
                    const std::optional<TextAutoSizeSpec> named = textAutoSizeNamed(mode);
                    if (named) t.autoSize = *named;
                    return named.has_value();
                }
                case Size:
                    return number(t.size.emplace()) && *t.size > 0;
            }
            return false;
        });
    }

    bool labels(std::vector<std::pair<std::string, int>>& out) {
        NameSieveBits seen;
        return object([&](std::string_view key) {
            if (key.empty()) return false;
            if (seen.markedBefore(key))
                for (const auto& label : out)
                    if (label.first == key) return false;  // a key given twice
            int frameNumber = 0;
            if (!frame(frameNumber)) return false;
            out.emplace_back(std::string(key), frameNumber);
            return true;
        });
    }

    bool stops(std::vector<int>& out) {
        return list([&] {
            int f = 0;
            if (!frame(f)) return false;
            if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
            return true;
        });
    }

    bool caption(std::vector<std::string>& out, bool& isList) {
        space();
        if (p_ < t_.size() && t_[p_] == '[') {
            isList = true;
            return list([&] { return string(out.emplace_back()); });
        }
        return string(out.emplace_back());
    }

    bool box(BoxSpec& b) {
        return eat('[') && number(b.width) && eat(',') && number(b.height) && eat(']') && b.width >= 0 && b.height >= 0;
    }

    bool kind(SymbolKind& out) {
        std::string_view k;
        if (!view(k)) return false;
        const std::optional<SymbolKind> named = symbolKindNamed(k);
        if (named) out = *named;
        return named.has_value();
    }

    // ---- JSON, as plain art writes it

    // An object's members, each value read by `member(key)`.
    template <typename Member>
    bool object(Member&& member) {
        if (!eat('{')) return false;
        if (eat('}')) return true;
        do {
            std::string_view key;
            if (!view(key) || !eat(':') || !member(key)) return false;
        } while (eat(','));
        return eat('}');
    }

    template <typename Element>
    bool list(Element&& element) {
        if (!eat('[')) return false;
        if (eat(']')) return true;
        do {
            if (!element()) return false;
        } while (eat(','));
        return eat(']');
    }

    // A string without escapes, as a view into the text.
    bool view(std::string_view& out) {
        if (!eat('"')) return false;
        const std::size_t from = p_;
        while (p_ < t_.size()) {
            const auto c = static_cast<unsigned char>(t_[p_]);
            if (kPlainInString[c]) {
                ++p_;
            } else if (c == '"') {
                out = t_.substr(from, p_ - from);
                ++p_;
                return true;
            } else if (c >= 0x80) {
                const std::size_t length = jsonUtf8Length(t_, p_);
                if (length == 0) return false;
                p_ += length;
            } else {
                return false;  // a control character, or an escape: the tree reads those
            }
        }
        return false;
    }

    bool string(std::string& out) {
        std::string_view v;
        if (!view(v)) return false;
        out.assign(v);
        return true;
    }

    bool name(std::string& out) {
        return string(out) && !out.empty();
    }

    bool boolean(bool& out) {
        space();
        if (t_.substr(p_, 4) == "true") {
            p_ += 4;
            out = true;
            return true;
        }
        if (t_.substr(p_, 5) == "false") {
            p_ += 5;
            out = false;
            return true;
        }
        return false;
    }

    static bool digit(char c) {
        return c >= '0' && c <= '9';
    }

    // A number as the JSON grammar spells it. `whole` when it has no fraction nor exponent;
    // then `value` holds it, unless its digits are too many to be sure of 64 bits, which
    // from_chars reads from the spelling instead.
    struct Number {
        std::string_view spelt;
        bool whole = true;
        bool valued = false;
        std::int64_t value = 0;
    };
    bool token(Number& n) {
        space();
        const char* const begin = t_.data();
        const char* const end = begin + t_.size();
        const char* p = begin + p_;
        const auto digitHere = [&] { return p < end && digit(*p); };
        const auto skipDigits = [&] {
            while (digitHere()) ++p;
        };
        const bool negative = p < end && *p == '-';
        if (negative) ++p;
        const char* const digits = p;
        std::int64_t magnitude = 0;
        if (p < end && *p == '0') {
            ++p;
        } else if (digitHere()) {
            for (; digitHere(); ++p) magnitude = p - digits < 18 ? magnitude * 10 + (*p - '0') : magnitude;
        } else {
            return false;
        }
        const bool fewDigits = p - digits <= 18;
        n.whole = true;
        if (p < end && *p == '.') {
            n.whole = false;
            ++p;
            if (!digitHere()) return false;
            skipDigits();
        }
        if (p < end && (*p == 'e' || *p == 'E')) {
            n.whole = false;
            ++p;
            if (p < end && (*p == '+' || *p == '-')) ++p;
            if (!digitHere()) return false;
            skipDigits();
        }
        n.spelt = t_.substr(p_, static_cast<std::size_t>(p - (begin + p_)));
        n.valued = n.whole && fewDigits;
        n.value = negative ? -magnitude : magnitude;
        p_ = static_cast<std::size_t>(p - begin);
        return true;
    }

    // Any number, as the tree reads it: a whole one through 64 bits, the others as doubles.
    // One beyond either range is left to the tree.
    bool number(double& out) {
        Number n;
        if (!token(n)) return false;
        if (n.whole) {
            std::int64_t whole = 0;
            if (!wholeValue(n, whole)) return false;
            out = static_cast<double>(whole);
            return true;
        }
        if (std::from_chars(n.spelt.data(), n.spelt.data() + n.spelt.size(), out).ec != std::errc()) return false;
        return std::isfinite(out);
    }

    // A whole number's value: the positions and sizes of the art are a few digits each, summed
    // as they are read; a spelling too long to be sure of 64 bits is left to from_chars, which
    // knows where the range ends.
    static bool wholeValue(const Number& n, std::int64_t& out) {
        if (n.valued) {
            out = n.value;
            return true;
        }
        return std::from_chars(n.spelt.data(), n.spelt.data() + n.spelt.size(), out).ec == std::errc();
    }

    // A whole frame number in 1..kMaxSymbolFrames; the symbol's own count bounds it later.
    bool frame(int& out) {
        Number spelt;
        if (!token(spelt) || !spelt.whole) return false;
        std::int64_t n = 0;
        if (!wholeValue(spelt, n)) return false;
        if (n < 1 || n > kMaxSymbolFrames) return false;
        out = static_cast<int>(n);
        return true;
    }
};

}  // namespace

std::optional<SymbolSpec> readPlainSymbol(std::string_view text, std::size_t from, std::size_t to) {
    if (from > to || to > text.size()) return std::nullopt;
    PlainReader reader(text.substr(0, to), from);
    SymbolSpec s;
    if (!reader.symbol(s) || !reader.atEnd()) return std::nullopt;
    return s;
}

}  // namespace qm
