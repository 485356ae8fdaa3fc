// Every write is cut at every one of its file-system calls in turn, and the file must then hold
// the old content or the new one, whole, with failure reported whenever it is not the new one.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/storage/PrivateStorage.h"
#include "tests/platform/storage/FaultyFileSystem.h"
#include "tests/platform/storage/StorageTestSupport.h"

namespace qm {
namespace {

using test::FaultyFileSystem;
using test::folderNames;
using test::rawRead;
using test::TempFolder;
using Mode = FaultyFileSystem::Mode;

const char* modeName(Mode m) {
    switch (m) {
        case Mode::FailOne:
            return "fail one call";
        case Mode::FailFromThenOn:
            return "stop from that call on";
        case Mode::FailAfterDoing:
            return "fail after doing";
    }
    return "?";
}

enum class Before { OldFile, NoFile, NoFolder };

struct Scenario {
    const char* label;
    Before before;
    Bytes next;
};

constexpr int kMaxCalls = 200;

TEST(StorageFault, EveryCutLeavesOldOrNewWholeAndFailureIsReported) {
    const Bytes old = test::pattern(1000, 1);
    const Scenario scenarios[] = {
        {"replace", Before::OldFile, test::pattern(2500, 2)},
        {"replace with empty", Before::OldFile, Bytes{}},
        {"first file", Before::NoFile, test::pattern(2500, 3)},
        {"first file, no folder yet", Before::NoFolder, test::pattern(2500, 4)},
    };
    for (const Scenario& sc : scenarios) {
        for (Mode mode : {Mode::FailOne, Mode::FailFromThenOn, Mode::FailAfterDoing}) {
            int failAt = 1;
            for (; failAt <= kMaxCalls; ++failAt) {
                SCOPED_TRACE(std::string(sc.label) + ", " + modeName(mode) + ", call " + std::to_string(failAt));
                TempFolder outer;
                const auto root = outer.path() / "a" / "quellmere";
                if (sc.before != Before::NoFolder) std::filesystem::create_directories(root);
                if (sc.before == Before::OldFile) test::rawWrite(root / test::kSaveName, old);
                const std::optional<Bytes> oldContent =
                    sc.before == Before::OldFile ? std::optional<Bytes>(old) : std::nullopt;

                auto fs = std::make_shared<FaultyFileSystem>();
                fs->maxTransfer = 700;  // several write calls per file, each one a place to cut
                PrivateStorage storage(root, fs);
                fs->arm(failAt, mode);
                const bool reported = storage.writeBytes(test::kSaveName, sc.next);
                const bool injected = fs->injected();

                const std::optional<Bytes> onDisk = rawRead(root / test::kSaveName);
                const bool isNew = onDisk == sc.next;
                EXPECT_TRUE(isNew || onDisk == oldContent) << "file is neither old nor new";
                // Every failed call is a failed write, also one after the file was replaced
                // (the new content is then not known to be on the disk).
                EXPECT_EQ(reported, !injected);
                if (!isNew) {
                    EXPECT_FALSE(reported) << "success reported but the new content is not there";
                }
                if (injected && !fs->renameDoneByFault()) {
                    EXPECT_EQ(onDisk, oldContent) << "a write that failed before its rename replaced the file";
                }

                if (mode != Mode::FailFromThenOn) {
                    // With the system still answering, the failed write cleans up after itself.
                    EXPECT_EQ(folderNames(root),
                              onDisk ? std::vector<std::string>{test::kSaveName} : std::vector<std::string>{});
                }
                // The next start reads the same whole file, and leftovers are gone.
                fs->disarm();
                PrivateStorage restarted(root);
                EXPECT_EQ(restarted.readBytes(test::kSaveName), onDisk);
                EXPECT_EQ(folderNames(root).size(), onDisk ? 1u : 0u);
                // The storage that saw the failure writes normally again.
                EXPECT_TRUE(storage.writeBytes(test::kSaveName, old));
                EXPECT_EQ(rawRead(root / test::kSaveName), old);

                if (!injected) break;
            }
            EXPECT_LE(failAt, kMaxCalls) << sc.label << ": the write never ran without a failure";
            // Sanity: the write was really cut in many places (open, writes, fsync, close, rename, ...).
            EXPECT_GE(failAt, 6) << sc.label;
        }
    }
}

TEST(StorageFault, ShortAndInterruptedTransfersStillMoveEveryByte) {
    TempFolder dir;
    auto fs = std::make_shared<FaultyFileSystem>();
    fs->maxTransfer = 3;
    fs->interruptEveryOther = true;
    PrivateStorage storage(dir.path(), fs);
    const Bytes data = test::pattern(10007, 5);
    ASSERT_TRUE(storage.writeBytes(test::kSaveName, data));
    EXPECT_EQ(rawRead(dir.path() / test::kSaveName), data);
    EXPECT_EQ(storage.readBytes(test::kSaveName), data);
}

TEST(StorageFault, WriteThatMovesNothingFailsInsteadOfSpinning) {
    TempFolder dir;
    test::rawWrite(dir.path() / test::kSaveName, Bytes{1, 2});
    auto fs = std::make_shared<FaultyFileSystem>();
    fs->stallWrites = true;
    PrivateStorage storage(dir.path(), fs);
    EXPECT_FALSE(storage.writeBytes(test::kSaveName, Bytes{3, 4, 5}));
    EXPECT_EQ(rawRead(dir.path() / test::kSaveName), (Bytes{1, 2}));
    EXPECT_EQ(folderNames(dir.path()), std::vector<std::string>{test::kSaveName});
}

TEST(StorageFault, FailedReadIsNothingRatherThanPartOfTheFile) {
    TempFolder dir;
    test::rawWrite(dir.path() / test::kSaveName, test::pattern(5000, 6));
    auto fs = std::make_shared<FaultyFileSystem>();
    fs->maxTransfer = 1000;
    PrivateStorage storage(dir.path(), fs);
    fs->arm(3, Mode::FailOne);  // open, first read, then the second read fails
    EXPECT_EQ(storage.readBytes(test::kSaveName), std::nullopt);
    fs->arm(3, Mode::FailOne);
    StoredValue read = storage.readValue(test::kSaveName);
    EXPECT_EQ(read.status, StoredValue::Unreadable);
    EXPECT_FALSE(read.error.empty());
}

}  // namespace
}  // namespace qm
