#include "levels/level01/puzzles/MazeScreen.h"

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "levels/level01/puzzles/Level1Boards.h"

namespace qm {

namespace {

// The slid-out rod stands at its end this long after the solve's slide started.
constexpr double kRodMs = 400;

}  // namespace

MazeScreen::MazeScreen(LevelContainer& level, std::function<void()> completed)
    : level_(level), completed_(std::move(completed)), visit_(level) {}

std::shared_ptr<DisplayObject> MazeScreen::boardClip() const {
    return art::at(level_.gameMc, "puz59");
}

std::shared_ptr<DisplayObject> MazeScreen::art(const std::string& path) const {
    return art::at(boardClip(), path);
}

void MazeScreen::bindButtons(bool on) {
    for (int d = 1; d <= 4; ++d) {
        auto button = art("R" + std::to_string(d));
        if (!button) continue;
        if (on)
            button->addEventListener(EventType::PointerDown, "clikfn", [this, d](Event&) { clikfn(d); });
        else
            button->removeEventListener(EventType::PointerDown, "clikfn");
    }
}

void MazeScreen::insect() {
    // A reset goes on with the same visit: a solve already under way still slides its rod.
    visit_.follow(boardClip(), [this] { return boardClip(); });
    maze_.reset();
    for (int cell = 1; cell <= SlidingBlockMaze::kCellCount; ++cell)
        art::frame(art("a" + std::to_string(cell)), maze_.cellFrame(cell));
    for (int d = 1; d <= 4; ++d) art::frame(art("R" + std::to_string(d)), 1);
    bindButtons(true);
    art::label(art("rod"), "a1");
    level1_boards::show(art::at(level_.gameMc, "puz59"), level1_boards::maze(maze_));
}

void MazeScreen::clikfn(int button) {
    if (!SlidingBlockMaze::directionOfButton(button)) return;
    level_.sounds().playsoundk("metalclickglow");
    art::frame(art("R" + std::to_string(button)), 2);
    visit_.after(kPressMs, [this, button, lock = level_.lockInput("the blocks slide", kPressMs)] {
        lock->release();
        art::frame(art("R" + std::to_string(button)), 1);
        move(button);
    });
}

void MazeScreen::move(int button) {
    const SlidingBlockMaze::MoveResult result = maze_.move(*SlidingBlockMaze::directionOfButton(button));
    for (const SlidingBlockMaze::Step& step : result.steps) {
        art::frame(art("a" + std::to_string(step.from)), maze_.cellFrame(step.from));
        art::frame(art("a" + std::to_string(step.to)), maze_.cellFrame(step.to));
    }
    level1_boards::show(art::at(level_.gameMc, "puz59"), level1_boards::maze(maze_));
    if (!result.accepted || !maze_.isSolved()) return;
    bindButtons(false);
    // The solve lands even when the screen is left meanwhile: rodfun saves it.
    visit_.afterEvenIfLeft(kFinishMs, [this] { rodfun(); });
}

void MazeScreen::rodfun() {
    Clip* rod = art::clip(art("rod"));
    // A reset in between put the blocks back: the rod only goes to its end.
    if (!maze_.isSolved()) {
        art::label(art("rod"), "a2");
        return;
    }
    level_.sounds().playsoundk("metalslide");
    level_.enablefalse("the rod slides out", kCompleteMs);
    if (rod && rod->hasLabel("a1")) rod->gotoAndPlay("a1");
    level_.setVar(SlidingBlockMaze::kResultVariable, SlidingBlockMaze::kSolved);
    visit_.after(kRodMs, [this] { art::label(art("rod"), "a2"); });
    // The frame's completion applies the saved result and gives input back.
    visit_.afterEvenIfLeft(kCompleteMs, [this] {
        if (completed_) completed_();
    });
}

}  // namespace qm
