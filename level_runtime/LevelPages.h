#pragma once
// The art of the level's pages around play: the title page's play and continue buttons and its
// share pop-up (which asks whether saved progress starts over), the instruction page with the
// mode buttons and their info panel, and the level-complete panel the puzzle frame puts up at
// the level's end. The shell builds the title and instruction pages and is their one writer;
// the puzzle frame sets the level-complete panel through LevelContainer::setMcGameCong. The
// interface library and the host read them through LevelContainer::pages().
#include <memory>

#include "platform/display/DisplayObject.h"

namespace qm {

struct LevelPages {
    // The title page.
    std::shared_ptr<DisplayObject> btnPlay, btnContinue, MSharepopup;
    // The instruction page.
    std::shared_ptr<DisplayObject> instmc;
    // The level-complete panel.
    std::shared_ptr<DisplayObject> mcGameCong;
};

}  // namespace qm
