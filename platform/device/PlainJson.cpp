#include "platform/device/PlainJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/symbols/JsonCursor.h"

namespace qm {

using nlohmann::json;

namespace {

// Settings are groups of texts a level or two deep; anything deeper is left to the general
// parser, which knows where the settings' own limit lies.
constexpr int kPlainDepth = 8;

// Reads forward through the text; every method answers false where the text is not plainly
// written JSON, and the reading is then given up.
class PlainJsonReader : JsonCursor {
public:
    explicit PlainJsonReader(std::string_view text) : JsonCursor(text) {}

    bool document(json& out) {
        if (!value(out, 0)) return false;
        space();
        return p_ == t_.size();
    }

private:
    bool value(json& out, int depth) {
        space();
        if (p_ >= t_.size()) return false;
        switch (t_[p_]) {
            case '{':
                return object(out, depth + 1);
            case '[':
                return list(out, depth + 1);
            case '"': {
                std::string_view s;
                if (!string(s)) return false;
                out = std::string(s);
                return true;
            }
            case 't':
                return literal("true", out, json(true));
            case 'f':
                return literal("false", out, json(false));
            case 'n':
                return literal("null", out, json(nullptr));
            default:
                return number(out);
        }
    }

    // A key given twice keeps the last value, as the general parser has it.
    bool object(json& out, int depth) {
        if (depth > kPlainDepth) return false;
        out = json::object();
        return members('}', [&] {
            std::string_view key;
            space();
            if (!string(key) || !eat(':')) return false;
            json& member = out[std::string(key)];
            member = json();
            return value(member, depth);
        });
    }

    bool list(json& out, int depth) {
        if (depth > kPlainDepth) return false;
        out = json::array();
        return members(']', [&] { return value(out.emplace_back(), depth); });
    }

    // The members of the object or list that opens here, each read by `member()`, up to the
    // bracket that closes it.
    template <typename Member>
    bool members(char closing, Member&& member) {
        ++p_;
        if (eat(closing)) return true;
        do {
            if (!member()) return false;
        } while (eat(','));
        return eat(closing);
    }

    bool string(std::string_view& out) {
        if (p_ >= t_.size() || t_[p_] != '"') return false;
        const std::size_t from = ++p_;
        while (p_ < t_.size() && kPlainInString[static_cast<unsigned char>(t_[p_])]) ++p_;
        if (p_ >= t_.size() || t_[p_] != '"') return false;
        out = t_.substr(from, p_ - from);
        ++p_;
        return true;
    }

    bool literal(std::string_view word, json& out, json value) {
        if (t_.substr(p_, word.size()) != word) return false;
        p_ += word.size();
        out = std::move(value);
        return true;
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    // A number as JSON spells it. A whole one of up to 18 digits is a signed integer when it
    // has a minus and an unsigned one when not, as the general parser makes them; the others
    // are doubles, read exactly as it reads them. Longer whole numbers and doubles past the
    // range are left to it.
    bool number(json& out) {
        const std::size_t from = p_;
        const bool negative = p_ < t_.size() && t_[p_] == '-';
        if (negative) ++p_;
        const std::size_t digits = p_;
        std::uint64_t magnitude = 0;
        if (p_ < t_.size() && t_[p_] == '0') {
            ++p_;
        } else if (p_ < t_.size() && digit(t_[p_])) {
            for (; p_ < t_.size() && digit(t_[p_]); ++p_)
                magnitude = magnitude * 10 + static_cast<std::uint64_t>(t_[p_] - '0');
        } else {
            return false;
        }
        const std::size_t count = p_ - digits;
        bool whole = true;
        if (p_ < t_.size() && t_[p_] == '.') {
            whole = false;
            if (!skipDigits(++p_)) return false;
        }
        if (p_ < t_.size() && (t_[p_] == 'e' || t_[p_] == 'E')) {
            whole = false;
            ++p_;
            if (p_ < t_.size() && (t_[p_] == '+' || t_[p_] == '-')) ++p_;
            if (!skipDigits(p_)) return false;
        }
        if (whole) {
            if (count > 18) return false;
            if (negative) {
                out = static_cast<json::number_integer_t>(-static_cast<std::int64_t>(magnitude));
            } else {
                out = static_cast<json::number_unsigned_t>(magnitude);
            }
            return true;
        }
        double d = 0;
        const char* const begin = t_.data() + from;
        const char* const end = t_.data() + p_;
        const std::from_chars_result read = std::from_chars(begin, end, d);
        if (read.ec != std::errc() || read.ptr != end || !std::isfinite(d)) return false;
        out = static_cast<json::number_float_t>(d);
        return true;
    }

    bool skipDigits(std::size_t& at) {
        const std::size_t from = at;
        while (at < t_.size() && digit(t_[at])) ++at;
        return at != from;
    }
};

}  // namespace

std::optional<json> readPlainJson(std::string_view text) {
    json out;
    if (!PlainJsonReader(text).document(out)) return std::nullopt;
    return out;
}

}  // namespace qm
