/*
 * Reads and writes signed data bundles. Reading parses the layout into a local bundle, which also
 * finds where the signature starts, then verifies the bytes before that point, compares the kind
 * and only then moves the result to the caller. Writing appends the same fields in the same order
 * and signs everything appended so far, so a change to the layout must be made in both parse() and
 * signDataBundle().
 */
#include "platform/modules/DataBundle.h"

#include <algorithm>
#include <stdexcept>

#include "platform/modules/BundleBytes.h"

namespace qm {

namespace {

constexpr std::size_t kHeaderBytes = 24;

// Shared by reader and writer, so both accept the same names. The ranges are spelled out instead
// of using the locale's character classes; upper case, slashes, spaces and non-ASCII bytes all
// fail.
bool goodName(std::string_view name) {
    if (name.empty() || name.size() > kDataBundleMaxNameBytes) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    });
}

// Walks the sections after the header; every size is checked against what remains before it
// is used.
ModuleFailure parse(std::span<const std::uint8_t> bytes, DataBundle& out, std::size_t& signatureAt) {
    const std::size_t size = bytes.size();
    if (size > kDataBundleMaxBytes)
        return bundleFailure(ModuleError::TooLarge, "data bundle of " + std::to_string(size) + " bytes");
    // The smallest bundle is 88 bytes: a 24-byte header and a 64-byte signature, with an empty
    // manifest and no pictures. Passing this makes the fixed header reads below valid and keeps
    // the subtraction for `end` from wrapping.
    if (size < kHeaderBytes + kModuleSignatureBytes)
        return bundleFailure(ModuleError::Truncated, "too short for a data bundle");
    if (!std::equal(std::begin(kDataBundleMagic), std::end(kDataBundleMagic), bytes.begin()))
        return bundleFailure(ModuleError::BadMagic, "not a data bundle");
    if (readBundleU32(bytes, 8) != kDataBundleVersion)
        return bundleFailure(ModuleError::BadVersion, "data bundle format version");
    out.kind = readBundleU32(bytes, 12);
    const std::size_t manifestSize = readBundleU32(bytes, 16);
    const std::size_t count = readBundleU32(bytes, 20);
    if (out.kind == 0) return bundleFailure(ModuleError::Malformed, "kind 0");
    if (count > kDataBundleMaxPictures)
        return bundleFailure(ModuleError::Malformed, std::to_string(count) + " pictures");
    // The sections must stop here, where the signature begins. `at` never passes `end`, so `end -
    // at` can't wrap; comparing a size with that remainder also avoids the overflow that `at +
    // size` could have.
    const std::size_t end = size - kModuleSignatureBytes;
    std::size_t at = kHeaderBytes;
    if (manifestSize > end - at) return bundleFailure(ModuleError::Truncated, "the manifest runs past the end");
    out.manifest.assign(reinterpret_cast<const char*>(bytes.data() + at), manifestSize);
    at += manifestSize;
    for (std::size_t i = 0; i < count; ++i) {
        if (end - at < 4) return bundleFailure(ModuleError::Truncated, "picture name length");
        const std::size_t nameSize = readBundleU32(bytes, at);
        at += 4;
        if (nameSize > end - at) return bundleFailure(ModuleError::Truncated, "picture name");
        std::string name(reinterpret_cast<const char*>(bytes.data() + at), nameSize);
        at += nameSize;
        if (!goodName(name))
            return bundleFailure(ModuleError::Malformed, "a picture name that is not a plain file name");
        if (end - at < 4) return bundleFailure(ModuleError::Truncated, "picture size");
        const std::size_t pictureSize = readBundleU32(bytes, at);
        at += 4;
        if (pictureSize > end - at) return bundleFailure(ModuleError::Truncated, "picture " + name);
        out.pictures.push_back({std::move(name),
                                {bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                 bytes.begin() + static_cast<std::ptrdiff_t>(at + pictureSize)}});
        at += pictureSize;
    }
    // The sections must fill the space exactly. With a 2-byte manifest and one picture named "a"
    // of 3 bytes, `at` goes 24, 26, 30, 31, 35, 38, so the whole bundle must be 38 + 64 = 102
    // bytes.
    if (at != end)
        return bundleFailure(ModuleError::Malformed,
                             std::to_string(end - at) + " bytes before the signature belong to nothing");
    signatureAt = end;
    return {};
}

}  // namespace

ModuleFailure readDataBundle(std::span<const std::uint8_t> bytes, std::uint32_t kind, std::string_view publicKeyHex,
                             DataBundle& out) {
    // Filled before the signature is checked, so it stays local until every check has passed.
    DataBundle read;
    std::size_t signatureAt = 0;
    if (ModuleFailure f = parse(bytes, read, signatureAt)) return f;
    if (ModuleFailure f =
            verifyModuleBytes(bytes.first(signatureAt), bytes.subspan(signatureAt), publicKeyHex, "the data bundle"))
        return f;
    // Compared after the signature, so a kind mismatch is reported only for a bundle whose
    // signature verified.
    if (read.kind != kind)
        return bundleFailure(ModuleError::LevelMismatch, "a data bundle of kind " + std::to_string(read.kind) +
                                                             " where kind " + std::to_string(kind) + " was asked for");
    out = std::move(read);
    return {};
}

std::vector<std::uint8_t> signDataBundle(const DataBundle& bundle, const ModuleSecretKey& key) {
    if (bundle.kind == 0) throw std::invalid_argument("a data bundle needs a kind from 1");
    if (bundle.pictures.size() > kDataBundleMaxPictures) throw std::invalid_argument("too many pictures");
    std::vector<std::uint8_t> out(std::begin(kDataBundleMagic), std::end(kDataBundleMagic));
    appendBundleU32(out, kDataBundleVersion);
    appendBundleU32(out, bundle.kind);
    // A size too big for four bytes would be cut here, but the bytes themselves are appended in
    // full, so the limit check below still refuses the bundle.
    appendBundleU32(out, static_cast<std::uint32_t>(bundle.manifest.size()));
    appendBundleU32(out, static_cast<std::uint32_t>(bundle.pictures.size()));
    out.insert(out.end(), bundle.manifest.begin(), bundle.manifest.end());
    for (const DataBundlePicture& p : bundle.pictures) {
        if (!goodName(p.name)) throw std::invalid_argument("picture name \"" + p.name + "\"");
        appendBundleU32(out, static_cast<std::uint32_t>(p.name.size()));
        out.insert(out.end(), p.name.begin(), p.name.end());
        appendBundleU32(out, static_cast<std::uint32_t>(p.bytes.size()));
        out.insert(out.end(), p.bytes.begin(), p.bytes.end());
    }
    // Counts the signature that is still to come, as the reader's limit covers the whole bundle.
    if (out.size() + kModuleSignatureBytes > kDataBundleMaxBytes)
        throw std::invalid_argument("data bundle above the limit");
    // Signs the header and all sections; the signature is appended afterwards and so is not part
    // of what it covers.
    const ModuleSignature signature = signModuleBytes(out, key);
    out.insert(out.end(), signature.begin(), signature.end());
    return out;
}

}  // namespace qm
