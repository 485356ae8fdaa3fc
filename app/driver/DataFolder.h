#pragma once
// The private storage folder (--data) is checked before the game starts: a game that can't
// keep its saves must say so at once, not play on and lose them.
#include <filesystem>
#include <string>

namespace qm::driver {

// Makes the folder when it is missing and proves it takes a file. Returns why it can't be
// used ("it is not a folder", "it can't be made: ...", "it can't be written to"), or ""
// when it can.
std::string unusableDataFolder(const std::filesystem::path& folder);

}  // namespace qm::driver
