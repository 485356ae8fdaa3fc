#pragma once
// The rows of close-ups 24 to 28 (see Scene2And3CloseUps.h for what each panel holds).
#include "level_kit/LevelFwd.h"
namespace qm {

struct Scene3CloseUps {
    static void add(CloseUpPanels& panels);
};

}  // namespace qm
