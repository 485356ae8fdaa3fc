#pragma once
// The new-release module as it is downloaded and cached: data only, never code. A signed
// bundle of one art manifest (the panel's symbols, as data/README.md describes them), drawn by
// our own runtime. It is signed with the same key as the level modules and checked against the
// settings' moduleSigningKey at every load, so a file changed in storage after the download is
// refused too.
//
// Layout (integers unsigned, little-endian):
//
//   offset   size  content
//   0        8     magic "QMPROREL"
//   8        4     manifest size M, above 0
//   12       M     the manifest (JSON)
//   12+M     64    Ed25519 signature (detached) over every byte before it
//
// Nothing may follow the signature.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/modules/ModuleError.h"
#include "platform/modules/ModuleSignature.h"

namespace qm {

class Module;

inline constexpr char kNewReleaseModuleMagic[8] = {'Q', 'M', 'P', 'R', 'O', 'R', 'E', 'L'};
inline constexpr std::size_t kNewReleaseModuleMaxBytes = std::size_t{8} << 20;

struct NewReleaseModuleLoad {
    std::unique_ptr<Module> module;  // null on failure
    ModuleFailure failure;
};

// Checks the layout and the signature, then loads the manifest into a class space of its own
// (no parent: the module can make nothing but its own symbols). A manifest without a root is
// refused, as there would be nothing to show.
NewReleaseModuleLoad loadNewReleaseModule(std::span<const std::uint8_t> bytes, std::string_view signingKeyHex);

// A signed bundle of the manifest, as the studio's tools make it.
std::vector<std::uint8_t> signNewReleaseModule(std::string_view manifest, const ModuleSecretKey& key);

}  // namespace qm
