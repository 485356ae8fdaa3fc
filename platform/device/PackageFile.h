#pragma once
// A file of the application package (settings, link tables, news strips) read whole, in one
// read at its size. Nothing when the file is missing or can't be read: each reader then does
// what it does for a broken file.
#include <filesystem>
#include <optional>
#include <string>

namespace qm {

std::optional<std::string> readPackageFile(const std::filesystem::path& path);

}  // namespace qm
