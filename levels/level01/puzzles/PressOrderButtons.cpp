/*
 * Runs the five-button lock on its close-up panel. Arming draws a fresh try and connects the
 * buttons; each press goes to the puzzle model, and the answer is then shown on the buttons, the
 * bar and the text board. The model is shared by the button listeners and is not saved, so arming
 * again starts over. Only the solved lock is saved, as puzzle21 = 2, and from then on both arming
 * and pressing do nothing.
 */
#include "levels/level01/puzzles/PressOrderButtons.h"

#include <memory>
#include <string>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"
#include "levels/level01/closeups/CloseUpActions.h"
#include "levels/level01/puzzles/Level1Boards.h"
#include "levels/level01/puzzles/PressOrderPuzzle.h"

namespace qm {

namespace {

std::string button(int k) {
    return "a" + std::to_string(k);
}

// Takes the state from the buttons' frames (2 is pressed in), not from the model, so the frames
// must be set before this is called.
void showBoard(const std::shared_ptr<Clip>& steps) {
    std::vector<bool> in;
    for (int k = 1; k <= PressOrderPuzzle::kButtons; ++k)
        in.push_back(art::currentFrame(art::at(steps, button(k))) == 2);
    level1_boards::show(steps, level1_boards::buttons(in));
}

void showTry(const std::shared_ptr<Clip>& steps, const PressOrderPuzzle& puzzle) {
    // The counter picks the frame: 0 shows frame 1, up, and 1 shows frame 2, pressed in.
    for (int k = 1; k <= PressOrderPuzzle::kButtons; ++k) art::frame(art::at(steps, button(k)), puzzle.counter(k) + 1);
    showBoard(steps);
}

// Each button says which it is, up or pressed in.
void nameButtons(const std::shared_ptr<Clip>& steps) {
    for (int k = 1; k <= PressOrderPuzzle::kButtons; ++k)
        if (auto b = art::at(steps, button(k)))
            b->setCaptions(std::make_shared<std::vector<std::string>>(
                std::vector<std::string>{"Press this button: number " + std::to_string(k) + " from the left",
                                         "Button " + std::to_string(k) + " from the left, pressed in"}));
}

void press(CloseUpPanels& panels, LevelContainer& level, const std::shared_ptr<PressOrderPuzzle>& puzzle, int k) {
    auto steps = panels.stepClip(PressOrderButtons::kPanel);
    // solved() covers the delay between the last right press and the saving of puzzle21, when a
    // further press would otherwise still count.
    if (!steps || level.var("puzzle21") >= 2 || puzzle->solved()) return;
    level.sounds().playsoundk("sound59");
    auto bar = art::at(steps, "lbar");
    if (puzzle->press(k) == PressOrderPuzzle::Press::Accepted) {
        art::frame(art::at(steps, button(k)), 2);
        if (Clip* c = art::clip(bar)) c->nextFrame();
        showBoard(steps);
    } else {
        // After a refused press the bar goes back to its first frame and all five buttons are
        // redrawn from the model's counters.
        art::frame(bar, 1);
        showTry(steps, *puzzle);
    }
    if (!puzzle->solved()) return;
    // A panel left meanwhile: the try is lost with its picture, and input comes back.
    InputLockHandle lock =
        level.lockInput("the buttons' lock opens", PressOrderButtons::kOpenDelayMs + level.msToNextScript(steps, "a2"));
    panels.visit(PressOrderButtons::kPanel).after(PressOrderButtons::kOpenDelayMs, [&panels, &level, lock] {
        auto clip = panels.stepClip(PressOrderButtons::kPanel);
        lock->keep();  // the box's opening steps give input back
        // Saved before the opening plays, so leaving during the animation does not lose the solve.
        level.setVar("puzzle21", 2);
        level.sounds().playsoundk("boxopen");
        closeups::hideSlide(panels, PressOrderButtons::kPanel, "slide2");
        closeups::removeHintButton(panels, level, PressOrderButtons::kPanel);
        clip->gotoAndPlay("a2");
        level.lockUntilNextScript(clip);
    });
}

}  // namespace

void PressOrderButtons::arm(CloseUpPanels& panels, LevelContainer& level) {
    auto steps = panels.stepClip(kPanel);
    if (!steps || level.var("puzzle21") >= 2) return;
    // Shared with the listeners below, which keep the try alive after this method returns.
    auto puzzle = std::make_shared<PressOrderPuzzle>();
    art::frame(art::at(steps, "lbar"), 1);
    nameButtons(steps);
    showTry(steps, *puzzle);
    // While puzzle20 is below 1 the buttons are drawn but not connected; a press anywhere on the
    // clip brings up the text instead.
    if (level.var("puzzle20") < 1) {
        steps->addEventListener(EventType::PointerDown, "needobjtext",
                                [&level](Event&) { level.texts().needobjtext(); });
        return;
    }
    // An earlier arming may have left this listener on the clip, and the text would then still
    // appear on every press.
    steps->removeEventListener(EventType::PointerDown, "needobjtext");
    closeups::showHintButton(panels, level, kPanel);
    for (int k = 1; k <= PressOrderPuzzle::kButtons; ++k) {
        if (auto b = art::at(steps, button(k)))
            b->addEventListener(EventType::PointerDown, "match_fun21",
                                [&panels, &level, puzzle, k](Event&) { press(panels, level, puzzle, k); });
    }
}

}  // namespace qm
