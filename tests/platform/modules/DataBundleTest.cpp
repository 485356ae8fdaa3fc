// The signed data bundle the promotions come in: read back whole when signed with the key,
// refused for every way its bytes can be wrong, and nothing of a refused bundle handed out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/modules/DataBundle.h"
#include "tests/platform/modules/SignedBytes.h"

namespace qm {
namespace {

using test::Bytes;
using test::putU32;

// Signs a small bundle with a fresh key pair, reads it back, then reads damaged or mismatched
// variants and checks the error each one gives. The members are initialised in declaration order,
// and that order matters: the hex key and the bundle are both made from the keys, and the bundle
// also from the original. One picture is empty on purpose, to show that zero bytes survive the
// round trip.
struct SignedData {
    ModuleKeyPair keys = generateModuleKeyPair();
    std::string publicHex = moduleKeyHex(keys.publicKey);
    DataBundle original{7, R"({"titles": []})", {{"a.png", {1, 2, 3}}, {"b-2_x.png", {}}}};
    Bytes bundle = signDataBundle(original, keys.secretKey);

    // The bundle with four bytes of its header changed and signed again, as a forger with the
    // key would: the layout must hold on its own.
    Bytes resigned(std::size_t at, std::uint32_t value) const {
        return test::resigned(bundle, at, value, keys.secretKey);
    }
};

TEST(DataBundle, ASignedBundleReadsBackWhole) {
    SignedData s;
    DataBundle read;
    // The result converts to true on failure, so false here means the bundle was accepted.
    ASSERT_FALSE(readDataBundle(s.bundle, 7, s.publicHex, read));
    EXPECT_EQ(read.kind, 7u);
    EXPECT_EQ(read.manifest, s.original.manifest);
    ASSERT_EQ(read.pictures.size(), 2u);
    EXPECT_EQ(read.pictures[0].name, "a.png");
    EXPECT_EQ(read.pictures[0].bytes, (Bytes{1, 2, 3}));
    EXPECT_TRUE(read.pictures[1].bytes.empty());
}

TEST(DataBundle, EveryWrongBundleIsRefusedAndNothingHandedOut) {
    SignedData s;
    const ModuleKeyPair stranger = generateModuleKeyPair();
    Bytes flipped = s.bundle;
    // Byte 30 lies past the header fields the cases below edit, the last of which ends at 24, so
    // the signature is what fails.
    flipped[30] ^= 0x01;
    Bytes longer = s.bundle;
    longer.push_back(0);
    Bytes shorter(s.bundle.begin(), s.bundle.end() - 1);
    Bytes magic = s.bundle;
    magic[0] = 'X';
    // The key and kind are what the reader asks for, not what the bundle was made with.
    struct Case {
        const char* what;
        Bytes bytes;
        std::string key;
        std::uint32_t kind;
        ModuleError error;
    };
    // The resigned cases carry a valid signature, so only the layout checks can refuse them.
    // Changing the first byte or the length also breaks the signature, yet gives a more exact
    // error than BadSignature. A stored kind of 0 is Malformed, not a mismatch with the 7 asked
    // for.
    const Case cases[] = {
        {"a changed byte", flipped, s.publicHex, 7, ModuleError::BadSignature},
        {"another key", s.bundle, moduleKeyHex(stranger.publicKey), 7, ModuleError::BadSignature},
        {"no key set", s.bundle, "", 7, ModuleError::NoSigningKey},
        {"another kind", s.bundle, s.publicHex, 8, ModuleError::LevelMismatch},
        {"a byte after the signature", longer, s.publicHex, 7, ModuleError::Malformed},
        {"cut short", shorter, s.publicHex, 7, ModuleError::Truncated},
        {"not a data bundle", magic, s.publicHex, 7, ModuleError::BadMagic},
        {"a manifest past the end", s.resigned(16, 0xFFFFFF), s.publicHex, 7, ModuleError::Truncated},
        {"too many pictures", s.resigned(20, 65), s.publicHex, 7, ModuleError::Malformed},
        {"kind 0", s.resigned(12, 0), s.publicHex, 7, ModuleError::Malformed},
        {"a format from later", s.resigned(8, 2), s.publicHex, 7, ModuleError::BadVersion},
        {"too short for anything", Bytes(10, 0), s.publicHex, 7, ModuleError::Truncated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataBundle read;
        // A marker: it must survive, which shows that a refused read writes nothing to the output.
        read.manifest = "untouched";
        EXPECT_EQ(readDataBundle(c.bytes, c.kind, c.key, read).error, c.error);
        EXPECT_EQ(read.manifest, "untouched");
        EXPECT_TRUE(read.pictures.empty());
    }
}

TEST(DataBundle, PictureNamesArePlainFileNames) {
    const ModuleKeyPair keys = generateModuleKeyPair();
    // The names fail for being empty, for a slash, an upper-case letter or a space. Signing itself
    // throws, so no such bundle gets made.
    for (const char* name : {"", "../x.png", "A.png", "a/b.png", "a b.png"}) {
        DataBundle bundle{1, "{}", {{name, {1}}}};
        EXPECT_THROW(signDataBundle(bundle, keys.secretKey), std::invalid_argument) << name;
    }
}

}  // namespace
}  // namespace qm
