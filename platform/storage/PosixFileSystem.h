/*
 * Maps each storage call onto the system and returns its failure as an errno value. The class
 * holds no state, so one instance can serve every storage; an opened descriptor is the caller's to
 * close.
 */
#pragma once
// FileSystem on the POSIX calls of this machine.
#include "platform/storage/FileSystem.h"

namespace qm {

class PosixFileSystem final : public FileSystem {
public:
    int openNew(const std::filesystem::path& path, int& fd) override;
    int openRead(const std::filesystem::path& path, int& fd) override;
    int write(int fd, std::span<const std::uint8_t> data, std::size_t& done) override;
    int read(int fd, std::span<std::uint8_t> buffer, std::size_t& done) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int fsyncDir(const std::filesystem::path& dir) override;
    int unlink(const std::filesystem::path& path) override;
    int makeDir(const std::filesystem::path& path) override;
    int exists(const std::filesystem::path& path, bool& present) override;
    // Replaces the ENOSYS default, which lets storage skip unchanged writes. Times become whole
    // nanoseconds: 2 s and 5 ns give 2000000005.
    int identify(const std::filesystem::path& path, FileIdentity& identity) override;
    int list(const std::filesystem::path& dir, std::vector<std::string>& names) override;
};

}  // namespace qm
