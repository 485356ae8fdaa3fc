/*
 * Checks that an install gets one id, stored as bare text in private storage, and keeps it while
 * that text is valid and can be read. Some tests go through Lifecycle and others call
 * loadOrMakeDeviceId on a storage directly. A new PrivateStorage on the same temporary folder
 * stands for a later run, and FailingFileSystem supplies the disk errors.
 */
#include "platform/device/DeviceId.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/Lifecycle.h"
#include "platform/loop/EventLoop.h"
#include "platform/storage/PrivateStorage.h"
#include "tests/platform/device/FailingFileSystem.h"
#include "tests/support/TempFolder.h"

namespace qm {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

std::string fileText(const PrivateStorage& storage) {
    // An empty result becomes "(missing)", which can't equal an id, so a comparison fails with a
    // readable message.
    auto bytes = storage.readBytes(Lifecycle::kDeviceIdFile);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(missing)");
}

TEST(DeviceId, MadeOnceAndTheSameForEveryRunOnOneInstall) {
    test::TempFolder folder;
    EventLoop loop;
    std::string first;
    {
        // The inner scope ends the first run before the second begins, so the id can come back
        // only through the file and not from memory.
        PrivateStorage storage{folder.path()};
        Lifecycle life{loop, storage, "quellmere"};
        first = life.deviceId();
        EXPECT_TRUE(isDeviceId(first)) << first;
        EXPECT_EQ(life.deviceId(), first);
        EXPECT_EQ(fileText(storage), first);
    }
    PrivateStorage again{folder.path()};
    Lifecycle nextRun{loop, again, "quellmere"};
    EXPECT_EQ(nextRun.deviceId(), first);
}

TEST(DeviceId, TwoInstallsGetDifferentIds) {
    test::TempFolder a, b;
    PrivateStorage sa{a.path()}, sb{b.path()};
    EXPECT_NE(loadOrMakeDeviceId(sa, "device-id"), loadOrMakeDeviceId(sb, "device-id"));
}

TEST(DeviceId, GarbledFileGetsANewIdWrittenOverIt) {
    // The last entry is 32 characters long with a zero byte at index 16, so a length check alone
    // would let it pass. The explicit 32 keeps the string from stopping at that byte, and the
    // literal is split there because \0 followed by 12 would be read as the octal escape \012.
    const std::vector<std::string> garbage{
        "",
        "not an id",
        "0123456789abcdef0123456789abcde",    // one digit short
        "0123456789abcdef0123456789abcdef0",  // one too many
        "0123456789ABCDEF0123456789ABCDEF",   // upper case is not what we write
        "0123456789abcdef0123456789abcdef\n",
        std::string("0123456789abcdef\0"
                    "123456789abcdef",
                    32),
    };
    for (const std::string& g : garbage) {
        SCOPED_TRACE(testing::PrintToString(g));
        test::TempFolder folder;
        PrivateStorage storage{folder.path()};
        ASSERT_TRUE(storage.writeBytes(Lifecycle::kDeviceIdFile, bytesOf(g)));

        const std::string id = loadOrMakeDeviceId(storage, Lifecycle::kDeviceIdFile);
        EXPECT_TRUE(isDeviceId(id)) << id;
        EXPECT_NE(id, g);
        EXPECT_EQ(fileText(storage), id);
        EXPECT_EQ(loadOrMakeDeviceId(storage, Lifecycle::kDeviceIdFile), id);
    }
}

TEST(DeviceId, StorageThatFailsStillGivesOneIdForTheRun) {
    struct Case {
        const char* what;
        bool failReads;
        bool failWrites;
    };
    for (const Case c :
         {Case{"can't write", false, true}, Case{"can't read or write", true, true}, Case{"can't read", true, false}}) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        {
            // Stored through an ordinary storage first, since the failing one may refuse to create
            // the file.
            PrivateStorage good{folder.path()};
            ASSERT_TRUE(good.writeBytes(Lifecycle::kDeviceIdFile, bytesOf("0123456789abcdef0123456789abcdef")));
        }
        auto fs = std::make_shared<test::FailingFileSystem>();
        fs->failReads = c.failReads;
        fs->failWrites = c.failWrites;
        PrivateStorage storage{folder.path(), fs};
        EventLoop loop;
        Lifecycle life{loop, storage, "quellmere"};
        const std::string id = life.deviceId();
        EXPECT_TRUE(isDeviceId(id)) << id;
        EXPECT_EQ(life.deviceId(), id);
        // A file we can't read is never taken for the id; a file we can read is kept.
        EXPECT_EQ(id == "0123456789abcdef0123456789abcdef", !c.failReads);
        // A passing read error doesn't cost the install its id.
        PrivateStorage later{folder.path()};
        // Also shows that a run which couldn't read left the file alone: in the last case writes
        // still work, so a fresh id saved then would have replaced the stored one for good.
        EXPECT_EQ(loadOrMakeDeviceId(later, Lifecycle::kDeviceIdFile), "0123456789abcdef0123456789abcdef");
    }
}

TEST(DeviceId, OnlyWhatWeMakeCountsAsAnId) {
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(isDeviceId(makeDeviceId()));
    EXPECT_TRUE(isDeviceId("00000000000000000000000000000000"));
    EXPECT_FALSE(isDeviceId("0000000000000000000000000000000g"));
}

}  // namespace
}  // namespace qm
