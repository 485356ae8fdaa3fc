#include "levels/level26/puzzles/RingSwapWindow.h"

#include <utility>

#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"
#include "level_runtime/PuzzleHelp.h"
#include "levels/level26/puzzles/PuzzleBoards.h"
#include "levels/level26/puzzles/RingSwapRows.h"
#include "platform/display/Clip.h"

namespace qm {

namespace {

constexpr const char* kPressKey = "puz123_fun";
constexpr const char* kClosedKey = "ringSwapClosed";

void drawBoard(const std::shared_ptr<Clip>& content, const SwapBoard& puzzle) {
    boards::write(content, boards::ringSwap(puzzle));
}

}  // namespace

RingSwapWindow::RingSwapWindow(LevelContainer& level)
    : level_(level),
      puzzle_(ring_swap::rows()),
      view_(level, puzzle_, SwapBoardLook{"n", kPressKey, selectionGlow(), kSwapMs, Ease::QuadOut},
            [this] { return art::at(content(), "puz123"); }),
      visit_(level) {}

GlowFilter RingSwapWindow::selectionGlow() {
    return chosenPieceGlow(0x00FFFF);
}

std::shared_ptr<Clip> RingSwapWindow::content() const {
    return content_.lock();
}

void RingSwapWindow::imc1fun1(const std::shared_ptr<Clip>& content) {
    if (!content || level_.detached()) return;
    content_ = content;
    visit_.follow(content);
    content->addEventListener(EventType::RemovedFromStage, kClosedKey, [this](Event&) { closed(); });
    if (auto holder = art::at(content, "hintUI2"); holder && level_.hintUI) {
        holder->addChild(level_.hintUI);
        level_.hintUI->setVisible(true);
        level_.listen(level_.hintUI, EventType::PointerDown, "BghintFun",
                      [this](Event&) { level_.hints().BghintFun(); });
    }
    level_.hints().help().place("mc.solveUI2");
    puz123funz41();
}

void RingSwapWindow::puz123funz41() {
    auto board = art::at(content(), "puz123");
    if (!board) return;
    // A restart is a fresh visit: it drops whatever the last round had going.
    visit_.enter(content());
    view_.stopSlides();
    swapLock_.reset();
    solvePending_ = false;
    art::frame(board, 1);
    puzzle_.reset();
    view_.arm([this](int n) { puz123_fun(n); },
              [](DisplayObject& r, int n) {
                  r.setCaptions(boards::ringCaptions(n));
                  r.setButtonMode(true);
              });
    drawBoard(content(), puzzle_);
}

void RingSwapWindow::resetfun65() {
    swapLock_.reset();
    level_.enabletrue();
    view_.glowOff();
    drawBoard(content(), puzzle_);
}

void RingSwapWindow::puz123_fun(int n) {
    auto board = art::at(content(), "puz123");
    auto tapped = view_.piece(n);
    if (!board || !tapped || level_.detached()) return;
    board->moveToTop(tapped.get());
    const bool second = puzzle_.first().has_value();
    if (!second) {
        if (puzzle_.press(n) != SwapBoard::Press::Selected) return;
        level_.sounds().playsoundk("buttonclick");
        tapped->setFilters({selectionGlow()});
        drawBoard(content(), puzzle_);
        return;
    }
    tapped->setFilters({selectionGlow()});
    swapLock_ = level_.lockInput("the rings swap");
    if (puzzle_.press(n) != SwapBoard::Press::Swapping) {
        resetfun65();
        return;
    }
    level_.sounds().playsoundk("swoosh");
    view_.slide(visit_.current(), [this] { tweenEndFun65(); });
}

void RingSwapWindow::tweenEndFun65() {
    if (!view_.settle()) return;
    drawBoard(content(), puzzle_);
    visit_.after(kReleaseMs, [this] { puz123_check(); });
}

void RingSwapWindow::puz123_check() {
    swapLock_.reset();
    level_.enabletrue();
    if (!puzzle_.solved()) return;
    view_.disarm();
    solvePending_ = true;
    visit_.after(kSolvedMs, [this] { afterSolve(); });
}

void RingSwapWindow::afterSolve() {
    solvePending_ = false;
    art::visible(art::at(content(), "slide2"), false);
    level_.setVar("ipuzzle1", 1);
    takeHelpOut();
    visit_.after(kRewardMs, [this] { showReward(); });
}

void RingSwapWindow::showReward() {
    if (auto c = content(); c && c->hasLabel("a2")) c->gotoAndStop("a2");
}

void RingSwapWindow::takeHelpOut() {
    level_.hints().help().remove();
    auto holder = art::at(content(), "hintUI2");
    if (level_.hintUI && holder && level_.hintUI->parent() == holder.get()) {
        level_.unlisten(level_.hintUI, EventType::PointerDown, "BghintFun");
        holder->removeChild(level_.hintUI.get());
    }
}

void RingSwapWindow::skipGranted() {
    auto c = content();
    if (!c || level_.detached()) return;
    visit_.enter(c);
    solvePending_ = false;
    level_.setVar("ipuzzle1", 1);
    level_.clock().NProgresscheck();
    level_.enablefalse("the toolbox opens");
    takeHelpOut();
    // The toolbox opens; its reward step unlocks input.
    c->gotoAndPlay("a1");
}

void RingSwapWindow::closed() {
    visit_.leave();
    view_.stopSlides();
    // Solved just before the close: the solve counts, though its delay never came.
    if (solvePending_ && !level_.detached()) level_.setVar("ipuzzle1", 1);
    solvePending_ = false;
    takeHelpOut();
    swapLock_.reset();
    puzzle_.reset();
    content_.reset();
}

}  // namespace qm
