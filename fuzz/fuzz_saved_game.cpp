// Feeds arbitrary bytes as a saved game's name and as a saved-game file of the local game
// services: a name becomes a file name inside the folder or is refused, two names never share
// a file, and a file either reads as a saved game that writes back the same or is passed over.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/services/GameServices.h"
#include "platform/services/SavedGameFile.h"

namespace {

[[noreturn]] void die(const char* what) {
    std::fprintf(stderr, "fuzz_saved_game: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    if (qm::isValidSavedGameName(name)) {
        const std::string file = qm::savedGameFileName(name);
        if (file.find('/') != std::string::npos || file == "." || file == "..") die("a file name outside the folder");
        if (!qm::isSavedGameFileName(file)) die("a file name the folder listing would not know");
        // One letter more gives another file: names and files go one to one.
        if (name.size() < 100 && qm::savedGameFileName(name + "_") == file) die("two names share a file");
    }
    const std::vector<std::uint8_t> bytes(data, data + size);
    if (const auto game = qm::decodeSavedGameFile(bytes)) {
        const auto again = qm::decodeSavedGameFile(qm::encodeSavedGameFile(*game));
        if (!again || again->name != game->name || again->description != game->description || again->data != game->data)
            die("a saved game that does not read back as written");
    }
    return 0;
}
