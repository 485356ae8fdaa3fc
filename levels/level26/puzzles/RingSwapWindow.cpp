/*
 * Runs the ring-swap puzzle inside the toolbox window, from its opening to the reward step.
 * imc1fun1 ties the window to its content and starts a round; taps go through puz123_fun to play_,
 * which calls back into drawBoard and afterSolve. Delays belong to visit_, so entering it afresh
 * or leaving it drops them. A solve, a paid skip and a close with a solve still due each set
 * ipuzzle1 to 1.
 */
#include "levels/level26/puzzles/RingSwapWindow.h"

#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/PlayClock.h"
#include "level_runtime/PuzzleHelp.h"
#include "levels/level26/puzzles/PuzzleBoards.h"
#include "levels/level26/puzzles/RingSwapRows.h"
#include "platform/display/Clip.h"

namespace qm {

namespace {

constexpr const char* kClosedKey = "ringSwapClosed";

}  // namespace

// The board is passed as a lookup and not as a pointer, because imc1fun1 can bring new content
// later. visit_ is declared before play_, so it exists when play_ is built with it.
RingSwapWindow::RingSwapWindow(LevelContainer& level)
    : level_(level),
      visit_(level),
      play_(level, visit_, ring_swap::rows(), ring_swap::play(), [this] { return art::at(content(), "puz123"); },
            {[this] { drawBoard(); }, [this] { afterSolve(); }}) {}

GlowFilter RingSwapWindow::selectionGlow() {
    return ring_swap::play().look.chosen;
}

std::shared_ptr<Clip> RingSwapWindow::content() const {
    return content_.lock();
}

void RingSwapWindow::imc1fun1(const std::shared_ptr<Clip>& content) {
    if (!content || level_.detached()) return;
    content_ = content;
    visit_.follow(content);
    content->addEventListener(EventType::RemovedFromStage, kClosedKey, [this](Event&) { closed(); });
    if (auto holder = art::at(content, "hintUI2"); holder && level_.panels().hintUI) {
        holder->addChild(level_.panels().hintUI);
        level_.panels().hintUI->setVisible(true);
        level_.listen(level_.panels().hintUI, EventType::PointerDown, "BghintFun",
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
    play_.stop();
    art::frame(board, 1);
    play_.start([this](int n) { puz123_fun(n); },
                [](DisplayObject& r, int n) {
                    r.setCaptions(boards::ringCaptions(n));
                    r.setButtonMode(true);
                });
}

void RingSwapWindow::drawBoard() {
    boards::write(content(), boards::ringSwap(play_.board()));
    // The selected ring says so, as the board marks it.
    const auto selected = play_.board().first();
    for (int n = 1; n <= ring_swap::kRings; ++n)
        if (auto ring = play_.view().piece(n)) ring->setCaptions(boards::ringCaptions(n, selected == n));
}

void RingSwapWindow::puz123_fun(int n) {
    auto board = art::at(content(), "puz123");
    auto tapped = play_.view().piece(n);
    if (!board || !tapped || level_.detached()) return;
    // Raised before the press is played, so that a ring about to slide passes over its siblings
    // and not under them.
    board->moveToTop(tapped.get());
    play_.press(n);
}

void RingSwapWindow::afterSolve() {
    art::visible(art::at(content(), "slide2"), false);
    level_.setVar("ipuzzle1", 1);
    takeHelpOut();
    // The variable is already set here, so a close within these 250 ms loses only the change to
    // "a2", not the solve.
    visit_.after(kRewardMs, [this] { showReward(); });
}

void RingSwapWindow::showReward() {
    if (auto c = content(); c && c->hasLabel("a2")) c->gotoAndStop("a2");
}

void RingSwapWindow::takeHelpOut() {
    level_.hints().help().remove();
    auto holder = art::at(content(), "hintUI2");
    // The hint button is shared by the level's panels, so it is taken out only while it still sits
    // in this window's holder. That also lets closed() call this again after a solve has already
    // removed it.
    if (level_.panels().hintUI && holder && level_.panels().hintUI->parent() == holder.get()) {
        level_.unlisten(level_.panels().hintUI, EventType::PointerDown, "BghintFun");
        holder->removeChild(level_.panels().hintUI.get());
    }
}

void RingSwapWindow::skipGranted() {
    auto c = content();
    if (!c || level_.detached()) return;
    visit_.enter(c);
    // The skip sets ipuzzle1 itself, so a solve still due from the board is dropped first.
    play_.forgetSolve();
    level_.setVar("ipuzzle1", 1);
    level_.clock().NProgresscheck();
    level_.enablefalse("the toolbox opens");
    takeHelpOut();
    // The toolbox opens; its reward step unlocks input.
    c->gotoAndPlay("a1");
    level_.lockUntilNextScript(c);
}

// solveDue() is asked before stop() ends the round, and content_ is cleared last because
// takeHelpOut finds the holder through it.
void RingSwapWindow::closed() {
    visit_.leave();
    // Solved just before the close: the solve counts, though its delay never came.
    if (play_.solveDue() && !level_.detached()) level_.setVar("ipuzzle1", 1);
    play_.stop();
    takeHelpOut();
    content_.reset();
}

}  // namespace qm
