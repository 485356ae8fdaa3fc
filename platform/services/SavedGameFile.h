#pragma once
// How the local game services keep one saved game on disk: a first line of JSON with the
// name and description, then the data bytes exactly as the game wrote them. The file name
// is derived from the saved-game name by percent-encoding everything but letters, digits,
// "-" and "_", so no name can reach outside the folder or collide with another file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/GameServices.h"

namespace qm {

std::vector<std::uint8_t> encodeSavedGameFile(const SavedGame& game);
// Nothing for a file that is not a saved game of ours.
std::optional<SavedGame> decodeSavedGameFile(const std::vector<std::uint8_t>& bytes);

// "savedgame-<encoded name>.qsg"; the name must be valid (isValidSavedGameName).
std::string savedGameFileName(const std::string& name);
bool isSavedGameFileName(const std::string& fileName);

}  // namespace qm
