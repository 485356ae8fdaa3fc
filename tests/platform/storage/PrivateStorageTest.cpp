/*
 * Exercises PrivateStorage against real temporary folders: writing, reading, replacing, renaming
 * and removing files, and choosing the root folder. Most checks go round the storage and look at
 * the disk with raw reads, raw writes and folder listings, so a mistake shared by its reading and
 * writing sides would still show. One test slips a counting file system under the storage to see
 * whether a write happened at all. Each test has its own folder, but the current directory and the
 * environment belong to the whole process, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <sys/stat.h>

#include "platform/storage/PosixFileSystem.h"
#include "platform/storage/PrivateStorage.h"
#include "platform/storage/StorageName.h"
#include "tests/platform/storage/StorageTestSupport.h"

namespace qm {
namespace {

using test::folderNames;
using test::rawRead;
using test::rawWrite;
using test::TempFolder;

// Goes from no file to a long one, a short one and an empty one. A missing file reads as nullopt,
// while an empty file reads as empty bytes, and callers can rely on the difference.
TEST(PrivateStorage, WritesReadsAndReplacesWholeFiles) {
    TempFolder dir;
    PrivateStorage storage(dir.path());
    const Bytes longer = test::pattern(70000, 1);
    const Bytes shorter = {1, 2, 3};

    EXPECT_FALSE(storage.exists("quellmere.conf"));
    EXPECT_EQ(storage.readBytes("quellmere.conf"), std::nullopt);

    ASSERT_TRUE(storage.writeBytes("quellmere.conf", longer));
    EXPECT_TRUE(storage.exists("quellmere.conf"));
    EXPECT_EQ(storage.readBytes("quellmere.conf"), longer);

    // A shorter content replaces the longer one entirely: no tail of the old file survives.
    ASSERT_TRUE(storage.writeBytes("quellmere.conf", shorter));
    EXPECT_EQ(rawRead(dir.path() / "quellmere.conf"), shorter);
    EXPECT_EQ(storage.readBytes("quellmere.conf"), shorter);

    ASSERT_TRUE(storage.writeBytes("quellmere.conf", Bytes{}));
    EXPECT_EQ(storage.readBytes("quellmere.conf"), Bytes{});

    // No temporary is left beside the file.
    EXPECT_EQ(folderNames(dir.path()), std::vector<std::string>{"quellmere.conf"});
}

// The real file system, counting the files storage opens to write.
class CountingFileSystem final : public FileSystem {
public:
    // A write that storage skips opens no new file, so an unchanged count means that nothing was
    // written.
    int writesStarted = 0;
    int openNew(const std::filesystem::path& p, int& fd) override {
        ++writesStarted;
        return real_.openNew(p, fd);
    }
    int openRead(const std::filesystem::path& p, int& fd) override { return real_.openRead(p, fd); }
    int write(int fd, std::span<const std::uint8_t> d, std::size_t& n) override { return real_.write(fd, d, n); }
    int read(int fd, std::span<std::uint8_t> b, std::size_t& n) override { return real_.read(fd, b, n); }
    int fsync(int fd) override { return real_.fsync(fd); }
    int close(int fd) override { return real_.close(fd); }
    int rename(const std::filesystem::path& a, const std::filesystem::path& b) override { return real_.rename(a, b); }
    int fsyncDir(const std::filesystem::path& d) override { return real_.fsyncDir(d); }
    int unlink(const std::filesystem::path& p) override { return real_.unlink(p); }
    int makeDir(const std::filesystem::path& p) override { return real_.makeDir(p); }
    int exists(const std::filesystem::path& p, bool& present) override { return real_.exists(p, present); }
    // Forwarded so that storage sees the identity of the real file. Equal bytes put there by
    // another writer cannot be told apart by content.
    int identify(const std::filesystem::path& p, FileIdentity& id) override { return real_.identify(p, id); }
    int list(const std::filesystem::path& d, std::vector<std::string>& names) override { return real_.list(d, names); }

private:
    PosixFileSystem real_;
};

TEST(PrivateStorage, UnchangedContentIsNotWrittenAgainUnlessTheFileChangedSince) {
    TempFolder dir;
    auto counting = std::make_shared<CountingFileSystem>();
    // The counter is shared with the storage, so the test can read it while the storage uses it.
    PrivateStorage storage(dir.path(), counting);
    // Both records are three bytes long and differ in the last one, so a changed file cannot be
    // recognised by its size.
    const Bytes record = {10, 11, 1};
    const Bytes other = {10, 11, 2};
    // Returns how many files this one write opened. The content on the disk is checked every time,
    // so a skipped write must also leave the right bytes there.
    const auto writes = [&](const Bytes& data) {
        const int before = counting->writesStarted;
        EXPECT_TRUE(storage.writeBytes("quellmere.conf", data));
        EXPECT_EQ(rawRead(dir.path() / "quellmere.conf"), data);
        return counting->writesStarted - before;
    };

    EXPECT_EQ(writes(record), 1);
    EXPECT_EQ(writes(record), 0);  // already on the disk
    EXPECT_EQ(writes(other), 1);
    // Only the last content counts: record was written before, but other has replaced it since.
    EXPECT_EQ(writes(record), 1);

    // Another writer put the same bytes there since: it is a different file, written again.
    PrivateStorage(dir.path()).writeBytes("quellmere.conf", record);
    // The other writer used a file system of its own, without the counter, so the 1 is this
    // storage's own write.
    EXPECT_EQ(writes(record), 1);
    // Edited in place, or gone: written again.
    rawWrite(dir.path() / "quellmere.conf", other);
    EXPECT_EQ(writes(record), 1);
    // Here the storage removes the file itself; further down the file disappears without its
    // knowledge. Both must make it forget that the record was on the disk.
    ASSERT_TRUE(storage.remove("quellmere.conf"));
    EXPECT_EQ(writes(record), 1);
    std::filesystem::remove(dir.path() / "quellmere.conf");
    EXPECT_EQ(writes(record), 1);
}

TEST(PrivateStorage, NewFilesAreForTheOwnerOnly) {
    TempFolder dir;
    PrivateStorage storage(dir.path());
    ASSERT_TRUE(storage.writeBytes("quellmere.conf", Bytes{1}));
    struct stat st;
    ASSERT_EQ(::stat((dir.path() / "quellmere.conf").c_str(), &st), 0);
    // The mask drops the file type bits that stat also reports and leaves the permissions: read
    // and write for the owner, nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(PrivateStorage, CreateEmptyMakesAZeroByteFileReplacingAnyContent) {
    TempFolder dir;
    PrivateStorage storage(dir.path());
    ASSERT_TRUE(storage.createEmpty("File1to10.conf"));
    EXPECT_TRUE(storage.exists("File1to10.conf"));
    EXPECT_EQ(rawRead(dir.path() / "File1to10.conf"), Bytes{});

    // Written behind the storage's back, so createEmpty() meets content it has never seen.
    rawWrite(dir.path() / "File11to20.conf", Bytes{5, 6, 7});
    ASSERT_TRUE(storage.createEmpty("File11to20.conf"));
    EXPECT_EQ(storage.readBytes("File11to20.conf"), Bytes{});
}

TEST(PrivateStorage, RemoveDeletesAndReportsWhetherThereWasAFile) {
    TempFolder dir;
    PrivateStorage storage(dir.path());
    ASSERT_TRUE(storage.writeBytes("a.conf", Bytes{1}));
    EXPECT_TRUE(storage.remove("a.conf"));
    EXPECT_FALSE(storage.exists("a.conf"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "a.conf"));
    // The file is already gone, so there is nothing to delete and the answer is false.
    EXPECT_FALSE(storage.remove("a.conf"));
}

TEST(PrivateStorage, RenameReplacesTheTargetAndFailsForAMissingSource) {
    TempFolder dir;
    PrivateStorage storage(dir.path());
    ASSERT_TRUE(storage.writeBytes("quellmere.conf", Bytes{1, 1}));
    // Gives the target some content first, so the rename has to overwrite it: {2} must give way to
    // {1, 1}.
    ASSERT_TRUE(storage.writeBytes("quellmere.conf.damaged", Bytes{2}));
    EXPECT_TRUE(storage.rename("quellmere.conf", "quellmere.conf.damaged"));
    EXPECT_FALSE(storage.exists("quellmere.conf"));
    EXPECT_EQ(storage.readBytes("quellmere.conf.damaged"), (Bytes{1, 1}));

    // The source was moved away just above. The failed rename must not leave an empty target
    // either.
    EXPECT_FALSE(storage.rename("quellmere.conf", "other.conf"));
    EXPECT_FALSE(storage.exists("other.conf"));
}

TEST(PrivateStorage, FolderIsCreatedWithItsParentsOnFirstWriteOnly) {
    TempFolder outer;
    // None of these three folders exists yet, so the first write has to create the whole chain.
    auto root = outer.path() / "share" / "deeper" / "quellmere";
    PrivateStorage storage(root);

    // Looking does not create anything.
    EXPECT_FALSE(storage.exists("quellmere.conf"));
    EXPECT_EQ(storage.readBytes("quellmere.conf"), std::nullopt);
    EXPECT_FALSE(storage.remove("quellmere.conf"));
    // Checking the topmost missing folder is enough: without it, nothing below can exist.
    EXPECT_FALSE(std::filesystem::exists(outer.path() / "share"));

    ASSERT_TRUE(storage.writeBytes("quellmere.conf", Bytes{4, 2}));
    EXPECT_EQ(rawRead(root / "quellmere.conf"), (Bytes{4, 2}));
    struct stat st;
    ASSERT_EQ(::stat(root.c_str(), &st), 0);
    // The storage's own folder is open to its owner alone. The parents' permissions are not
    // checked here.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// The root path names a regular file, so the folder can neither be used nor created. The write
// reports this and leaves that file as it was.
TEST(PrivateStorage, WriteFailsWhenTheFolderIsAFile) {
    TempFolder outer;
    rawWrite(outer.path() / "quellmere", Bytes{1});
    PrivateStorage storage(outer.path() / "quellmere");
    EXPECT_FALSE(storage.writeBytes("quellmere.conf", Bytes{2}));
    EXPECT_EQ(rawRead(outer.path() / "quellmere"), Bytes{1});
}

TEST(PrivateStorage, AFolderUnderAFileNameReadsAsNothing) {
    TempFolder dir;
    std::filesystem::create_directory(dir.path() / "quellmere.conf");
    PrivateStorage storage(dir.path());
    // exists() tells whether the name is taken, not whether it can be read, so a true answer does
    // not promise content.
    EXPECT_TRUE(storage.exists("quellmere.conf"));
    EXPECT_EQ(storage.readBytes("quellmere.conf"), std::nullopt);
    // Replacing a folder with a file is refused by the system; the write says so.
    EXPECT_FALSE(storage.writeBytes("quellmere.conf", Bytes{1}));
    // The refused write must also take its temporary away again.
    EXPECT_EQ(folderNames(dir.path()), std::vector<std::string>{"quellmere.conf"});
}

// What a broken or hostile folder can hold under a save's name: nothing of it may block the
// start-up or fill the memory. A pipe would block an ordinary open for ever, /dev/zero never
// ends; both read as unreadable at once, and a regular file past the limit reads as nothing.
TEST(PrivateStorage, OnlyRegularFilesAreReadAndNoneBeyondTheLimit) {
    TempFolder dir;
    ASSERT_EQ(mkfifo((dir.path() / "quellmere.conf").c_str(), 0600), 0);
    // What counts is the kind of file at the end of a link, not the link itself: this one leads to
    // a device and is refused, the one below leads to a regular file and is read.
    std::filesystem::create_symlink("/dev/zero", dir.path() / "File1to10.conf");
    // Parentheses matter here: this is 4097 bytes of value 7, one more than the smaller limit
    // tried below.
    rawWrite(dir.path() / "big", Bytes(4097, 7));
    rawWrite(dir.path() / "linked", Bytes{1, 2, 3});
    std::filesystem::create_symlink(dir.path() / "linked", dir.path() / "link");
    PrivateStorage storage(dir.path());
    for (const char* name : {"quellmere.conf", "File1to10.conf"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(storage.readBytes(name), std::nullopt);
        // readBytes() has a single answer for missing and unreadable files; readValue() names the
        // second case.
        EXPECT_EQ(storage.readValue(name).status, StoredValue::Unreadable);
    }
    // The limit is inclusive: 4097 bytes are too many for 4096 and just fit 4097. A file over the
    // limit gives nothing, not its first part.
    EXPECT_EQ(storage.readBytes("big", 4096), std::nullopt);
    EXPECT_EQ(storage.readBytes("big", 4097), Bytes(4097, 7));
    EXPECT_EQ(storage.readBytes("link"), (Bytes{1, 2, 3})) << "a link to a regular file is read";
    // The pipe is replaced like any damaged save.
    EXPECT_TRUE(storage.writeBytes("quellmere.conf", Bytes{9}));
    EXPECT_EQ(storage.readBytes("quellmere.conf"), Bytes{9});
}

TEST(PrivateStorage, RelativeRootIsFixedAtConstruction) {
    TempFolder dir;
    auto before = std::filesystem::current_path();
    // This changes the directory of the whole process. It is set back right after construction,
    // and before any write, so a root resolved late would lead to the old directory instead.
    std::filesystem::current_path(dir.path());
    PrivateStorage storage("data");
    std::filesystem::current_path(before);
    EXPECT_EQ(storage.root(), dir.path() / "data");
    ASSERT_TRUE(storage.writeBytes("quellmere.conf", Bytes{3}));
    EXPECT_EQ(rawRead(dir.path() / "data" / "quellmere.conf"), Bytes{3});
}

TEST(PrivateStorage, LeftoverTemporariesAreClearedAtStartAndNeverRead) {
    TempFolder dir;
    // The name comes from the storage's own naming function, so the test keeps matching if the
    // format of temporary names changes.
    const std::string stale = storage_name::temporaryFor("quellmere.conf", 99999, 7);
    rawWrite(dir.path() / stale, Bytes{6, 6, 6});
    // Must survive the clearing: a leading dot alone does not make a file a temporary.
    rawWrite(dir.path() / ".settings", Bytes{1});
    rawWrite(dir.path() / "quellmere.conf", Bytes{2});

    PrivateStorage storage(dir.path());
    // Listed before anything is read or written, so the constructor alone did the clearing.
    EXPECT_EQ(folderNames(dir.path()), (std::vector<std::string>{".settings", "quellmere.conf"}));
    EXPECT_EQ(storage.readBytes("quellmere.conf"), Bytes{2});
}

// Sets or clears an environment variable for one test and puts it back afterwards.
class EnvSetting {
public:
    // A null value clears the variable, which is not the same as setting it to an empty string.
    EnvSetting(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before the change, because the pointer from
        // getenv() may not stay valid once the variable is set again.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // An empty old_ means the variable was not set before, so it is removed rather than set to an
    // empty string.
    ~EnvSetting() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Kept as a pointer, not copied, and used again in the destructor, so the name must live that
    // long. The string literals used below do.
    const char* name_;
    std::optional<std::string> old_;
};

// The application's name is added to whichever base is chosen: XDG_DATA_HOME itself, or
// .local/share under HOME when the first is unset, empty or relative.
TEST(PrivateStorage, DefaultRootFollowsXdgDataHomeElseHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/player", "/data/xdg/quellmere"},
        {nullptr, "/home/player", "/home/player/.local/share/quellmere"},
        {"", "/home/player", "/home/player/.local/share/quellmere"},
        // A relative XDG_DATA_HOME is not a valid setting and is ignored.
        {"relative/xdg", "/home/player", "/home/player/.local/share/quellmere"},
    };
    for (const Case& c : cases) {
        // Both settings last for one round of the loop, so each case starts from the environment
        // the test run began with.
        EnvSetting xdg("XDG_DATA_HOME", c.xdg);
        EnvSetting home("HOME", c.home);
        EXPECT_EQ(PrivateStorage::defaultRoot("quellmere"), std::filesystem::path(c.expected))
            << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
}  // namespace qm
