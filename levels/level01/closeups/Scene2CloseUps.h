#pragma once
// The rows of close-ups 13 to 23 (see Scene2And3CloseUps.h for what each panel holds).
#include <functional>

#include "level_kit/LevelFwd.h"

namespace qm {

struct Scene2CloseUps {
    static constexpr int kFlipPages = 5;
    static void add(CloseUpPanels& panels, std::function<void(LevelContainer&)> showQuestion);
};

}  // namespace qm
