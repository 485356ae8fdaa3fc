/*
 * Runs two shared tables of names through the name check, the maker of temporary names and the
 * storage operations. A string added to kRefused must make the check, and each operation that
 * takes a name, throw std::invalid_argument. One added to kAccepted must pass the check and also
 * yield a temporary that is recognised and is itself no valid name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/storage/PrivateStorage.h"
#include "platform/storage/StorageName.h"
#include "tests/platform/storage/StorageTestSupport.h"

namespace qm {
namespace {

using test::TempFolder;
using namespace std::string_literals;

// The s suffix keeps the full length: as a plain literal, "quellmere.conf\0.bak" would stop at the
// zero byte and become an accepted name.
const std::string kRefused[] = {
    ""s,
    "."s,
    ".."s,
    "../escape.conf"s,
    "sub/quellmere.conf"s,
    "/etc/passwd"s,
    "trailing/"s,
    "quellmere.conf\0.bak"s,
    "\0"s,
    // Shaped like our own temporaries: it would be swept away as one.
    ".quellmere.conf.tmp-12-3"s,
};

// Several are near misses of the temporary shape: ".x.tmp-12" has one number, ".x.tmp-a-1" a
// letter in place of a number, "x.tmp-1-2" no leading dot.
const std::string kAccepted[] = {
    "quellmere.conf",   "File1to10.conf", ".hidden",   "...",        "a..b",      "with space",
    "n\xc3\xa4me.conf", ".x.tmp-",        ".x.tmp-12", ".x.tmp-a-1", "x.tmp-1-2", "back\\slash",
};

TEST(StorageName, RefusesWhatIsNotAPlainNameInTheFolder) {
    for (const std::string& name : kRefused) {
        EXPECT_FALSE(storage_name::isValid(name)) << testing::PrintToString(name);
        EXPECT_THROW(storage_name::require(name), std::invalid_argument) << testing::PrintToString(name);
    }
    for (const std::string& name : kAccepted) {
        EXPECT_TRUE(storage_name::isValid(name)) << testing::PrintToString(name);
        EXPECT_NO_THROW(storage_name::require(name)) << name;
    }
}

TEST(StorageName, TemporariesAreRecognisedAndNeverValidNames) {
    for (const std::string& name : kAccepted) {
        std::string temp = storage_name::temporaryFor(name, 4242, 17);
        EXPECT_TRUE(storage_name::isTemporary(temp)) << temp;
        EXPECT_FALSE(storage_name::isValid(temp)) << temp;
        EXPECT_FALSE(storage_name::isTemporary(name)) << name;
    }
}

TEST(StorageName, RefusedNameMessageShowsControlBytesEscaped) {
    try {
        storage_name::require("a\0b/c"s);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        // The message must hold the four characters \x00, since a raw zero byte would end what()
        // early.
        EXPECT_NE(std::string(e.what()).find("a\\x00b/c"), std::string::npos) << e.what();
    }
}

// Every operation refuses before touching anything: nothing appears in the folder or beside it.
TEST(StorageName, EveryOperationRefusesBadNamesAndTouchesNothing) {
    TempFolder outer;
    // One level down, so that "../escape.conf" would land in a folder the test can list.
    auto root = outer.path() / "quellmere";
    PrivateStorage storage(root);
    const std::function<void(const std::string&)> operations[] = {
        [&](const std::string& n) { storage.exists(n); },
        [&](const std::string& n) { storage.readBytes(n); },
        [&](const std::string& n) {
            storage.writeBytes(n, Bytes{1, 2, 3});
        },
        [&](const std::string& n) { storage.remove(n); },
        [&](const std::string& n) { storage.createEmpty(n); },
        [&](const std::string& n) { storage.rename(n, "ok.conf"); },
        [&](const std::string& n) { storage.rename("ok.conf", n); },
        [&](const std::string& n) { storage.readValue(n); },
        [&](const std::string& n) { storage.writeValue(n, Value(1)); },
    };
    // Gives the rename from "ok.conf" a real source, leaving the bad target as the reason to
    // throw.
    ASSERT_TRUE(storage.writeBytes("ok.conf", Bytes{9}));
    for (const std::string& name : kRefused) {
        for (std::size_t i = 0; i < std::size(operations); ++i) {
            EXPECT_THROW(operations[i](name), std::invalid_argument)
                << "operation " << i << " name " << testing::PrintToString(name);
        }
    }
    // An exact list also proves that "ok.conf" was neither removed nor renamed.
    EXPECT_EQ(test::folderNames(root), std::vector<std::string>{"ok.conf"});
    EXPECT_EQ(test::folderNames(outer.path()), std::vector<std::string>{"quellmere"});
}

}  // namespace
}  // namespace qm
