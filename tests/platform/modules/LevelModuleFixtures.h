#pragma once
// What the level module loader's tests share: the test level's manifest, the game's name of a
// level's module, and the level's container clip once loaded.
#include <memory>
#include <string>

#include "platform/display/Clip.h"
#include "platform/modules/LevelModule.h"

namespace qm {

inline const std::string kLevelManifest = std::string(QM_TEST_DATA_DIR) + "/modules/level.json";

// The game's name of a level's module, as the game gives it to the loader.
inline std::string moduleName(int level) {
    return "QM_" + std::to_string(level);
}

// The loaded level's "gamecontainer" clip; null when the root has none.
inline std::shared_ptr<Clip> container(const LevelModule& level) {
    auto child = level.root()->getChildByName("gamecontainer");
    return child ? std::dynamic_pointer_cast<Clip>(child) : nullptr;
}

}  // namespace qm
