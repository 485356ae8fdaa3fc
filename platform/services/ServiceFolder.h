#pragma once
// The folder where the local stand-ins of the outside services keep their files. State
// files are written whole and atomically through private storage, so a crash leaves the
// old state or the new one; only the analytics log is appended to.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/PrivateStorage.h"

namespace qm {

class ServiceFolder {
public:
    explicit ServiceFolder(std::filesystem::path folder);

    const std::filesystem::path& path() const { return folder_; }

    // Nothing when the file is missing or is not JSON.
    std::optional<nlohmann::json> readJson(const std::string& name) const;
    bool writeJson(const std::string& name, const nlohmann::json& value);

    std::optional<std::vector<std::uint8_t>> readBytes(const std::string& name) const;
    bool writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes);
    bool exists(const std::string& name) const;
    bool remove(const std::string& name);

    // Names of the plain files in the folder, sorted.
    std::vector<std::string> fileNames() const;

    // Appends text and a newline; false when the file can't be written.
    bool appendLine(const std::string& name, const std::string& text);

private:
    std::filesystem::path folder_;
    PrivateStorage storage_;
};

}  // namespace qm
