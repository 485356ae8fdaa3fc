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
            [&level] { return art::at(level.gameMc, "puz44"); }),
      visit_(level) {}

GlowFilter TileSwapScreen::selectionGlow() {
    return chosenPieceGlow(0xFF0000);
}

void TileSwapScreen::funz421() {
    // Each set-up is a fresh visit: what an earlier one had going does nothing.
    visit_.enter();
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
            // Held through the swap's wait, slides and release; a visit ended meanwhile lets go.
            visit_.after(kSwapDelayMs, [this, lock = level_.lockInput("the tiles swap")] { startSwap(lock); });
            break;
        }
        case SwapBoard::Press::Refused:
            break;
    }
    showBoard();
}

void TileSwapScreen::startSwap(const InputLockHandle& lock) {
    if (!puzzle_.swapping()) return;
    level_.sounds().playsoundk("swaping");
    view_.slide(visit_.current(), [this, lock] { tweenEndFun6533(lock); });
}

void TileSwapScreen::tweenEndFun6533(const InputLockHandle& lock) {
    if (!view_.settle()) return;
    showBoard();
    visit_.after(kReleaseMs, [this, lock] {
        level_.enabletrue();
        puz44_check();
    });
}

void TileSwapScreen::puz44_check() {
    if (!puzzle_.solved()) return;
    view_.disarm();
    visit_.after(kSolvedMs, [this] {
        if (level_.gameMc->hasLabel("zoom58")) level_.gameMc->gotoAndStop("zoom58");
    });
}

}  // namespace qm
