#include "levels/level01/puzzles/TileSwapScreen.h"

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "levels/level01/puzzles/Level1Boards.h"

namespace qm {

TileSwapScreen::TileSwapScreen(LevelContainer& level) : level_(level) {}

GlowFilter TileSwapScreen::selectionGlow() {
    GlowFilter g;
    g.alpha = 1;
    g.blurX = 20;
    g.blurY = 20;
    return g;
}

std::shared_ptr<DisplayObject> TileSwapScreen::tile(int n) const {
    return art::at(art::at(level_.gameMc, "puz44"), "q" + std::to_string(n));
}

void TileSwapScreen::glow(int n, bool on) {
    if (auto t = tile(n)) t->setFilters(on ? std::vector<GlowFilter>{selectionGlow()} : std::vector<GlowFilter>{});
}

void TileSwapScreen::funz421() {
    ++round_;
    puzzle_.reset();
    tweensDone_ = 0;
    for (int n = 1; n <= TileSwapPuzzle::kTileCount; ++n) {
        auto t = tile(n);
        if (!t) continue;
        art::frame(t, puzzle_.picture(n));
        t->setFilters({});
        t->addEventListener(EventType::PointerDown, "puz44_fun", [this, n](Event&) { puz44_fun(n); });
        home_[static_cast<std::size_t>(n - 1)] = {t->x(), t->y()};
    }
    showBoard();
}

void TileSwapScreen::showBoard() {
    level1_boards::show(art::at(level_.gameMc, "puz44"), level1_boards::tiles(puzzle_));
}

void TileSwapScreen::resetfun6554() {
    for (int n = 1; n <= TileSwapPuzzle::kTileCount; ++n) glow(n, false);
    level_.enabletrue();
}

void TileSwapScreen::puz44_fun(int n) {
    level_.sounds().playsoundk("sound59");
    switch (puzzle_.press(n)) {
        case TileSwapPuzzle::Press::Selected: glow(n, true); break;
        case TileSwapPuzzle::Press::Cleared: resetfun6554(); break;
        case TileSwapPuzzle::Press::Swapping: {
            glow(n, true);
            level_.enablefalse("the tiles swap");
            const unsigned round = round_;
            level_.after(kSwapDelayMs, [this, round] { startSwap(round); });
            break;
        }
        case TileSwapPuzzle::Press::Refused: break;
    }
    showBoard();
}

void TileSwapScreen::startSwap(unsigned round) {
    if (round != round_ || !puzzle_.swapping()) return;
    level_.sounds().playsoundk("swaping");
    const int a = *puzzle_.firstTile(), b = *puzzle_.secondTile();
    auto ta = tile(a), tb = tile(b);
    if (!ta || !tb) {
        tweenEndFun6533();
        return;
    }
    tweensDone_ = 0;
    auto to = [this](int n) {
        const auto& [x, y] = home_[static_cast<std::size_t>(n - 1)];
        TweenTo t;
        t.x = x;
        t.y = y;
        return t;
    };
    TweenOptions options;
    options.ease = Ease::Linear;
    options.onComplete = [this, round] {
        if (round != round_) return;
        if (++tweensDone_ == 2) tweenEndFun6533();
    };
    level_.tween(ta, kSwapMs, to(b), options);
    level_.tween(tb, kSwapMs, to(a), options);
}

void TileSwapScreen::tweenEndFun6533() {
    if (!puzzle_.swapping()) return;
    const int a = *puzzle_.firstTile(), b = *puzzle_.secondTile();
    // The tiles stay where they are; their pictures change places.
    for (int n : {a, b})
        if (auto t = tile(n)) {
            const auto& [x, y] = home_[static_cast<std::size_t>(n - 1)];
            t->setX(x);
            t->setY(y);
        }
    puzzle_.finishSwap();
    art::frame(tile(a), puzzle_.picture(a));
    art::frame(tile(b), puzzle_.picture(b));
    for (int n = 1; n <= TileSwapPuzzle::kTileCount; ++n) glow(n, false);
    showBoard();
    const unsigned round = round_;
    level_.after(kReleaseMs, [this, round] {
        if (round != round_) return;
        level_.enabletrue();
        puz44_check();
    });
}

void TileSwapScreen::puz44_check() {
    if (!puzzle_.isSolved()) return;
    for (int n = 1; n <= TileSwapPuzzle::kTileCount; ++n)
        if (auto t = tile(n)) t->removeEventListener(EventType::PointerDown, "puz44_fun");
    const unsigned round = round_;
    level_.after(kSolvedMs, [this, round] {
        if (round == round_ && level_.gameMc->hasLabel("zoom58")) level_.gameMc->gotoAndStop("zoom58");
    });
}

}  // namespace qm
