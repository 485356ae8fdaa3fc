// The conversions the game relies on when it stores a value into a typed field.
#include <cmath>
#include <limits>
#include <vector>

#include "platform/values/NumberText.h"
#include "platform/values/Value.h"

namespace qm {

namespace {

// A list shown as text joins its dense entries with commas, nested lists included. A list
// that contains itself shows the inner occurrence as empty, and a text that would grow past
// this size stops growing, so a hostile record cannot make a simple conversion hang.
constexpr std::size_t kMaxJoinedText = 1 << 20;

void joinInto(const ValueArray& array, std::vector<const ValueArray*>& open, std::string& out) {
    open.push_back(&array);
    for (std::size_t i = 0; i < array.dense.size() && out.size() < kMaxJoinedText; ++i) {
        if (i > 0) out += ',';
        const Value& item = array.dense[i];
        if (item.isUndefined() || item.isNull()) continue;
        if (const ValueArray* inner = item.asArray()) {
            bool isOpen = false;
            for (const ValueArray* a : open) isOpen = isOpen || a == inner;
            if (!isOpen) joinInto(*inner, open, out);
        } else {
            out += item.asText();
        }
    }
    open.pop_back();
}

}  // namespace

double Value::asNumber() const {
    switch (kind()) {
        case Kind::Undefined:
            return std::numeric_limits<double>::quiet_NaN();
        case Kind::Null:
            return 0;
        case Kind::Boolean:
            return payload<bool>() ? 1 : 0;
        case Kind::Int:
            return payload<std::int32_t>();
        case Kind::Number:
            return payload<double>();
        case Kind::Text:
            return textToNumber(textView());
        case Kind::Date:
            return payload<double>();
        case Kind::Array:
        case Kind::ByteArray:
            return textToNumber(asText());
        case Kind::Object:
            return std::numeric_limits<double>::quiet_NaN();
    }
    return std::numeric_limits<double>::quiet_NaN();
}

std::int32_t Value::asInt() const {
    if (isInt()) return payload<std::int32_t>();
    return numberToInt32(asNumber());
}

std::uint32_t Value::asUint() const {
    if (isInt()) return static_cast<std::uint32_t>(payload<std::int32_t>());
    return numberToUint32(asNumber());
}

bool Value::asBool() const {
    switch (kind()) {
        case Kind::Undefined:
        case Kind::Null:
            return false;
        case Kind::Boolean:
            return payload<bool>();
        case Kind::Int:
            return payload<std::int32_t>() != 0;
        case Kind::Number: {
            double d = payload<double>();
            return d != 0 && !std::isnan(d);
        }
        case Kind::Text:
            return !textView().empty();
        default:
            return true;
    }
}

std::string Value::asText() const {
    switch (kind()) {
        case Kind::Undefined:
            return "undefined";
        case Kind::Null:
            return "null";
        case Kind::Boolean:
            return payload<bool>() ? "true" : "false";
        case Kind::Int:
            return std::to_string(payload<std::int32_t>());
        case Kind::Number:
            return numberToText(payload<double>());
        case Kind::Text:
            return std::string(textView());
        // The runtime would print a calendar date in the machine's time zone; the game never
        // shows one, and the milliseconds keep the text the same on every machine.
        case Kind::Date:
            return numberToText(payload<double>());
        case Kind::Object:
            return "[object Object]";
        case Kind::ByteArray: {
            const ByteArray& b = *asBytes();
            return std::string(b.begin(), b.end());
        }
        case Kind::Array: {
            std::string out;
            std::vector<const ValueArray*> open;
            joinInto(*asArray(), open, out);
            return out;
        }
    }
    return {};
}

}  // namespace qm
