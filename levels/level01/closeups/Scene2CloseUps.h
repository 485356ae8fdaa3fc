#pragma once
// The rows of close-ups 13 to 23 (see Scene2And3CloseUps.h for what each panel holds).
#include <functional>

namespace qm {

class CloseUpPanels;
class LevelContainer;

struct Scene2CloseUps {
    static constexpr int kFlipPages = 5;
    static void add(CloseUpPanels& panels, std::function<void(LevelContainer&)> showQuestion);
};

}  // namespace qm
