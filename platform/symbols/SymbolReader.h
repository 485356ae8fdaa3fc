#pragma once
// Reads one symbol of an art manifest straight from the text into its SymbolSpec, without a
// JSON tree: the fields are read as they come, each value into the field it fills, and every
// check of the manifest reader is made on the way.
//
// It reads only what is plainly right art. Anything else (a fault of syntax or of sense, a
// string with escapes, a number past what a double or 64 bits hold) gives nothing and is left
// to the manifest reader's careful reading through the tree, which names the fault exactly as
// it always has. Art the game ships is read here alone.
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/symbols/SymbolManifest.h"

namespace qm {

// The symbol whose object lies at text[from, to) (nothing else but white space there).
std::optional<SymbolSpec> readPlainSymbol(std::string_view text, std::size_t from, std::size_t to);

}  // namespace qm
