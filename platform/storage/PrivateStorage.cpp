#include "platform/storage/PrivateStorage.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include <pwd.h>
#include <unistd.h>

#include "platform/storage/StorageName.h"

namespace qm {

namespace {

// Shared by every storage in the process, so two of them on one folder never pick the same
// temporary name; the process id keeps processes apart.
std::atomic<std::uint64_t> temporaryCounter{0};

// Reads grow the buffer as the file turns out to be longer, never by what it claims to hold:
// from a first room that takes a save record or a band file whole, doubling up to a largest
// step.
constexpr std::size_t kFirstReadChunk = 4 * 1024;
constexpr std::size_t kReadChunk = 256 * 1024;

// Bounds the walk up a missing folder chain; no real root is this deep.
constexpr int kMaxFolderDepth = 64;

std::filesystem::path homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir) {
        return found->pw_dir;
    }
    throw std::runtime_error("private storage: no home folder (HOME is not set and the user has none)");
}

}  // namespace

PrivateStorage::PrivateStorage(std::filesystem::path root, std::shared_ptr<FileSystem> fileSystem)
    : root_(std::filesystem::absolute(root)), fs_(std::move(fileSystem)) {
    if (!fs_) throw std::invalid_argument("private storage: no file system");
    removeStaleTemporaries();
}

std::filesystem::path PrivateStorage::defaultRoot(const std::string& application) {
    // A relative XDG_DATA_HOME is to be ignored, not resolved against wherever we were started.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) {
        std::filesystem::path base(xdg);
        if (base.is_absolute()) return base / application;
    }
    return homeFolder() / ".local" / "share" / application;
}

bool PrivateStorage::exists(const std::string& name) const {
    storage_name::require(name);
    bool present = false;
    return fs_->exists(root_ / name, present) == 0 && present;
}

std::optional<Bytes> PrivateStorage::readBytes(const std::string& name, std::size_t limit) const {
    storage_name::require(name);
    Bytes data;
    int err = 0;
    if (readFile(name, limit, data, err) != ReadOutcome::Ok) {
        return std::nullopt;
    }
    return data;
}

PrivateStorage::ReadOutcome PrivateStorage::readFile(const std::string& name, std::size_t limit, Bytes& out,
                                                     int& err) const {
    out.clear();
    int fd = -1;
    err = fs_->openRead(root_ / name, fd);
    if (err == ENOENT || err == ENOTDIR) return ReadOutcome::Missing;
    if (err) return ReadOutcome::Failed;
    ReadOutcome outcome = ReadOutcome::Ok;
    std::size_t used = 0;
    for (;;) {
        if (used == limit) {
            // One more byte tells a file of exactly `limit` bytes from a longer one.
            std::uint8_t probe;
            std::size_t got = 0;
            do {
                err = fs_->read(fd, std::span<std::uint8_t>(&probe, 1), got);
            } while (err == EINTR);
            if (err) {
                outcome = ReadOutcome::Failed;
            } else if (got > 0) {
                outcome = ReadOutcome::TooLarge;
            }
            break;
        }
        std::size_t want = std::min({std::clamp(used, kFirstReadChunk, kReadChunk), limit - used});
        out.resize(used + want);
        std::size_t got = 0;
        err = fs_->read(fd, std::span<std::uint8_t>(out.data() + used, want), got);
        if (err == EINTR) continue;
        if (err) {
            outcome = ReadOutcome::Failed;
            break;
        }
        if (got == 0) break;
        used += got;
    }
    out.resize(used);
    fs_->close(fd);
    if (outcome != ReadOutcome::Ok) out.clear();
    return outcome;
}

bool PrivateStorage::writeAll(int fd, const Bytes& data) {
    std::size_t written = 0;
    while (written < data.size()) {
        std::size_t done = 0;
        int err = fs_->write(fd, std::span<const std::uint8_t>(data.data() + written, data.size() - written), done);
        if (err == EINTR) continue;
        // A write that moves nothing without an error would loop forever; the disk is full.
        if (err || done == 0) return false;
        written += done;
    }
    return true;
}

int PrivateStorage::makeFolder(const std::filesystem::path& dir, int depth) {
    int err = fs_->makeDir(dir);
    if (err == ENOENT && depth < kMaxFolderDepth && dir.has_parent_path() && dir.parent_path() != dir) {
        err = makeFolder(dir.parent_path(), depth + 1);
        if (err == 0 || err == EEXIST) err = fs_->makeDir(dir);
    }
    if (err) return err;
    // The new folder's own entry must reach the disk, or a power cut could take the folder and
    // every save in it away after we said they were safe.
    return fs_->fsyncDir(dir.parent_path());
}

int PrivateStorage::openTemporary(const std::string& name, std::filesystem::path& tempPath, int& fd) {
    // A temporary of the same name can only be a leftover of an earlier process that had our
    // process id; try the next number rather than touch it.
    int err = EEXIST;
    for (int attempt = 0; attempt < 8 && err == EEXIST; ++attempt) {
        tempPath = root_ / storage_name::temporaryFor(name, static_cast<long>(::getpid()), ++temporaryCounter);
        err = fs_->openNew(tempPath, fd);
    }
    return err;
}

bool PrivateStorage::alreadyWritten(const std::string& name, const Bytes& data) const {
    const auto it = written_.find(name);
    if (it == written_.end() || it->second.bytes != data) return false;
    FileIdentity now;
    return fs_->identify(root_ / name, now) == 0 && now == it->second.identity;
}

bool PrivateStorage::writeBytes(const std::string& name, const Bytes& data) {
    storage_name::require(name);
    if (alreadyWritten(name, data)) return true;
    written_.erase(name);
    std::filesystem::path tempPath;
    int fd = -1;
    int err = openTemporary(name, tempPath, fd);
    if (err == ENOENT) {
        // The folder itself is missing: this is the first write of a new installation.
        err = makeFolder(root_, 0);
        if (err && err != EEXIST) return false;
        err = openTemporary(name, tempPath, fd);
    }
    if (err) return false;

    bool ok = writeAll(fd, data);
    // fsync is never retried after a failure: the kernel may have dropped the dirty pages and
    // a second fsync would answer success for data that is not there.
    if (ok) ok = fs_->fsync(fd) == 0;
    if (fs_->close(fd) != 0) ok = false;
    if (ok) ok = fs_->rename(tempPath, root_ / name) == 0;
    if (!ok) {
        fs_->unlink(tempPath);
        return false;
    }
    if (fs_->fsyncDir(root_) != 0) return false;
    FileIdentity identity;
    if (fs_->identify(root_ / name, identity) == 0) written_[name] = Written{data, identity};
    return true;
}

bool PrivateStorage::createEmpty(const std::string& name) {
    return writeBytes(name, Bytes{});
}

bool PrivateStorage::remove(const std::string& name) {
    storage_name::require(name);
    written_.erase(name);
    if (fs_->unlink(root_ / name) != 0) return false;
    return fs_->fsyncDir(root_) == 0;
}

bool PrivateStorage::rename(const std::string& from, const std::string& to) {
    storage_name::require(from);
    storage_name::require(to);
    written_.erase(from);
    written_.erase(to);
    if (fs_->rename(root_ / from, root_ / to) != 0) return false;
    return fs_->fsyncDir(root_) == 0;
}

void PrivateStorage::removeStaleTemporaries() {
    std::vector<std::string> names;
    if (fs_->list(root_, names) != 0) return;
    for (const std::string& entry : names) {
        if (storage_name::isTemporary(entry)) fs_->unlink(root_ / entry);
    }
}

}  // namespace qm
