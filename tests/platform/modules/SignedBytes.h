#pragma once
// What the signed-bundle tests do to a bundle's bytes: write a little-endian 32-bit field, and
// change one and sign the bundle again, as a forger holding the key would, so that the
// layout's own checks are what must refuse it.
#include <cstdint>
#include <vector>

#include "platform/modules/ModuleSignature.h"

namespace qm::test {

using Bytes = std::vector<std::uint8_t>;

inline void putU32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline Bytes resigned(const Bytes& bundle, std::size_t at, std::uint32_t value, const ModuleSecretKey& key) {
    Bytes b(bundle.begin(), bundle.end() - kModuleSignatureBytes);
    putU32(b, at, value);
    const ModuleSignature s = signModuleBytes(b, key);
    b.insert(b.end(), s.begin(), s.end());
    return b;
}

}  // namespace qm::test
