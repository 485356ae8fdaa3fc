#pragma once
// The pieces both signed bundle formats (level modules and data bundles) are read and written
// with: their integers are four bytes, little-endian.
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/modules/ModuleError.h"

namespace qm {

// The integer at byte `at`; the caller has checked that four bytes are there.
inline std::uint32_t readBundleU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 | std::uint32_t{bytes[at + 2]} << 16 |
           std::uint32_t{bytes[at + 3]} << 24;
}

inline void appendBundleU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline ModuleFailure bundleFailure(ModuleError error, std::string detail) {
    return {error, std::move(detail)};
}

}  // namespace qm
