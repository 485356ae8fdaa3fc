/*
 * Carries a swap through a chain of delayed steps: press() locks input, slide() moves the pair,
 * settle() draws the result and waits, and check() tests the goal and schedules the ending. The
 * lock handle is passed from step to step. start() arms the pieces and must come first; stop()
 * breaks the chain by resetting the board.
 */
#include "level_kit/puzzles/SwapBoardPlay.h"

#include <utility>

#include "level_kit/visits/ScreenVisit.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"

namespace qm {

// rows_ and board_ are declared before view_, so both exist when the view is built from them.
SwapBoardPlay::SwapBoardPlay(LevelContainer& level, ScreenVisit& visit, const SwapBoardRows& board,
                             SwapBoardPlayRows rows, SwapBoardView::BoardClip clip, Hooks hooks)
    : level_(level),
      visit_(visit),
      rows_(std::move(rows)),
      board_(board),
      view_(level, board_, rows_.look, std::move(clip)),
      hooks_(std::move(hooks)) {}

void SwapBoardPlay::start(std::function<void(int)> onPress, const SwapBoardView::Dress& dress) {
    solveDue_ = false;
    board_.reset();
    view_.arm(std::move(onPress), dress);
    draw();
}

void SwapBoardPlay::press(int n) {
    play(rows_.pressSound);
    switch (board_.press(n)) {
        case SwapBoard::Press::Selected:
            play(rows_.chosenSound);
            view_.glow(n, true);
            break;
        case SwapBoard::Press::Dropped:
            view_.glowOff();
            level_.enabletrue();
            break;
        case SwapBoard::Press::Swapping: {
            view_.glow(n, true);
            // Held through the wait, the slides and the release; a visit ended meanwhile lets go.
            auto lock = level_.lockInput(rows_.lockReason, rows_.swapMs());
            // Without a delay the slide starts inside the press itself.
            if (rows_.swapDelayMs > 0)
                visit_.after(rows_.swapDelayMs, [this, lock] { slide(lock); });
            else
                slide(lock);
            break;
        }
        // The selection, the glow and a lock already held stay as they are.
        case SwapBoard::Press::Refused:
            break;
    }
    draw();
}

void SwapBoardPlay::slide(const InputLockHandle& lock) {
    // After a stop() during the wait the board has no swap left, and the round ends here.
    if (!board_.swapping()) return;
    play(rows_.swapSound);
    view_.slide(visit_.current(), [this, lock] { settle(lock); });
}

void SwapBoardPlay::settle(const InputLockHandle& lock) {
    if (!view_.settle()) return;
    draw();
    // The body never uses lock; capturing it keeps the handle held until this step is over.
    visit_.after(rows_.releaseMs, [this, lock] {
        level_.enabletrue();
        check();
    });
}

void SwapBoardPlay::check() {
    if (!board_.solved()) return;
    // Disarmed before the wait, so no press reaches the pieces while the ending is due.
    view_.disarm();
    solveDue_ = true;
    visit_.after(rows_.solvedMs, [this] {
        // Cleared first, so the ending already sees solveDue() as false.
        solveDue_ = false;
        if (hooks_.solved) hooks_.solved();
    });
}

// The draw hook is not called here; the start faces are drawn at the next start().
void SwapBoardPlay::stop() {
    view_.stopSlides();
    solveDue_ = false;
    board_.reset();
}

void SwapBoardPlay::play(const std::string& sound) {
    if (!sound.empty()) level_.sounds().playsoundk(sound);
}

void SwapBoardPlay::draw() {
    if (hooks_.draw) hooks_.draw();
}

}  // namespace qm
