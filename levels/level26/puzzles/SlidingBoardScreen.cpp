/*
 * Puts the sliding board on screen and turns presses into moves of its clips. bind hooks the
 * clip's two labelled steps; the first sets up a round, and each press then goes through funz21 to
 * the puzzle, two tweens, tweenEndFun and the solved check. The cell clips never change places for
 * good: they slide, return home and exchange contents by being redrawn. bound_ names the clip
 * being served, and current() stops steps that arrive for another one or after the level is
 * detached.
 */
#include "levels/level26/puzzles/SlidingBoardScreen.h"

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "levels/level26/puzzles/PuzzleBoards.h"
#include "levels/level26/puzzles/RingSwapWindow.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"

namespace qm {

namespace {

constexpr const char* kPressKey = "funz21";
constexpr const char* kLeftKey = "slidingBoardLeft";

}  // namespace

SlidingBoardScreen::SlidingBoardScreen(LevelContainer& level, std::function<void()> openBar,
                                       std::function<void()> completed)
    : level_(level), openBar_(std::move(openBar)), completed_(std::move(completed)) {}

// The level's one selection glow: cyan, blur 20 by 20, outer, as on the toolbox's rings.
GlowFilter SlidingBoardScreen::glow1() {
    return RingSwapWindow::selectionGlow();
}

// Remembers the board and its 24 cells so that each draw need not search the tree by name. The
// result holds while the root, the stage and the stage's tree change count are the same; any
// difference looks everything up again. Returns null when the root has no stage, and the callers
// then search directly.
const SlidingBoardScreen::Found* SlidingBoardScreen::found() const {
    const std::shared_ptr<DisplayObject>& root = level_.gameMc;
    const Stage* stage = root ? root->stage() : nullptr;
    if (!stage) return nullptr;
    // Compares ownership and not addresses: the stored weak pointer keeps its control block, so a
    // new root at a reused address cannot pass for the old one.
    const bool sameRoot = !found_.root.owner_before(root) && !root.owner_before(found_.root);
    if (sameRoot && !found_.root.expired() && found_.stage == stage && found_.tree == stage->treeChangeCount())
        return &found_;
    found_.root = root;
    found_.stage = stage;
    found_.tree = stage->treeChangeCount();
    auto zm52 = std::dynamic_pointer_cast<Clip>(art::at(root, "zm52"));
    found_.board = zm52;
    for (int n = 1; n <= SlidingBoardPuzzle::kCells; ++n)
        found_.cells[static_cast<std::size_t>(n - 1)] = art::at(zm52, "a" + std::to_string(n));
    return &found_;
}

std::shared_ptr<Clip> SlidingBoardScreen::board() const {
    if (const Found* f = found()) return f->board.lock();
    return std::dynamic_pointer_cast<Clip>(art::at(level_.gameMc, "zm52"));
}

std::shared_ptr<DisplayObject> SlidingBoardScreen::cell(int n) const {
    if (const Found* f = found(); f && n >= 1 && n <= SlidingBoardPuzzle::kCells)
        return f->cells[static_cast<std::size_t>(n - 1)].lock();
    return art::at(board(), "a" + std::to_string(n));
}

bool SlidingBoardScreen::current() const {
    auto zm52 = board();
    return zm52 && zm52 == bound_.lock() && !level_.detached();
}

void SlidingBoardScreen::bind() {
    auto zm52 = board();
    if (!zm52) return;
    // Clears locks and puzzle state of an earlier binding; it also resets bound_, so it must run
    // before the new clip is stored.
    left();
    bound_ = zm52;
    zm52->addEventListener(EventType::RemovedFromStage, kLeftKey, [this](Event&) { left(); });
    zm52->addFrameScript("a1", [this] { zm52fun11(); });
    zm52->addFrameScript("a2", [this] { zm52fun22(); });
    // The start layout shows from the first look, not only once the first step has run.
    draw();
}

// The screen has gone: what its move or its solved animation held goes with it.
void SlidingBoardScreen::left() {
    moveLock_.reset();
    solveLock_.reset();
    correctCountz21_ = 0;
    puzzle_.reset();
    bound_.reset();
}

void SlidingBoardScreen::zm52fun11() {
    auto zm52 = board();
    if (!current()) return;
    zm52->stop();
    level_.enabletrue();
    // A board finished earlier goes on to "a2" without a new round, so no press listeners are
    // added and the bar is not opened.
    if (level_.var("puzzle52") >= 1) {
        if (zm52->hasLabel("a2")) zm52->gotoAndStop("a2");
        return;
    }
    zm52fun1();
    if (openBar_) openBar_();
}

void SlidingBoardScreen::zm52fun1() {
    if (!current()) return;
    puzzle_.reset();
    correctCountz21_ = 0;
    for (int n = 1; n <= SlidingBoardPuzzle::kCells; ++n) {
        auto c = cell(n);
        if (!c) continue;
        c->setButtonMode(true);
        c->setFilters({});
        // Both the slides and the return after them use these positions, so they must be read
        // while the cells stand in their own places.
        home_[static_cast<std::size_t>(n - 1)] = {c->x(), c->y()};
        c->addEventListener(EventType::PointerDown, kPressKey, [this, n](Event&) { funz21(n); });
    }
    if (auto rst = art::at(board(), "rst"))
        rst->addEventListener(EventType::PointerDown, "reset51", [this](Event&) { reset51(); });
    draw();
}

void SlidingBoardScreen::draw() {
    for (int n = 1; n <= SlidingBoardPuzzle::kCells; ++n) {
        auto c = cell(n);
        if (!c) continue;
        // Each place says which it is, as the board's drawing numbers it.
        DisplayObject::Captions& words = captions_[static_cast<std::size_t>(n - 1)];
        if (!words) words = boards::slidingBoardCaptions(n);
        // The captions are made once per cell and then shared, so an unchanged cell is not given
        // them again.
        if (c->captions() != words) c->setCaptions(words);
        art::frame(c, puzzle_.frame(n));
    }
    // The board's text is rebuilt only when the puzzle differs in a cell, the selection, the move
    // or the press count, but it is written on every draw.
    if (worded_ != puzzle_) {
        words_ = boards::slidingBoard(puzzle_);
        worded_ = puzzle_;
    }
    boards::write(board(), words_);
}

void SlidingBoardScreen::glowOff() {
    for (int n = 1; n <= SlidingBoardPuzzle::kCells; ++n)
        if (auto c = cell(n)) c->setFilters({});
}

void SlidingBoardScreen::funz21(int n) {
    auto pressed = cell(n);
    if (!current() || !pressed) return;
    glowOff();
    pressed->setFilters({glow1()});
    level_.sounds().playsoundk("buttonclick");
    const SlidingBoardPuzzle::Press result = puzzle_.press(n);
    if (result == SlidingBoardPuzzle::Press::Refused) return;
    // The glow stays only on a newly selected piece; a move or a cancelled press clears it.
    if (result != SlidingBoardPuzzle::Press::Selected) glowOff();
    draw();
    if (result != SlidingBoardPuzzle::Press::Moving) return;
    // The selected cell holds the piece and n is the empty target, so the two clips slide to each
    // other's home. For a move from 12 to 6, a12 slides to a6's place and a6 to a12's.
    const int from = *puzzle_.selected();
    moveLock_ = level_.lockInput("the piece slides", SlidingBoardPuzzle::kMoveMs);
    level_.sounds().playsoundk("puzzle2");
    correctCountz21_ = 0;
    auto to = [this](int k) {
        const auto& [x, y] = home_[static_cast<std::size_t>(k - 1)];
        return TweenTo{.x = x, .y = y};
    };
    TweenOptions options;
    // Both tweens share this callback, and the second to finish ends the move. The weak pointer is
    // a copy taken at the press, so a tween that outlives its board does nothing.
    options.onComplete = [this, weak = bound_] {
        if (weak.expired() || weak.lock() != board()) return;
        if (++correctCountz21_ == 2) tweenEndFun();
    };
    level_.tween(pressed, SlidingBoardPuzzle::kMoveMs, to(from), options);
    level_.tween(cell(from), SlidingBoardPuzzle::kMoveMs, to(n), options);
}

void SlidingBoardScreen::tweenEndFun() {
    if (!current() || !puzzle_.moving()) return;
    correctCountz21_ = 0;
    // Has to run before finishMove, which clears the target and moves the selection. Both clips go
    // back home here, and the redraw then shows the piece in the target cell, so the picture does
    // not jump.
    for (int n : {*puzzle_.selected(), *puzzle_.target()})
        if (auto c = cell(n)) {
            const auto& [x, y] = home_[static_cast<std::size_t>(n - 1)];
            c->setX(x);
            c->setY(y);
        }
    puzzle_.finishMove();
    draw();
    moveLock_.reset();
    level_.enabletrue();
    checkkk();
}

// Runs after each finished move. Press listeners go first, so a solved board no longer reacts, and
// the animation starts only if puzzle52 was still 0.
void SlidingBoardScreen::checkkk() {
    if (!current() || !puzzle_.solved()) return;
    for (int n = 1; n <= SlidingBoardPuzzle::kCells; ++n)
        if (auto c = cell(n)) c->removeEventListener(EventType::PointerDown, kPressKey);
    if (level_.var("puzzle52") != 0) return;
    // Saved before the animation: a level left while it plays applies the result next time.
    level_.setVar("puzzle52", 1);
    // The lock is given the time from "a1" to the next scripted step; zm52fun22 releases it on
    // arrival.
    solveLock_ = level_.lockInput("the board is solved", level_.msToNextScript(board(), "a1"));
    board()->gotoAndPlay("a1");
}

// Reached at the end of the solved animation and also by the jump in zm52fun11, so completed_ has
// to cope with being called for a board finished on an earlier visit.
void SlidingBoardScreen::zm52fun22() {
    if (!current()) return;
    solveLock_.reset();
    level_.enabletrue();
    board()->stop();
    if (completed_) completed_();
}

// Starts the round again from the start layout and leaves puzzle52 as it is.
void SlidingBoardScreen::reset51() {
    if (!current()) return;
    glowOff();
    zm52fun1();
}

}  // namespace qm
