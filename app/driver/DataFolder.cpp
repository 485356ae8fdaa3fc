#include "app/driver/DataFolder.h"

#include <fstream>
#include <system_error>

namespace qm::driver {

namespace {

std::string reason(const std::error_code& ec) { return ec.message(); }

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
    // Saves are written as a temporary file renamed over the old one: prove a file can be made
    // and removed here, which is what every save needs.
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
