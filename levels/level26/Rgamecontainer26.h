#pragma once
// Level 26's container: the level engine with level 26's script and object rows. Made by the
// level's class space for the placement `gamecontainer` of its root clip.
#include "level_runtime/LevelContainer.h"

namespace qm {

class Rgamecontainer26 final : public LevelContainer {
public:
    Rgamecontainer26(EventLoop& loop, OwnerId owner);
};

}  // namespace qm
