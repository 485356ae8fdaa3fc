#pragma once
// Level 1 for the tests that run the whole game: its code linked into the test program (the
// test links level01) and its art the package's manifest, where the executable opens the
// package's level library instead.
#include <filesystem>

#include "levels/level01/Level1Module.h"
#include "platform/modules/BuiltInLevelModules.h"

namespace qm::testing {

inline void linkedInLevel1(BuiltInLevelModules& levels, const std::filesystem::path& packageDir) {
    levels.add(level1ModuleEntry(), packageDir / level1ManifestName());
}

}  // namespace qm::testing
