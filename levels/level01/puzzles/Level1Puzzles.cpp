/*
 * Joins the puzzle frame to its two playable screens and hands out their label handlers.
 */
#include "levels/level01/puzzles/Level1Puzzles.h"

#include <functional>
#include <utility>

namespace qm {

// The rows refer to hooks_, so it is declared before frame_; its visit belongs to the frame and
// can be filled in only afterwards.
Level1Puzzles::Level1Puzzles(LevelContainer& level)
    : frame_(level, level1PuzzleRows(hooks_)), maze_(level, [this] { frame_.puzzle_Completed(); }), tiles_(level) {
    hooks_.visit = &frame_.visit();
}

void Level1Puzzles::addHandlers(LabelHandlers& h) {
    auto entry = [this](std::function<void()> run) {
        return [this, run = std::move(run)] {
            // Looked up on each entry, so a hook set after addHandlers still runs, ahead of the
            // screen's own set-up.
            if (hooks_.enteringScreen) hooks_.enteringScreen();
            run();
        };
    };
    h.push_back({"zoom51Handler", entry([this] { frame_.openScreen("zoom51", [this] { maze_.insect(); }); })});
    h.push_back({"zoom52Handler", entry([this] { frame_.openScreen("zoom52", [this] { tiles_.funz421(); }); })});
    h.push_back({"zoom53Handler", entry([this] { frame_.zoom53Handler(); })});
    h.push_back({"zoom58Handler", entry([this] { frame_.zoom58Handler(); })});
    h.push_back({"congHandler", entry([this] { frame_.congHandler(); })});
}

}  // namespace qm
