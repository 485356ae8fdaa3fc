#pragma once
// The handful of file-system calls private storage is built from. Storage goes through this
// interface and nothing else, so a test can put a layer underneath that fails any one call and
// check that the player's save is still whole afterwards.
//
// Every call returns 0 on success or the errno value of the failure. Calls are thin: write and
// read may be short or answer EINTR, and the caller loops; nothing here retries behind its back
// except where the platform call itself cannot be retried meaningfully (see PosixFileSystem).
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qm {

// What tells one version of a file from another without reading it: any write, rename over it
// or change of its bytes gives a different identity.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Creates a new file for writing, readable and writable by the owner only; EEXIST when
    // the name is taken. The descriptor goes to `fd`.
    virtual int openNew(const std::filesystem::path& path, int& fd) = 0;
    // Opens a regular file only, and never waits: a named pipe, a device or a folder under
    // the name answers EINVAL at once.
    virtual int openRead(const std::filesystem::path& path, int& fd) = 0;
    // One write or read call; `done` is how many bytes moved (0 at end of file for read).
    virtual int write(int fd, std::span<const std::uint8_t> data, std::size_t& done) = 0;
    virtual int read(int fd, std::span<std::uint8_t> buffer, std::size_t& done) = 0;
    virtual int fsync(int fd) = 0;
    // The descriptor is gone afterwards whatever the answer.
    virtual int close(int fd) = 0;
    // Replaces `to` in one step when it exists.
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Makes the entries of a folder (new, renamed, removed names) durable.
    virtual int fsyncDir(const std::filesystem::path& dir) = 0;
    virtual int unlink(const std::filesystem::path& path) = 0;
    // One folder level, owner only; EEXIST when it is there, ENOENT when its parent is not.
    virtual int makeDir(const std::filesystem::path& path) = 0;
    // Whether anything has this name (a dangling link counts: the name is taken).
    virtual int exists(const std::filesystem::path& path, bool& present) = 0;
    // Names in a folder, without "." and "..".
    virtual int list(const std::filesystem::path& dir, std::vector<std::string>& names) = 0;
    // The identity of the file under the name (not following a link). A file system that
    // can't tell answers ENOSYS, and storage then writes every time.
    virtual int identify(const std::filesystem::path& path, FileIdentity& identity) {
        (void)path;
        (void)identity;
        return ENOSYS;
    }
};

// The real file system of this machine, shared by every storage that is not given another.
std::shared_ptr<FileSystem> realFileSystem();

}  // namespace qm
