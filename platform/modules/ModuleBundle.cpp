/*
 * Translates between a bundle's bytes and its parts, without touching keys or verifying anything.
 * Parsing settles the total size and every header field first, then cuts the input into views
 * without copying it. Assembling writes the same fields in the same order and stops before the
 * signature, which the signing code appends. The two directions share the layout constants, so a
 * change to the field order has to be made in both.
 */
#include "platform/modules/ModuleBundle.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/modules/BundleBytes.h"

namespace qm {

// Checks run from the cheapest and most general to the most specific, and the first that fails
// decides the error. Ten bytes that begin with the magic are Truncated, while ten other bytes are
// BadMagic.
ModuleFailure parseModuleBundle(std::span<const std::uint8_t> bytes, ModuleBundle& out, std::size_t maxBytes) {
    const std::size_t size = bytes.size();
    if (size > maxBytes)
        return bundleFailure(ModuleError::TooLarge,
                             "bundle of " + std::to_string(size) + " bytes, the limit is " + std::to_string(maxBytes));
    if (size < sizeof kModuleBundleMagic)
        return bundleFailure(ModuleError::Truncated, "only " + std::to_string(size) + " bytes, no room for the magic");
    if (!std::equal(std::begin(kModuleBundleMagic), std::end(kModuleBundleMagic), bytes.begin()))
        return bundleFailure(ModuleError::BadMagic, "the file does not start with the level module bundle magic");
    if (size < kModuleBundleHeaderBytes)
        return bundleFailure(ModuleError::Truncated, "only " + std::to_string(size) + " bytes, the header needs " +
                                                         std::to_string(kModuleBundleHeaderBytes));
    // The version is judged before any later field is read, because another format version could
    // give those offsets another meaning.
    const std::uint32_t version = readBundleU32(bytes, 8);
    if (version != kModuleBundleVersion)
        return bundleFailure(ModuleError::BadVersion, "bundle format version " + std::to_string(version) +
                                                          ", this game reads " + std::to_string(kModuleBundleVersion));
    const std::uint32_t level = readBundleU32(bytes, 12);
    const std::uint64_t manifestSize = readBundleU32(bytes, 16);
    const std::uint64_t librarySize = readBundleU32(bytes, 20);
    // Declared sizes are compared with the limit before the bytes, so a forged size is called
    // what it is rather than a short file. 64-bit sums can't wrap for 32-bit sizes.
    const std::uint64_t declared = kModuleBundleHeaderBytes + manifestSize + librarySize + kModuleSignatureBytes;
    if (declared > maxBytes)
        return bundleFailure(ModuleError::TooLarge, "the header declares " + std::to_string(declared) +
                                                        " bytes, the limit is " + std::to_string(maxBytes));
    if (declared > size)
        return bundleFailure(ModuleError::Truncated, "the header declares " + std::to_string(declared) +
                                                         " bytes, the file has " + std::to_string(size));
    // From here on the declared and actual sizes are equal. A manifest of 100 and a library of
    // 5000 declare 24 + 100 + 5000 + 64 = 5188 bytes, so a file of 5190 is refused for the 2 that
    // follow.
    if (declared < size)
        return bundleFailure(ModuleError::Malformed, std::to_string(size - declared) + " bytes follow the signature");
    // The upper bound keeps the later cast to int from changing the number.
    if (level == 0 || level > static_cast<std::uint32_t>(INT32_MAX))
        return bundleFailure(ModuleError::Malformed, "level number " + std::to_string(level));
    if (librarySize == 0) return bundleFailure(ModuleError::Malformed, "the bundle holds no library");

    // With the sizes of 100 and 5000 above, the manifest starts at 24, the library at 124 and the
    // signature at 5124. The narrowing casts lose nothing, as each part is smaller than the file
    // already in memory.
    const std::size_t manifestAt = kModuleBundleHeaderBytes;
    const std::size_t libraryAt = manifestAt + static_cast<std::size_t>(manifestSize);
    const std::size_t signatureAt = libraryAt + static_cast<std::size_t>(librarySize);
    // Nothing is written to `out` until every check has passed, which is what leaves it untouched
    // on failure. An empty manifest is accepted here and gives an empty view.
    out.level = static_cast<int>(level);
    out.manifest = std::string_view(reinterpret_cast<const char*>(bytes.data() + manifestAt),
                                    static_cast<std::size_t>(manifestSize));
    out.library = bytes.subspan(libraryAt, static_cast<std::size_t>(librarySize));
    out.signedBytes = bytes.first(signatureAt);
    out.signature = bytes.subspan(signatureAt, kModuleSignatureBytes);
    return {};
}

std::vector<std::uint8_t> assembleModuleBundle(int level, std::string_view manifest,
                                               std::span<const std::uint8_t> library) {
    if (level < 1) throw std::invalid_argument("a level module bundle needs a level number from 1");
    if (library.empty()) throw std::invalid_argument("a level module bundle needs a library");
    // The limit of 64 MiB counts the signature that is still to come, so a bundle accepted here
    // doesn't outgrow it when signed. It also makes the 32-bit casts of both sizes below lossless.
    const std::uint64_t total =
        std::uint64_t{kModuleBundleHeaderBytes} + manifest.size() + library.size() + kModuleSignatureBytes;
    if (total > kModuleBundleMaxBytes)
        throw std::invalid_argument("a level module bundle of " + std::to_string(total) +
                                    " bytes is above the limit of " + std::to_string(kModuleBundleMaxBytes));
    std::vector<std::uint8_t> out(std::begin(kModuleBundleMagic), std::end(kModuleBundleMagic));
    // Reserves room for the signature too, so appending it to this vector needs no reallocation.
    out.reserve(static_cast<std::size_t>(total));
    appendBundleU32(out, kModuleBundleVersion);
    appendBundleU32(out, static_cast<std::uint32_t>(level));
    appendBundleU32(out, static_cast<std::uint32_t>(manifest.size()));
    appendBundleU32(out, static_cast<std::uint32_t>(library.size()));
    out.insert(out.end(), manifest.begin(), manifest.end());
    out.insert(out.end(), library.begin(), library.end());
    return out;
}

}  // namespace qm
