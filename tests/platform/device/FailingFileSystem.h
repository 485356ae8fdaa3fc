/*
 * Wraps the real file system and refuses at the moment a file is opened, so descriptors that are
 * already open keep working. The two flags are independent and are looked at on each open, so a
 * test can set them after construction. Every other call is passed straight on.
 */
#pragma once
// The real file system with reads or writes that fail, as on a damaged card or a full disk.
#include <cerrno>
#include <memory>

#include "platform/storage/FileSystem.h"

namespace qm::test {

class FailingFileSystem : public FileSystem {
public:
    bool failReads = false;
    bool failWrites = false;

    int openNew(const std::filesystem::path& p, int& fd) override {
        // On refusal fd is left as it was, so a caller has to go by the returned errno value.
        return failWrites ? ENOSPC : real_->openNew(p, fd);
    }
    int openRead(const std::filesystem::path& p, int& fd) override { return failReads ? EIO : real_->openRead(p, fd); }
    int write(int fd, std::span<const std::uint8_t> d, std::size_t& done) override { return real_->write(fd, d, done); }
    int read(int fd, std::span<std::uint8_t> b, std::size_t& done) override { return real_->read(fd, b, done); }
    int fsync(int fd) override { return real_->fsync(fd); }
    int close(int fd) override { return real_->close(fd); }
    int rename(const std::filesystem::path& f, const std::filesystem::path& t) override { return real_->rename(f, t); }
    int fsyncDir(const std::filesystem::path& d) override { return real_->fsyncDir(d); }
    int unlink(const std::filesystem::path& p) override { return real_->unlink(p); }
    int makeDir(const std::filesystem::path& p) override { return real_->makeDir(p); }
    // Still answers truthfully when reads fail, so a file that can't be opened can be told from a
    // missing one.
    int exists(const std::filesystem::path& p, bool& present) override { return real_->exists(p, present); }
    int list(const std::filesystem::path& d, std::vector<std::string>& names) override { return real_->list(d, names); }

private:
    std::shared_ptr<FileSystem> real_ = realFileSystem();
};

}  // namespace qm::test
