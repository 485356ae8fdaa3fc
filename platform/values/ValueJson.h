#pragma once
// The JSON form of a value, as records travel where only text goes (the cloud copy of the
// save record). Maps become JSON objects and lists JSON arrays of their dense part (JSON has
// no place for a list's named entries); Booleans, numbers and texts are JSON scalars. What
// JSON can't hold is left out of a map and written as null in a list: undefined, byte
// arrays, dates, and numbers that are not finite.
//
//   std::optional<std::string> text = toJsonText(record);   // nothing for a record holding itself
//   std::optional<Value> back = fromJsonText(*text);         // nothing for text that isn't JSON
//
// Reading back, a whole number that fits 32 bits is an int, any other number a number; keys
// keep the text's order.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/values/Value.h"

namespace qm {

// Nesting deeper than this, or text longer than kMaxJsonText, is refused either way, so a
// hostile copy can't exhaust the stack or the memory.
inline constexpr int kMaxJsonDepth = 64;
inline constexpr std::size_t kMaxJsonText = 8u << 20;

// Nothing when the value contains itself, nests too deep or grows too long.
std::optional<std::string> toJsonText(const Value& value);
// Nothing when the text is not one JSON value, nests too deep or is too long.
std::optional<Value> fromJsonText(std::string_view text);

}  // namespace qm
