#pragma once
// Reads a settings text written plainly into its JSON value, a good deal faster than the
// general parser, through the one-pass tree the art is read with: objects and lists a few
// levels deep, strings of printable ASCII, numbers, true, false and null, with white space
// between. The settings are read on every start of the game, and every file we ship is
// written so.
//
// Anything else (an escape, a byte past ASCII, a byte-order mark, deep nesting, a number past
// 64 bits or a double, any fault at all) gives nothing, and the caller parses the text with
// the general parser, which reads it or names its fault as it always has. What this gives is
// always the value that parser gives, down to the type of every number.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace qm {

std::optional<nlohmann::json> readPlainJson(std::string_view text);

}  // namespace qm
