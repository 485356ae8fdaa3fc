/*
 * Reads and writes the signed bundle that carries one manifest. Loading checks the total size, the
 * magic, the stated length and the signature in that order, and only then parses the manifest and
 * asks for its root; the first check that fails ends it with an error of its own. Signing lays the
 * bytes out the way loading expects them.
 */
#include "online/NewReleaseModule.h"

#include <exception>
#include <stdexcept>

#include "platform/symbols/ClassSpace.h"
#include "platform/symbols/Module.h"

namespace qm {

namespace {

constexpr std::size_t kHeaderBytes = 12;

// Doesn't check the range: the caller makes sure that four bytes exist from `at`.
std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

NewReleaseModuleLoad refused(ModuleError error, std::string detail) {
    NewReleaseModuleLoad load;
    load.failure = {error, std::move(detail)};
    return load;
}

}  // namespace

NewReleaseModuleLoad loadNewReleaseModule(std::span<const std::uint8_t> bytes, std::string_view signingKeyHex) {
    if (bytes.size() > kNewReleaseModuleMaxBytes)
        return refused(ModuleError::TooLarge, "the new-release module is too large");
    // Past this there are at least 76 bytes, so the magic and size reads stay in range and the
    // subtraction below can't wrap around.
    if (bytes.size() < kHeaderBytes + kModuleSignatureBytes)
        return refused(ModuleError::Truncated, "the new-release module ends before its signature");
    if (!std::equal(std::begin(kNewReleaseModuleMagic), std::end(kNewReleaseModuleMagic), bytes.begin()))
        return refused(ModuleError::BadMagic, "not a new-release module");
    const std::size_t manifestSize = readU32(bytes, 8);
    // The match must be exact: a 100-byte file has to state 24, as 12 bytes go to the header and
    // 64 to the signature.
    if (manifestSize == 0 || manifestSize != bytes.size() - kHeaderBytes - kModuleSignatureBytes)
        return refused(ModuleError::Malformed, "the new-release module's manifest size doesn't fit the file");

    ModuleBundle signedPart;
    signedPart.signedBytes = bytes.first(kHeaderBytes + manifestSize);
    signedPart.signature = bytes.last(kModuleSignatureBytes);
    if (ModuleFailure failure = verifyModuleBundle(signedPart, signingKeyHex))
        return refused(failure.error, failure.detail);

    // Only verified bytes are read as a manifest.
    const std::string_view manifest(reinterpret_cast<const char*>(bytes.data() + kHeaderBytes), manifestSize);
    NewReleaseModuleLoad load;
    try {
        load.module = Module::loadString(manifest, "NewlyReleased-FULL", ClassSpace::create("NewlyReleased-FULL"));
    } catch (const std::exception& e) {
        return refused(ModuleError::ManifestRejected, e.what());
    }
    if (!load.module->root()) return refused(ModuleError::ManifestRejected, "the new-release module has no root");
    return load;
}

std::vector<std::uint8_t> signNewReleaseModule(std::string_view manifest, const ModuleSecretKey& key) {
    if (manifest.empty() || manifest.size() + kHeaderBytes + kModuleSignatureBytes > kNewReleaseModuleMaxBytes)
        throw std::invalid_argument("a new-release module's manifest must be 1 byte to 8 MiB");
    std::vector<std::uint8_t> out(std::begin(kNewReleaseModuleMagic), std::end(kNewReleaseModuleMagic));
    // The limit above keeps the size well within 32 bits. A size of 300 goes out as 2C 01 00 00,
    // the order readU32 takes.
    const auto size = static_cast<std::uint32_t>(manifest.size());
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(size >> shift));
    out.insert(out.end(), manifest.begin(), manifest.end());
    // Signed only once header and manifest are both in place, the same range that loading hands
    // over as signedBytes.
    const ModuleSignature signature = signModuleBytes(out, key);
    out.insert(out.end(), signature.begin(), signature.end());
    return out;
}

}  // namespace qm
