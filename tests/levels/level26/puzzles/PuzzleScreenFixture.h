#pragma once
// Level 26's puzzle screens played as a player plays them: the level on its shipped art,
// the intro seen, taps through the stage in virtual time.
#include <gtest/gtest.h>

#include <string>

#include "level_runtime/HintEngine.h"
#include "levels/level26/puzzles/Level26PuzzleScreens.h"
#include "tests/levels/level26/Level26PlayFixture.h"

namespace qm::shell_test {

class PuzzleScreenFixture : public Level26PlayFixture {
protected:
    void SetUp() override {
        host.games[26] = Value();
        Level26PlayFixture::SetUp();
        given({{"cutscene1", 3}});
    }
    Level26PuzzleScreens& screens() { return script().puzzleScreens(); }
    std::string label() const { return level->gameMc->currentLabel(); }
    // The screen shown and its first steps run (they wait for a redraw).
    void enter(const std::string& screen) {
        level->gameMc->gotoAndStop(screen);
        loop.runFor(2 * kRedrawMs);
    }
    // A tap on the bar's button, as a finger does it.
    void tapBar(const std::string& button) {
        auto o = level->panels().puzzle_design ? level->panels().puzzle_design->find(button) : nullptr;
        ASSERT_TRUE(o) << button;
        const Rect b = o->getBounds();
        stage.pointerMove(b.x + b.width / 2, b.y + b.height / 2);
        stage.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage.pointerUp(b.x + b.width / 2, b.y + b.height / 2);
        loop.runFor(kRedrawMs);
    }
    int frameOf(const std::string& path) const { return art::currentFrame(gameAt(path)); }
    // The close-up holder open on close-up n.
    bool closeUpOpen(int n) const { return shownIn("panell") && labelOf("panell") == "a" + std::to_string(n); }
};

}  // namespace qm::shell_test
