// Feeds arbitrary bytes as the player's settings file: whatever it holds, the game starts on
// the built-in settings for what it can't use, and says what it passed over.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/device/Settings.h"
#include "platform/storage/PrivateStorage.h"

namespace {

[[noreturn]] void die(const char* what) {
    std::fprintf(stderr, "fuzz_settings: %s\n", what);
    std::abort();
}

qm::PrivateStorage& storage() {
    static const std::filesystem::path dir = [] {
        char pattern[] = "/tmp/qm-fuzz-settings-XXXXXX";
        if (!mkdtemp(pattern)) die("no scratch folder");
        return std::filesystem::path(pattern);
    }();
    static qm::PrivateStorage s(dir);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!storage().writeBytes(qm::Settings::kFileName, std::vector<std::uint8_t>(data, data + size)))
        die("the settings file could not be written");
    const qm::Settings defaults;
    const qm::Settings loaded = qm::Settings::load({}, storage(), [](const std::string&) {});
    // The text of every setting is there to read, the secrets masked as ever.
    const std::string described = loaded.describe();
    const std::string key = loaded.moduleSigningKey();
    if (!key.empty() && described.find(key) != std::string::npos) die("the signing key shows unmasked");
    (void)loaded.levelSource();
    // A file that is not JSON at all is reported, and changes nothing.
    if (!nlohmann::json::accept(data, data + size)) {
        if (loaded.problems().empty()) die("a file that is not JSON was taken without a word");
        if (described != defaults.describe()) die("a file that is not JSON changed the settings");
    }
    return 0;
}
