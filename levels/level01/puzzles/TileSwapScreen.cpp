#include "levels/level01/puzzles/TileSwapScreen.h"

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "levels/level01/puzzles/Level1Boards.h"
#include "levels/level01/puzzles/TileSwapRows.h"

namespace qm {

TileSwapScreen::TileSwapScreen(LevelContainer& level)
    : level_(level),
      puzzle_(tile_swap::rows()),
      view_(level, puzzle_, SwapBoardLook{"q", "puz44_fun", selectionGlow(), kSwapMs, Ease::Linear},
            [&level] { return art::at(level.gameMc, "puz44"); }) {}

GlowFilter TileSwapScreen::selectionGlow() {
    GlowFilter g;
    g.alpha = 1;
    g.blurX = 20;
    g.blurY = 20;
    return g;
}

void TileSwapScreen::funz421() {
    ++round_;
    puzzle_.reset();
    view_.arm([this](int n) { puz44_fun(n); });
    showBoard();
}

void TileSwapScreen::showBoard() {
    level1_boards::show(art::at(level_.gameMc, "puz44"), level1_boards::tiles(puzzle_));
}

void TileSwapScreen::resetfun6554() {
    view_.glowOff();
    level_.enabletrue();
}

void TileSwapScreen::puz44_fun(int n) {
    level_.sounds().playsoundk("sound59");
    switch (puzzle_.press(n)) {
        case SwapBoard::Press::Selected:
            view_.glow(n, true);
            break;
        case SwapBoard::Press::Dropped:
            resetfun6554();
            break;
        case SwapBoard::Press::Swapping: {
            view_.glow(n, true);
            level_.enablefalse("the tiles swap");
            const unsigned round = round_;
            level_.after(kSwapDelayMs, [this, round] { startSwap(round); });
            break;
        }
        case SwapBoard::Press::Refused:
            break;
    }
    showBoard();
}

void TileSwapScreen::startSwap(unsigned round) {
    if (round != round_ || !puzzle_.swapping()) return;
    level_.sounds().playsoundk("swaping");
    view_.slide([this, round] { return round == round_; }, [this] { tweenEndFun6533(); });
}

void TileSwapScreen::tweenEndFun6533() {
    if (!view_.settle()) return;
    showBoard();
    const unsigned round = round_;
    level_.after(kReleaseMs, [this, round] {
        if (round != round_) return;
        level_.enabletrue();
        puz44_check();
    });
}

void TileSwapScreen::puz44_check() {
    if (!puzzle_.solved()) return;
    view_.disarm();
    const unsigned round = round_;
    level_.after(kSolvedMs, [this, round] {
        if (round == round_ && level_.gameMc->hasLabel("zoom58")) level_.gameMc->gotoAndStop("zoom58");
    });
}

}  // namespace qm
