#pragma once
// A signed bundle of data only: a kind number, a JSON manifest and named pictures, with no
// code at all. What the bundle means is the reader's business; this layer checks its layout
// and its Ed25519 signature (the same key as the level module bundles, ModuleSignature.h)
// before anyone looks inside.
//
// Layout (integers unsigned, little-endian):
//
//   offset  size  content
//   0       8     magic "QMDATBND"
//   8       4     format version, kDataBundleVersion
//   12      4     kind, above 0 (the reader's own numbering)
//   16      4     manifest size M
//   20      4     picture count P, at most kDataBundleMaxPictures
//   24      M     the manifest, UTF-8 JSON text
//   then P times: 4 name length N (1 to 64), N name bytes (a-z 0-9 . _ -), 4 size S, S bytes
//   last    64    Ed25519 signature (detached) over every byte before it
//
// Nothing may follow the signature; the whole bundle is at most kDataBundleMaxBytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/modules/ModuleError.h"
#include "platform/modules/ModuleSignature.h"

namespace qm {

inline constexpr char kDataBundleMagic[8] = {'Q', 'M', 'D', 'A', 'T', 'B', 'N', 'D'};
inline constexpr std::uint32_t kDataBundleVersion = 1;
inline constexpr std::size_t kDataBundleMaxBytes = std::size_t{8} << 20;
inline constexpr std::size_t kDataBundleMaxPictures = 64;
inline constexpr std::size_t kDataBundleMaxNameBytes = 64;

struct DataBundlePicture {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

struct DataBundle {
    std::uint32_t kind = 0;
    std::string manifest;
    std::vector<DataBundlePicture> pictures;
};

// Layout, then signature against the public key (hex, the settings' moduleSigningKey), then
// the kind asked for. On failure `out` is left as it was; nothing of an unsigned bundle is
// handed out.
ModuleFailure readDataBundle(std::span<const std::uint8_t> bytes, std::uint32_t kind, std::string_view publicKeyHex,
                             DataBundle& out);

// The signed bundle. Throws std::invalid_argument for kind 0, a bad picture name, too many
// pictures or a bundle above the limit.
std::vector<std::uint8_t> signDataBundle(const DataBundle& bundle, const ModuleSecretKey& key);

}  // namespace qm
