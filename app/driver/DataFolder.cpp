#include "app/driver/DataFolder.h"

#include <linux/magic.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

namespace qm::driver {

namespace {

std::string reason(const std::error_code& ec) {
    return ec.message();
}

enum class Writable { Yes, No, Unknown };

// Whether the system answers for the folder without a file made in it. A user's rights are what
// access() says (a read-only disk included). The superuser passes every right, so for it only an
// ordinary disk mounted for writing answers; anything else (the kernel's own folders refuse even
// the superuser) is left to a file.
Writable askTheSystem(const std::filesystem::path& folder) {
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return Writable::No;
    if (::geteuid() != 0) return Writable::Yes;
    struct statfs disk {};
    if (::statfs(folder.c_str(), &disk) != 0) return Writable::Unknown;
    if (disk.f_flags & ST_RDONLY) return Writable::No;
    switch (static_cast<unsigned long>(disk.f_type)) {
        case EXT4_SUPER_MAGIC:  // also ext2 and ext3
        case XFS_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case TMPFS_MAGIC:
        case OVERLAYFS_SUPER_MAGIC:
            return Writable::Yes;
        default:
            return Writable::Unknown;
    }
}

}  // namespace

std::string unusableDataFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::exists(status) && !fs::is_directory(status)) return "it is not a folder";
    if (!fs::exists(status)) {
        fs::create_directories(folder, ec);
        if (ec) return "it can't be made: " + reason(ec);
    }
    // Saves are written as a temporary file renamed over the old one: the folder must take new
    // files. Only where the system can't say is that tried with a file made and removed.
    switch (askTheSystem(folder)) {
        case Writable::Yes:
            return {};
        case Writable::No:
            return "it can't be written to";
        case Writable::Unknown:
            break;
    }
    const fs::path probe = folder / ".quellmere-write-test";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        if (!out || !(out << "ok") || !out.flush()) return "it can't be written to";
    }
    fs::remove(probe, ec);
    if (ec) return "it can't be written to: " + reason(ec);
    return {};
}

}  // namespace qm::driver
