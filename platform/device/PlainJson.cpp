#include "platform/device/PlainJson.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/symbols/JsonCursor.h"
#include "platform/symbols/JsonTree.h"

namespace qm {

using nlohmann::json;

namespace {

// Settings are groups of texts a level or two deep; anything deeper is left to the general
// parser, which knows where the settings' own limit lies.
constexpr int kPlainDepth = 8;

// The art's one-pass tree, laid over into the general parser's values with the types that
// parser gives; false where the value is not plainly written, and the reading is given up.
bool lay(const JsonValue& v, json& out, int depth) {
    switch (v.type()) {
        case JsonValue::Type::Null:
            out = nullptr;
            return true;
        case JsonValue::Type::Boolean:
            out = v.boolean();
            return true;
        case JsonValue::Type::Integer: {
            // The tree holds whole numbers in 64 signed bits, clamping beyond; the parser makes
            // one without a minus unsigned and one with it signed (the negative zero too).
            const std::int64_t whole = v.integer();
            if (whole == std::numeric_limits<std::int64_t>::max() || whole == std::numeric_limits<std::int64_t>::min())
                return false;
            if (whole < 0 || (whole == 0 && v.spelling().front() == '-'))
                out = static_cast<json::number_integer_t>(whole);
            else
                out = static_cast<json::number_unsigned_t>(whole);
            return true;
        }
        case JsonValue::Type::Real:
            out = static_cast<json::number_float_t>(v.number());
            return true;
        case JsonValue::Type::String: {
            // Escapes and bytes past ASCII are left to the parser, which names what is wrong
            // with them as it always has.
            const std::string_view text = v.text();
            if (!std::all_of(text.begin(), text.end(),
                             [](char c) { return kPlainInString[static_cast<unsigned char>(c)]; }))
                return false;
            out = std::string(text);
            return true;
        }
        case JsonValue::Type::Array:
            if (depth >= kPlainDepth) return false;
            out = json::array();
            for (std::size_t i = 0; i < v.size(); ++i)
                if (!lay(v[i], out.emplace_back(), depth + 1)) return false;
            return true;
        case JsonValue::Type::Object:
            if (depth >= kPlainDepth) return false;
            out = json::object();
            // A key given twice keeps the last value, as the parser has it.
            for (std::size_t i = 0; i < v.size(); ++i) {
                const std::string_view key = v.key(i);
                if (!std::all_of(key.begin(), key.end(),
                                 [](char c) { return kPlainInString[static_cast<unsigned char>(c)]; }))
                    return false;
                json& member = out[std::string(key)];
                member = json();
                if (!lay(v[i], member, depth + 1)) return false;
            }
            return true;
    }
    return false;
}

}  // namespace

std::optional<json> readPlainJson(std::string_view text) {
    // A byte-order mark is the parser's to skip.
    if (text.starts_with("\xEF\xBB\xBF")) return std::nullopt;
    try {
        const JsonTree tree(text, JsonKeys::LastCounts);
        json out;
        if (!lay(tree.root(), out, 0)) return std::nullopt;
        return out;
    } catch (const JsonSyntaxError&) {
        return std::nullopt;
    }
}

}  // namespace qm
