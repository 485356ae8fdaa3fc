#pragma once
// Level 1's container: the level engine with level 1's script. Made by the level's class
// space for the placement `gamecontainer` of its root clip.
#include "level_runtime/LevelContainer.h"

namespace qm {

class Rgamecontainer1 final : public LevelContainer {
public:
    Rgamecontainer1(EventLoop& loop, OwnerId owner);
};

}  // namespace qm
