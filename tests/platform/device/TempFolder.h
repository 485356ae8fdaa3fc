/*
 * Creates a randomly named directory under the system's temp path and deletes it with its contents
 * on destruction, so the instance must outlive whatever uses path().
 */
#pragma once
// A fresh, empty data folder for one test, removed afterwards.
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace qm::test {

class TempFolder {
public:
    TempFolder() {
        std::random_device r;
        path_ = std::filesystem::temp_directory_path() /
                ("qm-device-" + std::to_string(r()) + "-" + std::to_string(r()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace qm::test
