/*
 * Plays the ring puzzle on the window's clip: taps go to puzzle_, an accepted pair slides, and the
 * faces change once both slides have ended. The path is puz123_fun, tweenEndFun65, puz123_check,
 * then afterSolve and showReward if the board is solved, with a delay before each of the last
 * three. Slides and delays can outlast the window, so their callbacks compare the clip they began
 * with to content_. closed() undoes whatever is still going when the clip leaves the stage.
 */
#include "levels/level26/windows/RingSwapWindow.h"

#include <utility>

#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"
#include "level_runtime/PuzzleHelp.h"
#include "levels/level26/puzzles/PuzzleBoards.h"
#include "platform/display/Clip.h"

namespace qm {

namespace {

constexpr const char* kPressKey = "puz123_fun";
constexpr const char* kClosedKey = "ringSwapClosed";

void drawBoard(const std::shared_ptr<Clip>& content, const RingSwapPuzzle& puzzle) {
    boards::write(content, boards::ringSwap(puzzle));
}

}  // namespace

RingSwapWindow::RingSwapWindow(LevelContainer& level) : level_(level) {}

GlowFilter RingSwapWindow::selectionGlow() {
    GlowFilter g;
    g.color = 65535;
    g.alpha = 1;
    g.blurX = 20;
    g.blurY = 20;
    return g;
}

std::shared_ptr<Clip> RingSwapWindow::content() const {
    return content_.lock();
}

std::shared_ptr<DisplayObject> RingSwapWindow::ring(int n) const {
    return art::at(art::at(content(), "puz123"), "n" + std::to_string(n));
}

void RingSwapWindow::glowOff() {
    for (int n = 1; n <= RingSwapPuzzle::kRings; ++n)
        if (auto r = ring(n)) r->setFilters({});
}

// Runs a step after a delay unless the window has closed or holds another clip by then. Each delay
// is filed under its own token, which its callback erases before the step runs, so a step may
// start the next delay and cancelDelays() finds only those still waiting.
void RingSwapWindow::later(double ms, void (RingSwapWindow::*step)()) {
    const unsigned token = ++lastToken_;
    const TimerId id = level_.after(ms, [this, step, token, weak = content_] {
        timers_.erase(token);
        if (weak.expired() || weak.lock() != content()) return;
        (this->*step)();
    });
    if (id != 0) timers_[token] = id;
}

void RingSwapWindow::cancelDelays() {
    for (const auto& [token, id] : std::exchange(timers_, {})) level_.clearTimer(id);
}

// Binds the window to a newly opened clip. The level's own hint button is moved into this window's
// holder, which is why takeHelpOut() has to take it out again.
void RingSwapWindow::imc1fun1(const std::shared_ptr<Clip>& content) {
    if (!content || level_.detached()) return;
    content_ = content;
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
    // A restart drops whatever the last round had going.
    cancelDelays();
    for (int n = 1; n <= RingSwapPuzzle::kRings; ++n) level_.stopTweens(ring(n));
    swapLock_.reset();
    solvePending_ = false;
    tweensDone_ = 0;
    art::frame(board, 1);
    puzzle_.restart();
    for (int n = 1; n <= RingSwapPuzzle::kRings; ++n) {
        auto r = ring(n);
        if (!r) continue;
        r->setCaptions(boards::ringCaptions(n));
        // A ring's frame number is its face, so ring 1 starts on frame 8 and ring 2 on frame 2.
        art::frame(r, puzzle_.face(n));
        r->setButtonMode(true);
        r->setFilters({});
        r->addEventListener(EventType::PointerDown, kPressKey, [this, n](Event&) { puz123_fun(n); });
        // The resting place serves twice: as the target of the neighbour's slide and as the spot
        // the ring returns to afterwards.
        home_[static_cast<std::size_t>(n - 1)] = {r->x(), r->y()};
    }
    drawBoard(content(), puzzle_);
}

// Ends a second tap that made no pair: puzzle_ has already dropped its selection, so the lock
// taken for the swap and the glows go too.
void RingSwapWindow::resetfun65() {
    swapLock_.reset();
    level_.enabletrue();
    glowOff();
    drawBoard(content(), puzzle_);
}

void RingSwapWindow::puz123_fun(int n) {
    auto board = art::at(content(), "puz123");
    auto tapped = ring(n);
    if (!board || !tapped || level_.detached()) return;
    // The tapped ring is drawn above the others, so it slides over them.
    board->moveToTop(tapped.get());
    // Read before tap(), which changes the selection.
    const bool second = puzzle_.firstRing().has_value();
    if (!second) {
        if (puzzle_.tap(n) != RingSwapPuzzle::Tap::Selected) return;
        level_.sounds().playsoundk("buttonclick");
        tapped->setFilters({selectionGlow()});
        drawBoard(content(), puzzle_);
        return;
    }
    tapped->setFilters({selectionGlow()});
    // Input is locked before the pair is judged; resetfun65() gives it back if no swap follows,
    // puz123_check() if one does.
    swapLock_ = level_.lockInput("the rings swap");
    const int first = *puzzle_.firstRing();
    if (puzzle_.tap(n) != RingSwapPuzzle::Tap::Swapping) {
        resetfun65();
        return;
    }
    level_.sounds().playsoundk("swoosh");
    tweensDone_ = 0;
    auto to = [this](int k) {
        const auto& [x, y] = home_[static_cast<std::size_t>(k - 1)];
        TweenTo t;
        t.x = x;
        t.y = y;
        return t;
    };
    TweenOptions options;
    options.ease = Ease::QuadOut;
    options.onComplete = [this, weak = content_] {
        if (weak.expired() || weak.lock() != content()) return;
        // Both slides share this callback, so the swap is finished once, by whichever ends last.
        if (++tweensDone_ == 2) tweenEndFun65();
    };
    level_.tween(ring(first), kSwapMs, to(n), options);
    level_.tween(tapped, kSwapMs, to(first), options);
}

// The rings slid into each other's places, but a ring keeps its place and only its face changes.
// So both jump home and trade frames together, which leaves the picture as the slide ended. With
// rings 1 and 2 at the start, showing 8 and 2, ring 1 returns home showing 2 and ring 2 showing 8.
void RingSwapWindow::tweenEndFun65() {
    if (!puzzle_.swapping()) return;
    tweensDone_ = 0;
    // Copied first, because finishSwap() clears the pair while both numbers are still needed for
    // the frames.
    const int a = *puzzle_.firstRing(), b = *puzzle_.secondRing();
    for (int n : {a, b})
        if (auto r = ring(n)) {
            const auto& [x, y] = home_[static_cast<std::size_t>(n - 1)];
            r->setX(x);
            r->setY(y);
        }
    puzzle_.finishSwap();
    art::frame(ring(a), puzzle_.face(a));
    art::frame(ring(b), puzzle_.face(b));
    glowOff();
    drawBoard(content(), puzzle_);
    later(kReleaseMs, &RingSwapWindow::puz123_check);
}

void RingSwapWindow::puz123_check() {
    swapLock_.reset();
    level_.enabletrue();
    if (!puzzle_.solved()) return;
    for (int n = 1; n <= RingSwapPuzzle::kRings; ++n)
        if (auto r = ring(n)) r->removeEventListener(EventType::PointerDown, kPressKey);
    // From here until afterSolve() the solve is not yet saved; the flag lets closed() save it if
    // the window goes first.
    solvePending_ = true;
    later(kSolvedMs, &RingSwapWindow::afterSolve);
}

void RingSwapWindow::afterSolve() {
    solvePending_ = false;
    art::visible(art::at(content(), "slide2"), false);
    level_.setVar("ipuzzle1", 1);
    takeHelpOut();
    later(kRewardMs, &RingSwapWindow::showReward);
}

void RingSwapWindow::showReward() {
    // A clip without this label stays on its current frame.
    if (auto c = content(); c && c->hasLabel("a2")) c->gotoAndStop("a2");
}

// The hint button is removed only while it sits in this window's holder, so a second call, or one
// after it has moved elsewhere, leaves it alone.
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
    // A solve step still waiting would otherwise run later and move the clip while the opening
    // plays.
    cancelDelays();
    solvePending_ = false;
    level_.setVar("ipuzzle1", 1);
    level_.clock().NProgresscheck();
    level_.enablefalse("the toolbox opens");
    takeHelpOut();
    // The toolbox opens; its reward step unlocks input.
    c->gotoAndPlay("a1");
}

// The clip is let go last, since stopping the slides and taking the help out both find their
// objects through content_.
void RingSwapWindow::closed() {
    cancelDelays();
    for (int n = 1; n <= RingSwapPuzzle::kRings; ++n) level_.stopTweens(ring(n));
    // Solved just before the close: the solve counts, though its delay never came.
    if (solvePending_ && !level_.detached()) level_.setVar("ipuzzle1", 1);
    solvePending_ = false;
    takeHelpOut();
    swapLock_.reset();
    puzzle_.restart();
    content_.reset();
}

}  // namespace qm
