#pragma once
// Level 1's nine inner windows wired to the level's object layer: pick-ups on its slots,
// click triggers through Click_Movefun, objects handed back without a flight. The close-up
// panel that iner8 opens over itself comes through `chainOpen` (the level's panels).
#include <functional>
#include <memory>

#include "level_kit/windows/InnerWindows.h"

namespace qm {

class LevelContainer;

std::unique_ptr<InnerWindows> makeLevel1InnerWindows(LevelContainer& level, std::function<void(int panel)> chainOpen);

}  // namespace qm
