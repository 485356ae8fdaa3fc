#pragma once
// The file a downloaded level is shipped in, `QM_<n>`: our own signed bundle of the level's art
// manifest and its compiled code. The game stores it byte for byte as it arrives and checks it
// again at every load, so a file changed in storage after the download is refused too.
//
// Layout (integers unsigned, little-endian):
//
//   offset      size  content
//   0           8     magic "QMLVLMOD"
//   8           4     format version, kModuleBundleVersion
//   12          4     level number, 1 and up
//   16          4     manifest size M
//   20          4     library size L, above 0
//   24          M     the manifest: the level's art, JSON as data/README.md describes it
//   24+M        L     the library: an ELF shared object exporting the level module entry
//                     point (platform/modules/LevelModuleEntry.h)
//   24+M+L      64    Ed25519 signature (detached) over every byte before it
//
// Nothing may follow the signature. The whole file is at most kModuleBundleMaxBytes. The
// signature covers the header too, so the level number can't be changed to pass one level's
// code off as another's.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/modules/ModuleError.h"

namespace qm {

inline constexpr char kModuleBundleMagic[8] = {'Q', 'M', 'L', 'V', 'L', 'M', 'O', 'D'};
inline constexpr std::uint32_t kModuleBundleVersion = 1;
inline constexpr std::size_t kModuleBundleHeaderBytes = 24;
inline constexpr std::size_t kModuleSignatureBytes = 64;
// Far above any level we ship (the art is a manifest, the code a few hundred kilobytes), low
// enough that a hostile file can't make us hold gigabytes.
inline constexpr std::size_t kModuleBundleMaxBytes = std::size_t{64} << 20;

// Views into the bytes that were parsed; valid while those bytes are.
struct ModuleBundle {
    int level = 0;
    std::string_view manifest;
    std::span<const std::uint8_t> library;
    std::span<const std::uint8_t> signedBytes;  // everything before the signature
    std::span<const std::uint8_t> signature;    // kModuleSignatureBytes long
};

// Checks the layout alone (no signature check: see verifyModuleBundle). Every size is checked
// against the bytes that remain before anything is read from them. On failure `out` is left
// as it was.
ModuleFailure parseModuleBundle(std::span<const std::uint8_t> bytes, ModuleBundle& out,
                                std::size_t maxBytes = kModuleBundleMaxBytes);

// The header, manifest and library, ready to be signed (the signature is appended to them).
// Throws std::invalid_argument for a level below 1, an empty library or a bundle that would be
// above the limit.
std::vector<std::uint8_t> assembleModuleBundle(int level, std::string_view manifest,
                                               std::span<const std::uint8_t> library);

}  // namespace qm
