#pragma once
// The levels that come inside the application package (1 and 26): their code is part of the
// program and their art a manifest file of the package, so they need no signature. The program
// registers them once at start-up; the loader then serves them like any other level.
#include <filesystem>
#include <map>

#include "platform/modules/LevelModuleEntry.h"

namespace qm {

class BuiltInLevelModules {
public:
    struct Level {
        const LevelModuleEntry* entry = nullptr;
        std::filesystem::path manifest;  // the level's art in the application package
    };

    // Keyed by the entry's level number; the entry must live as long as the registry (a static
    // of the level's code). Throws std::invalid_argument for a level below 1 or one registered
    // twice.
    void add(const LevelModuleEntry& entry, std::filesystem::path manifest);

    // Null when the level is not built in.
    const Level* find(int level) const;
    bool contains(int level) const { return find(level) != nullptr; }

private:
    std::map<int, Level> levels_;
};

}  // namespace qm
