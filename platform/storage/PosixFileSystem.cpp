#include "platform/storage/PosixFileSystem.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace {

// open() only waits (and so only answers EINTR) on special files; retrying is what the caller
// would do anyway, and it keeps descriptor handling in one place.
int openRetrying(const std::filesystem::path& path, int flags, mode_t mode, int& fd) {
    do {
        fd = ::open(path.c_str(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? errno : 0;
}

// What opening something that is not a regular file for reading answers.
constexpr int kNotARegularFile = EINVAL;

}  // namespace

std::shared_ptr<FileSystem> realFileSystem() {
    static const std::shared_ptr<FileSystem> real = std::make_shared<PosixFileSystem>();
    return real;
}

int PosixFileSystem::openNew(const std::filesystem::path& path, int& fd) {
    return openRetrying(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600, fd);
}

int PosixFileSystem::openRead(const std::filesystem::path& path, int& fd) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer that never comes; with it the
    // open returns at once and the type check below turns the pipe (or a device, a folder, a
    // socket) away. A regular file reads the same either way.
    if (int err = openRetrying(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0, fd)) return err;
    struct stat st;
    int err = ::fstat(fd, &st) == 0 ? 0 : errno;
    if (!err && !S_ISREG(st.st_mode)) err = kNotARegularFile;
    if (err) {
        ::close(fd);
        fd = -1;
    }
    return err;
}

int PosixFileSystem::write(int fd, std::span<const std::uint8_t> data, std::size_t& done) {
    done = 0;
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) return errno;
    done = static_cast<std::size_t>(n);
    return 0;
}

int PosixFileSystem::read(int fd, std::span<std::uint8_t> buffer, std::size_t& done) {
    done = 0;
    ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0) return errno;
    done = static_cast<std::size_t>(n);
    return 0;
}

int PosixFileSystem::fsync(int fd) {
    return ::fsync(fd) == 0 ? 0 : errno;
}

int PosixFileSystem::close(int fd) {
    // On Linux the descriptor is released even when close() answers EINTR, so retrying could
    // close a descriptor someone else has just been given. Our data was flushed by fsync first.
    if (::close(fd) == 0 || errno == EINTR) return 0;
    return errno;
}

int PosixFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int PosixFileSystem::fsyncDir(const std::filesystem::path& dir) {
    int fd = -1;
    if (int err = openRetrying(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0, fd)) return err;
    int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // A few file systems cannot sync a folder at all and say so with EINVAL; there is nothing
    // more we could do for them, and refusing every save there would be worse.
    if (err == EINVAL || err == ENOTSUP) return 0;
    return err;
}

int PosixFileSystem::unlink(const std::filesystem::path& path) {
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

int PosixFileSystem::makeDir(const std::filesystem::path& path) {
    return ::mkdir(path.c_str(), 0700) == 0 ? 0 : errno;
}

int PosixFileSystem::exists(const std::filesystem::path& path, bool& present) {
    struct stat st;
    present = false;
    if (::lstat(path.c_str(), &st) == 0) {
        present = true;
        return 0;
    }
    if (errno == ENOENT || errno == ENOTDIR) return 0;
    return errno;
}

int PosixFileSystem::identify(const std::filesystem::path& path, FileIdentity& identity) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return EINVAL;
    const auto ns = [](const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; };
    identity = FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                            static_cast<std::int64_t>(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
    return 0;
}

int PosixFileSystem::list(const std::filesystem::path& dir, std::vector<std::string>& names) {
    names.clear();
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    return ec ? ec.value() : 0;
}

}  // namespace qm
