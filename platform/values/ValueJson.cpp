/*
 * Turns a value into JSON text and back, with an nlohmann tree as the step between. On the way out
 * Encoder builds the tree, which is then printed and its length checked; on the way in, length and
 * nesting are checked before the text is parsed and decode walks the tree. Both ways use the same
 * limits, so a text written here is not refused for its depth or size when read.
 */
#include "platform/values/ValueJson.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

namespace qm {

namespace {

using Json = nlohmann::ordered_json;

// An empty answer and failed differ: the first says this one value has no JSON form and its parent
// writes around it, the second that the whole value is refused. Once failed is set the loops stop,
// and toJsonText drops the partly built tree.
struct Encoder {
    std::vector<const void*> open;  // the lists and maps being written, outermost first
    bool failed = false;

    // Nothing for a value JSON has no form for.
    std::optional<Json> encode(const Value& v) {
        switch (v.kind()) {
            case Value::Kind::Null:
                return Json(nullptr);
            case Value::Kind::Boolean:
                return Json(v.asBool());
            case Value::Kind::Int:
                return Json(v.asInt());
            case Value::Kind::Number: {
                const double d = v.asNumber();
                if (!std::isfinite(d)) return std::nullopt;
                return Json(d);
            }
            case Value::Kind::Text:
                return Json(v.asText());
            case Value::Kind::Array:
            case Value::Kind::Object:
                return container(v);
            default:
                return std::nullopt;  // undefined, byte arrays, dates
        }
    }

    std::optional<Json> container(const Value& v) {
        const void* self = v.isArray() ? static_cast<const void*>(v.asArray()) : static_cast<const void*>(v.asObject());
        // Only the containers around this one are in open, so a list held twice side by side is
        // written twice, and only one lying inside itself is refused.
        for (const void* o : open) {
            if (o == self) {
                failed = true;
                return std::nullopt;
            }
        }
        // 64 levels pass and the 65th fails, the same line fromJsonText draws.
        if (static_cast<int>(open.size()) >= kMaxJsonDepth) {
            failed = true;
            return std::nullopt;
        }
        open.push_back(self);
        Json out;
        if (v.isArray()) {
            out = Json::array();
            for (std::size_t i = 0; i < v.size() && !failed; ++i) {
                std::optional<Json> item = encode(v.at(i));
                // The null keeps later items at their index: 1, undefined, 3 becomes [1,null,3].
                out.push_back(item ? std::move(*item) : Json(nullptr));
            }
        } else {
            out = Json::object();
            for (const std::string& key : v.keys()) {
                if (failed) break;
                if (std::optional<Json> item = encode(v.get(key))) out[key] = std::move(*item);
            }
        }
        open.pop_back();
        return out;
    }
};

// The deepest nesting of brackets outside strings, counted before the parser sees the text.
int nestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote leaves the string
            // open, while a quote after two backslashes closes it.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
            deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}')
            --depth;
    }
    return deepest;
}

// Calls itself once per level, so its recursion is bounded by the nesting check in fromJsonText.
Value decode(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return Value::null();
        case Json::value_t::boolean:
            return Value(j.get<bool>());
        case Json::value_t::number_integer: {
            const auto n = j.get<std::int64_t>();
            if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
                return Value(static_cast<std::int32_t>(n));
            return Value(static_cast<double>(n));
        }
        case Json::value_t::number_unsigned: {
            const auto n = j.get<std::uint64_t>();
            if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return Value(static_cast<std::int32_t>(n));
            return Value(static_cast<double>(n));
        }
        case Json::value_t::number_float: {
            // 3.0 and 1e3 become the ints 3 and 1000; 2.5 stays a number, and so does -0.0, as an
            // int has no negative zero. The range is tested before the cast, which is undefined
            // for a double that doesn't fit.
            const double d = j.get<double>();
            // A whole number written with a point is still the game's whole number.
            if (d == std::trunc(d) && d >= std::numeric_limits<std::int32_t>::min() &&
                d <= std::numeric_limits<std::int32_t>::max() && !(d == 0 && std::signbit(d)))
                return Value(static_cast<std::int32_t>(d));
            return Value(d);
        }
        case Json::value_t::string:
            return Value(j.get<std::string>());
        case Json::value_t::array: {
            Value out = Value::array();
            for (const Json& item : j) out.push(decode(item));
            return out;
        }
        case Json::value_t::object: {
            Value out = Value::object();
            for (const auto& [key, item] : j.items()) out.set(key, decode(item));
            return out;
        }
        default:
            return Value::undefined();
    }
}

}  // namespace

std::optional<std::string> toJsonText(const Value& value) {
    Encoder encoder;
    std::optional<Json> json = encoder.encode(value);
    // Tested before the tree is used, since after a failure deep down the outer containers still
    // return one. An empty answer without failure, as for undefined at the top, becomes the text
    // null.
    if (encoder.failed) return std::nullopt;
    // A text that is not UTF-8 (a tampered save can hold one) goes with U+FFFD in its bad
    // bytes' place rather than stopping the write.
    std::string text = json ? json->dump(-1, ' ', false, Json::error_handler_t::replace) : std::string("null");
    if (text.size() > kMaxJsonText) return std::nullopt;
    return text;
}

std::optional<Value> fromJsonText(std::string_view text) {
    if (text.size() > kMaxJsonText || nestingDepth(text) > kMaxJsonDepth) return std::nullopt;
    // The false turns parse exceptions off, so bad text gives a discarded tree. The text null is
    // good JSON and gives a null Value, not an empty answer.
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return decode(json);
}

}  // namespace qm
