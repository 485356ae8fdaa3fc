// The signed bundle a downloaded level comes in: its layout read with strict bounds, and its
// signature checked against the key from the settings. Every way a file can be wrong has its
// own refusal.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/modules/ModuleBundle.h"
#include "tests/platform/modules/SignedBytes.h"

namespace qm {
namespace {

using test::Bytes;
using test::putU32;

// These parts are 34 and 10 bytes long, and the size and offset checks below count on both. The
// library only has to be non-empty, since nothing in these tests loads it.
const std::string kManifest = R"({"module": "QM_12", "symbols": []})";
const Bytes kLibrary = {0x7f, 'E', 'L', 'F', 1, 2, 3, 4, 5, 6};

struct SignedModule {
    // Members are initialised in the order they are declared, so the keys must stay first: the
    // public text and the signed bundle are both made from them.
    ModuleKeyPair keys = generateModuleKeyPair();
    std::string publicHex = moduleKeyHex(keys.publicKey);
    Bytes bundle = signModuleBundle(12, kManifest, kLibrary, keys.secretKey);

    // The bundle with its header changed and signed again, as a forger with the key would.
    Bytes resigned(std::size_t at, std::uint32_t value) const {
        // The qualified name is needed, because the member of the same name hides the free
        // function inside this struct.
        return test::resigned(bundle, at, value, keys.secretKey);
    }
};

TEST(ModuleBundle, ASignedBundleReadsBackItsPartsAndVerifies) {
    SignedModule s;
    ASSERT_EQ(s.bundle.size(), kModuleBundleHeaderBytes + kManifest.size() + kLibrary.size() + kModuleSignatureBytes);
    ModuleBundle b;
    // A returned failure converts to true when something went wrong, so a false here means the
    // bundle was accepted.
    ASSERT_FALSE(parseModuleBundle(s.bundle, b));
    EXPECT_EQ(b.level, 12);
    EXPECT_EQ(b.manifest, kManifest);
    EXPECT_EQ(Bytes(b.library.begin(), b.library.end()), kLibrary);
    // The signature covers the header and both parts, which is everything before the trailing
    // signature bytes.
    EXPECT_EQ(b.signedBytes.size(), s.bundle.size() - kModuleSignatureBytes);
    EXPECT_EQ(b.signature.size(), kModuleSignatureBytes);
    EXPECT_FALSE(verifyModuleBundle(b, s.publicHex)) << verifyModuleBundle(b, s.publicHex).detail;
    // Key text from a settings file may carry a line end or upper-case digits.
    std::string upper = s.publicHex;
    // The cast to unsigned char matters because toupper is undefined for negative values, which a
    // plain char may hold.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_FALSE(verifyModuleBundle(b, "  " + upper + "\n"));
}

TEST(ModuleBundle, BadLayoutsAreRefusedEachWithItsOwnError) {
    SignedModule s;
    Bytes trailing = s.bundle;
    trailing.push_back(0);
    Bytes wrongMagic = s.bundle;
    wrongMagic[0] = 'X';
    Bytes hugeLibrary = s.bundle;
    // The size fields are the manifest's at offset 16 and the library's at 20. This size is far
    // past the end of the file as well, but the limit is the error expected, so it has to be
    // tested before the file's length.
    putU32(hugeLibrary, 20, 0xFFFFFFFFu);
    Bytes longManifest = s.bundle;
    // Declaring 35 bytes for a manifest of 34 makes the declared parts one byte longer than the
    // file, so the signature would be cut short.
    putU32(longManifest, 16, static_cast<std::uint32_t>(kManifest.size() + 1));

    struct Case {
        const char* name;
        Bytes bytes;
        ModuleError error;
    };
    // The expected errors also fix the order of the checks. A zero-filled file over the limit is
    // TooLarge, not BadMagic, and an 11-byte text is BadMagic although it is too short for a
    // header, while five correct magic bytes are Truncated. Level 0x80000000 is 2147483648, one
    // more than a 32-bit int holds.
    const std::vector<Case> cases = {
        {"empty", {}, ModuleError::Truncated},
        {"magic cut short", Bytes(s.bundle.begin(), s.bundle.begin() + 5), ModuleError::Truncated},
        {"header cut short", Bytes(s.bundle.begin(), s.bundle.begin() + 20), ModuleError::Truncated},
        {"manifest cut short", Bytes(s.bundle.begin(), s.bundle.begin() + 30), ModuleError::Truncated},
        {"signature cut short", Bytes(s.bundle.begin(), s.bundle.end() - 1), ModuleError::Truncated},
        {"a manifest size running into the signature", longManifest, ModuleError::Truncated},
        {"wrong magic", wrongMagic, ModuleError::BadMagic},
        {"a text file", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, ModuleError::BadMagic},
        {"version 2", s.resigned(8, 2), ModuleError::BadVersion},
        {"version 0", s.resigned(8, 0), ModuleError::BadVersion},
        {"a byte after the signature", trailing, ModuleError::Malformed},
        {"level 0", s.resigned(12, 0), ModuleError::Malformed},
        {"level beyond int", s.resigned(12, 0x80000000u), ModuleError::Malformed},
        {"a declared size above the limit", hugeLibrary, ModuleError::TooLarge},
        {"a file above the limit", Bytes(kModuleBundleMaxBytes + 1, 0), ModuleError::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModuleBundle b;
        // A level no bundle can carry, so that a write made before a refusal would show.
        b.level = -5;
        const ModuleFailure f = parseModuleBundle(c.bytes, b);
        EXPECT_EQ(f.error, c.error) << moduleErrorName(f.error) << ": " << f.detail;
        EXPECT_FALSE(f.detail.empty());
        EXPECT_EQ(b.level, -5) << "a refused bundle leaves the result untouched";
    }
    // An empty library can only come from a forged header: sizes shifted into the manifest.
    Bytes noLibrary = s.resigned(20, 0);
    // The manifest now claims 34 + 10 = 44 bytes and the library 0, so the total still matches the
    // file and the empty library is the one thing left to refuse.
    putU32(noLibrary, 16, static_cast<std::uint32_t>(kManifest.size() + kLibrary.size()));
    ModuleBundle b;
    EXPECT_EQ(parseModuleBundle(noLibrary, b).error, ModuleError::Malformed);
}

TEST(ModuleBundle, AnyChangedByteOrAnotherKeyFailsTheSignature) {
    SignedModule s;
    const ModuleKeyPair other = generateModuleKeyPair();
    struct Case {
        const char* name;
        std::size_t at;
    };
    // One position for each signed region and one in the signature itself. Flipping the lowest bit
    // of the level turns 12 into 13, still a valid level, so the layout check has no reason to
    // refuse it.
    const std::vector<Case> cases = {
        {"level number", 12},
        {"manifest", kModuleBundleHeaderBytes + 3},
        {"library", kModuleBundleHeaderBytes + kManifest.size() + 4},
        {"signature", s.bundle.size() - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes tampered = s.bundle;
        tampered[c.at] ^= 0x01;
        ModuleBundle b;
        // Parsing has to succeed on changed bytes: it judges the layout alone, and verifying is a
        // separate step the caller must also take.
        ASSERT_FALSE(parseModuleBundle(tampered, b));
        EXPECT_EQ(verifyModuleBundle(b, s.publicHex).error, ModuleError::BadSignature);
    }
    ModuleBundle b;
    ASSERT_FALSE(parseModuleBundle(s.bundle, b));
    // The other key is well formed, so the answer is a bad signature and not a missing key.
    EXPECT_EQ(verifyModuleBundle(b, moduleKeyHex(other.publicKey)).error, ModuleError::BadSignature);
}

TEST(ModuleBundle, WithoutAUsableKeyNothingVerifies) {
    SignedModule s;
    ModuleBundle b;
    ASSERT_FALSE(parseModuleBundle(s.bundle, b));
    // In turn: empty, blank, one byte short, one byte long, non-hex digits at the right length,
    // and a space in the middle. Blanks are tolerated around a key but not inside it.
    for (const std::string& key : {std::string(), std::string("   "), s.publicHex.substr(2), s.publicHex + "00",
                                   "zz" + s.publicHex.substr(2), std::string(s.publicHex).replace(10, 1, " ")}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(verifyModuleBundle(b, key).error, ModuleError::NoSigningKey);
    }
}

TEST(ModuleSignature, SecretKeysReadBackOnlyWhenBothHalvesBelongTogether) {
    const ModuleKeyPair pair = generateModuleKeyPair();
    const std::string hex = moduleKeyHex(pair.secretKey.bytes());
    const std::optional<ModuleSecretKey> back = moduleSecretKeyFromHex(hex + "\n");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->bytes(), pair.secretKey.bytes());

    std::string otherHalf = hex;
    // The key is 128 hex digits, so index 127 is the last. The replacement is a different but
    // valid digit, which leaves the mismatch between the halves as the reason to refuse.
    otherHalf[127] = otherHalf[127] == '0' ? '1' : '0';  // last byte of the public half
    EXPECT_FALSE(moduleSecretKeyFromHex(otherHalf));
    EXPECT_FALSE(moduleSecretKeyFromHex(hex.substr(0, 64)));
    EXPECT_FALSE(moduleSecretKeyFromHex(""));
}

TEST(ModuleBundle, AssemblingRefusesWhatNoGameCouldLoad) {
    const ModuleKeyPair pair = generateModuleKeyPair();
    EXPECT_THROW(signModuleBundle(0, kManifest, kLibrary, pair.secretKey), std::invalid_argument);
    EXPECT_THROW(signModuleBundle(3, kManifest, {}, pair.secretKey), std::invalid_argument);
    // The library alone fills the whole limit, so the header, manifest and signature push the
    // bundle over it.
    const Bytes big(kModuleBundleMaxBytes, 0);
    EXPECT_THROW(signModuleBundle(3, kManifest, big, pair.secretKey), std::invalid_argument);
}

}  // namespace
}  // namespace qm
