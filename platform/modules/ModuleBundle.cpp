#include "platform/modules/ModuleBundle.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qm {

namespace {

std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 | std::uint32_t{bytes[at + 2]} << 16 |
           std::uint32_t{bytes[at + 3]} << 24;
}

void writeU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

ModuleFailure fail(ModuleError error, std::string detail) {
    return {error, std::move(detail)};
}

}  // namespace

ModuleFailure parseModuleBundle(std::span<const std::uint8_t> bytes, ModuleBundle& out, std::size_t maxBytes) {
    const std::size_t size = bytes.size();
    if (size > maxBytes)
        return fail(ModuleError::TooLarge,
                    "bundle of " + std::to_string(size) + " bytes, the limit is " + std::to_string(maxBytes));
    if (size < sizeof kModuleBundleMagic)
        return fail(ModuleError::Truncated, "only " + std::to_string(size) + " bytes, no room for the magic");
    if (!std::equal(std::begin(kModuleBundleMagic), std::end(kModuleBundleMagic), bytes.begin()))
        return fail(ModuleError::BadMagic, "the file does not start with the level module bundle magic");
    if (size < kModuleBundleHeaderBytes)
        return fail(ModuleError::Truncated, "only " + std::to_string(size) + " bytes, the header needs " +
                                                std::to_string(kModuleBundleHeaderBytes));
    const std::uint32_t version = readU32(bytes, 8);
    if (version != kModuleBundleVersion)
        return fail(ModuleError::BadVersion, "bundle format version " + std::to_string(version) + ", this game reads " +
                                                 std::to_string(kModuleBundleVersion));
    const std::uint32_t level = readU32(bytes, 12);
    const std::uint64_t manifestSize = readU32(bytes, 16);
    const std::uint64_t librarySize = readU32(bytes, 20);
    // Declared sizes are compared with the limit before the bytes, so a forged size is called
    // what it is rather than a short file. 64-bit sums can't wrap for 32-bit sizes.
    const std::uint64_t declared = kModuleBundleHeaderBytes + manifestSize + librarySize + kModuleSignatureBytes;
    if (declared > maxBytes)
        return fail(ModuleError::TooLarge, "the header declares " + std::to_string(declared) + " bytes, the limit is " +
                                               std::to_string(maxBytes));
    if (declared > size)
        return fail(ModuleError::Truncated,
                    "the header declares " + std::to_string(declared) + " bytes, the file has " + std::to_string(size));
    if (declared < size)
        return fail(ModuleError::Malformed, std::to_string(size - declared) + " bytes follow the signature");
    if (level == 0 || level > static_cast<std::uint32_t>(INT32_MAX))
        return fail(ModuleError::Malformed, "level number " + std::to_string(level));
    if (librarySize == 0) return fail(ModuleError::Malformed, "the bundle holds no library");

    const std::size_t manifestAt = kModuleBundleHeaderBytes;
    const std::size_t libraryAt = manifestAt + static_cast<std::size_t>(manifestSize);
    const std::size_t signatureAt = libraryAt + static_cast<std::size_t>(librarySize);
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
    const std::uint64_t total =
        std::uint64_t{kModuleBundleHeaderBytes} + manifest.size() + library.size() + kModuleSignatureBytes;
    if (total > kModuleBundleMaxBytes)
        throw std::invalid_argument("a level module bundle of " + std::to_string(total) +
                                    " bytes is above the limit of " + std::to_string(kModuleBundleMaxBytes));
    std::vector<std::uint8_t> out(std::begin(kModuleBundleMagic), std::end(kModuleBundleMagic));
    out.reserve(static_cast<std::size_t>(total));
    writeU32(out, kModuleBundleVersion);
    writeU32(out, static_cast<std::uint32_t>(level));
    writeU32(out, static_cast<std::uint32_t>(manifest.size()));
    writeU32(out, static_cast<std::uint32_t>(library.size()));
    out.insert(out.end(), manifest.begin(), manifest.end());
    out.insert(out.end(), library.begin(), library.end());
    return out;
}

}  // namespace qm
