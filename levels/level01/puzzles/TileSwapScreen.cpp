/*
 * Ties the kit's swap board to the level: funz421() opens a new visit and starts the play, whose
 * presses come back through puz44_fun(), and the two callbacks given at construction redraw the
 * board and lead on to the next picture.
 */
#include "levels/level01/puzzles/TileSwapScreen.h"

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "levels/level01/puzzles/Level1Boards.h"
#include "levels/level01/puzzles/TileSwapRows.h"

namespace qm {

// play_ is handed visit_, so visit_ has to stay declared before it.
TileSwapScreen::TileSwapScreen(LevelContainer& level)
    : level_(level),
      visit_(level),
      play_(level, visit_, tile_swap::rows(), tile_swap::play(), [&level] { return art::at(level.gameMc, "puz44"); },
            {[this] { showBoard(); },
             [this] {
                 if (level_.gameMc->hasLabel("zoom58")) level_.gameMc->gotoAndStop("zoom58");
             }}) {}

GlowFilter TileSwapScreen::selectionGlow() {
    return tile_swap::play().look.chosen;
}

void TileSwapScreen::funz421() {
    // Each set-up is a fresh visit: what an earlier one had going does nothing.
    visit_.enter();
    play_.start([this](int n) { puz44_fun(n); });
}

void TileSwapScreen::showBoard() {
    level1_boards::show(art::at(level_.gameMc, "puz44"), level1_boards::tiles(play_.board()));
}

void TileSwapScreen::puz44_fun(int n) {
    play_.press(n);
}

}  // namespace qm
