#pragma once
// Reading a module's art manifest (JSON) into plain data, checking it on the way in. Every
// problem is a ManifestError naming the file, the symbol and the field. Class names that a
// placement refers to are not checked here: they may live in another module of the class
// space chain, loaded earlier or later, and are resolved when an instance is made.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/symbols/ManifestError.h"
#include "platform/symbols/SymbolManifest.h"

namespace qm {

// Upper bound on a clip's frame count; far above any timeline of the game, low enough that a
// mistyped number can't make a clip reserve memory for millions of frames.
inline constexpr int kMaxSymbolFrames = 10000;

// `source` names the manifest in errors (a file path, or whatever the caller calls it).
// Art that is plainly right is read straight from the text (SymbolReader.h); the rest through
// a JSON tree, whose reading names the fault.
SymbolManifest readManifest(std::string_view json, const std::string& source);
// The same reading through the tree alone, whatever the art: the straight reading must come to
// the same symbols and refuse what this refuses (the tests and the manifest fuzzer hold the two
// side by side).
SymbolManifest readManifestThroughTree(std::string_view json, const std::string& source);
SymbolManifest readManifestFile(const std::filesystem::path& path);
// The whole text of a manifest file; ManifestError when it can't be opened or read.
std::string readManifestText(const std::filesystem::path& path);
// Symbol `index` of a manifest, whose object in the list lies at text[from, to): checked as
// readManifest checks it, with the same errors (a syntax fault placed in the whole text).
SymbolSpec readManifestSymbol(std::string_view text, std::size_t from, std::size_t to, std::size_t index,
                              const std::string& source);

}  // namespace qm
