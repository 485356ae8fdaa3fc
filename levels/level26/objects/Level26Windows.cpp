#include "levels/level26/objects/Level26Windows.h"

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "levels/level26/Level26Script.h"
#include "levels/level26/objects/Level26ObjectTable.h"
#include "levels/level26/puzzles/PuzzleBoards.h"
#include "levels/level26/puzzles/RingSwapRows.h"

namespace qm {

namespace {

StepRow waitFor(VarTest done) {
    return waitForObject(std::move(done));
}

// A window whose drop area `hit` takes the presses that ask what it still needs.
InnerWindowSpec window(int number, std::vector<StepRow> steps, std::vector<std::string> soundCues = {}) {
    InnerWindowSpec w = innerWindow(number, std::move(steps), std::move(soundCues));
    w.needArea = "hit";
    return w;
}

// The clock's four parts show as they go in.
void showClockParts(LevelContainer& level) {
    auto content = art::at(level.gameMc, "panell.mc");
    const char* flags[] = {"ipuzzle2a", "ipuzzle2b", "ipuzzle2c", "ipuzzle2d"};
    for (int k = 1; k <= 4; ++k) art::visible(art::at(content, "i" + std::to_string(k)), level.var(flags[k - 1]) == 1);
}

// The rings show their start faces, each under its own number, from the window's first
// frame: the puzzle is armed only once the window has opened, and until then the art's first
// face on every ring would be read as the puzzle's state.
void showRingStartFaces(LevelContainer& level) {
    auto board = art::at(level.gameMc, "panell.mc.puz123");
    if (!board) return;
    const SwapBoardRows& rows = ring_swap::rows();
    for (std::size_t i = 0; i < rows.start.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        auto ring = art::at(board, "n" + std::to_string(n));
        if (!ring) continue;
        ring->setCaptions(boards::ringCaptions(n));
        art::frame(ring, rows.start[i]);
    }
}

}  // namespace

std::vector<InnerWindowSpec> Level26Windows::specs() {
    std::vector<InnerWindowSpec> w;

    // The toolbox: the ring swap first, then the small key.
    {
        StepRow puzzle{.done = VarTest{{ge("ipuzzle1", 1)}}};
        puzzle.then = [](LevelContainer& level) {
            Level26Script::of(level).windows().ringSwap().imc1fun1(
                std::dynamic_pointer_cast<Clip>(art::at(level.gameMc, "panell.mc")));
        };
        InnerWindowSpec toolbox = window(1, {puzzle, StepRow{.pickups = {level26Pickup(8)}}});
        // The solution overlay, once earned by the hint, shows until the puzzle is solved.
        toolbox.setUp = [](LevelContainer& level) {
            art::visible(art::at(level.gameMc, "panell.mc.slide2"),
                         level.var("slide2") >= 1 && level.var("ipuzzle1") < 1);
            if (level.var("ipuzzle1") < 1) showRingStartFaces(level);
        };
        w.push_back(std::move(toolbox));
    }

    // The clock: the small key, then the four parts, then the lever handle.
    {
        StepRow parts = waitFor({{ge("ipuzzle2", 2)}});
        parts.enter = showClockParts;
        w.push_back(window(2, {waitFor({{ge("ipuzzle2", 1)}}), parts, StepRow{.pickups = {level26Pickup(9)}}},
                           {"attach", "globeopen"}));
    }

    // The case: the lever handle, then the workshop key.
    w.push_back(window(3, {waitFor({{ge("ipuzzle3", 1)}}), StepRow{.pickups = {level26Pickup(11)}}}, {"keyrotate"}));
    return w;
}

std::vector<PuzzleSkipRow> Level26Windows::skipRows() {
    return {{"iner1", [](LevelContainer& level) { Level26Script::of(level).windows().ringSwap().skipGranted(); }}};
}

Level26Windows::Level26Windows(LevelContainer& level, PuzzleFrame& frame)
    : ringSwap_(level), windows_(level, specs()), frame_(frame) {}

void Level26Windows::askSkip() {
    frame_.yes_skip();
}

void level26RingSwapRestart(LevelContainer& level) {
    Level26Script::of(level).windows().ringSwap().puz123funz41();
}

void level26RingSwapSkip(LevelContainer& level) {
    Level26Script::of(level).windows().askSkip();
}

}  // namespace qm
