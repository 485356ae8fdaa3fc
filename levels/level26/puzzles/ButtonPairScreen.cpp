/*
 * Plays the button-pair rules on the clip zm51. bind ties the clip's labels to zm51fun1 and
 * zm51fun2, and zm51fun1 sets up stage 1 while puzzle51 is below 1. press hands each tap to the
 * model and queues the returned steps on the visit; fallDue then leads back to setUpStage, which
 * moves the model and the clip together, stage s on frame s. The solving press saves puzzle51 and
 * calls the completion callback itself, without going through label "a2".
 */
#include "levels/level26/puzzles/ButtonPairScreen.h"

#include <utility>

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "levels/level26/puzzles/PuzzleBoards.h"
#include "platform/display/Clip.h"

namespace qm {

ButtonPairScreen::ButtonPairScreen(LevelContainer& level, std::function<void()> completed)
    : level_(level), completed_(std::move(completed)), visit_(level) {}

// Stage 1 has a key outside the pattern; stage 3, for example, gives "mc9aclick73".
std::string ButtonPairScreen::handlerKey(int stage) {
    return stage == 1 ? "mc9aclick78" : "mc9aclick7" + std::to_string(stage);
}

std::shared_ptr<Clip> ButtonPairScreen::board() const {
    return std::dynamic_pointer_cast<Clip>(art::at(level_.gameMc, "zm51"));
}

std::shared_ptr<DisplayObject> ButtonPairScreen::button(int n) const {
    return art::at(board(), "a" + std::to_string(n));
}

void ButtonPairScreen::bind() {
    auto zm51 = board();
    if (!zm51) return;
    // The delays are this zm51's: a fresh entry makes a fresh one.
    visit_.follow(zm51, [this] { return board(); });
    puzzle_.restart();
    zm51->addFrameScript("a1", [this] { zm51fun1(); });
    zm51->addFrameScript("a2", [this] { zm51fun2(); });
}

void ButtonPairScreen::zm51fun1() {
    auto zm51 = board();
    if (!zm51) return;
    zm51->stop();
    level_.enabletrue();
    if (level_.var("puzzle51") >= 1) {
        // A solve whose result did not get applied (or was): the solved picture, and its step.
        if (zm51->hasLabel("a2")) zm51->gotoAndStop("a2");
        return;
    }
    setUpStage(1);
}

void ButtonPairScreen::zm51fun2() {
    art::stop(board());
    if (completed_) completed_();
}

// The buttons are the same objects on all stage frames, so the keys of all five stages are
// removed, whichever stage was armed last. A handler left behind under another key would make one
// tap count twice.
void ButtonPairScreen::disarm() {
    for (int n = 1; n <= ButtonPairPuzzle::kButtons; ++n)
        if (auto b = button(n))
            for (int s = 1; s <= ButtonPairPuzzle::kStages; ++s)
                b->removeEventListener(EventType::PointerDown, handlerKey(s));
}

void ButtonPairScreen::setUpStage(int stage) {
    auto zm51 = board();
    // Nothing is set up when the clip is gone or is no longer the one this visit follows.
    if (!zm51 || zm51 != visit_.screen()) return;
    zm51->stop();
    level_.enabletrue();
    puzzle_.apply({stage == 1 ? ButtonPairPuzzle::Step::Kind::Restart : ButtonPairPuzzle::Step::Kind::Advance, stage});
    // Frame 1 is "a1", whose step would set stage 1 up again: it is already set up then.
    zm51->gotoAndStop(stage);
    disarm();
    for (int n = 1; n <= ButtonPairPuzzle::kButtons; ++n) {
        auto b = button(n);
        if (!b) continue;
        b->setCaptions(boards::pairButtonCaptions(n));
        art::frame(b, 1);
        b->setButtonMode(true);
        b->addEventListener(EventType::PointerDown, handlerKey(stage), [this, n](Event&) { press(n); });
    }
    boards::write(zm51, boards::buttonPairs(puzzle_));
}

void ButtonPairScreen::press(int n) {
    if (level_.detached() || !board()) return;
    // The click sounds before the model is asked, so a refused press is heard too.
    level_.sounds().playsoundk("buttonclick");
    const ButtonPairPuzzle::Press result = puzzle_.press(n);
    if (result.refused) return;
    art::frame(button(n), 2);
    boards::write(board(), boards::buttonPairs(puzzle_));
    for (const ButtonPairPuzzle::Step& step : result.due) {
        // The step is captured by copy because result ends with this call. All steps wait equally
        // long from their own press.
        visit_.after(ButtonPairPuzzle::kStepMs, [this, step] { fallDue(step); });
    }
    if (!result.solved) return;
    disarm();
    // Held until the result shows close-up 16 over scene 2; its steps give input back.
    InputLockHandle lock = level_.lockInput("the buttons are solved");
    // Saved before the callback runs, so the callback already finds puzzle51 at 1.
    level_.setVar("puzzle51", 1);
    if (completed_) completed_();
}

void ButtonPairScreen::fallDue(const ButtonPairPuzzle::Step& step) {
    setUpStage(step.stage);
}

}  // namespace qm
