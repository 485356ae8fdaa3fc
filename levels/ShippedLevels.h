#pragma once
// The levels that come with the game, registered from the one list of levels in
// levels/CMakeLists.txt (one qm_level() line a level). Level N is its entry point
// levelNModuleEntry() with its art, the package's manifest QM_<N>.json.
#include <filesystem>

#include "platform/modules/BuiltInLevelModules.h"

namespace qm {

// The executable: each level's library of the package, QM_<N>.so in libraryDir.
void registerShippedLevels(BuiltInLevelModules& levels, const std::filesystem::path& packageDir,
                           const std::filesystem::path& libraryDir);
// A program that links the levels' code in (the tests; library linked_levels).
void registerLinkedInLevels(BuiltInLevelModules& levels, const std::filesystem::path& packageDir);

}  // namespace qm
