#include "platform/device/PackageFile.h"

#include <fstream>
#include <system_error>

namespace qm {

std::optional<std::string> readPackageFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Straight into the text at the size the file has, and on to its end should it be longer.
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(path, unknown);
    std::string text(unknown ? 0 : static_cast<std::size_t>(size), '\0');
    std::size_t got =
        static_cast<std::size_t>(in.rdbuf()->sgetn(text.data(), static_cast<std::streamsize>(text.size())));
    text.resize(got);
    char more[16384];
    while ((got = static_cast<std::size_t>(in.rdbuf()->sgetn(more, sizeof more))) > 0) text.append(more, got);
    if (in.bad()) return std::nullopt;
    return text;
}

}  // namespace qm
