// Close-ups 13 to 23: scene "main2" and, for 19 to 23, the hub "main4".
#include "levels/level01/closeups/Scene2CloseUps.h"

#include <memory>
#include <utility>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_kit/closeups/PanelBuilders.h"
#include "level_kit/steps/StepBuilders.h"
#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "levels/level01/closeups/BranchPanel.h"
#include "levels/level01/closeups/CloseUpActions.h"
#include "levels/level01/closeups/DialLocks.h"
#include "levels/level01/puzzles/PressOrderButtons.h"

namespace qm {

namespace {

using closeups::armTapOnPicture;

// Panel 14's flip book: each tap turns a page; a tap on the last page closes the book again
// and the clue is known. Nothing is kept: every opening starts on page 1.
void flipPage(LevelContainer& level, const std::shared_ptr<Clip>& book) {
    level.sounds().playsoundk("sound59");
    // With kFlipPages at 5, the first four taps move the book from frame 1 to frame 5; the fifth
    // tap fails this test and closes the book.
    if (book->currentFrame() < Scene2CloseUps::kFlipPages) {
        level.hints().GlowVisFalseFun();
        book->gotoAndStop(book->currentFrame() + 1);
        return;
    }
    book->gotoAndStop(1);
    level.setVar("puzzle14", 1);
    // puzzle14a needs ipuzzle6 to be set at the moment the book closes. If ipuzzle6 comes later,
    // leafing through to the end once more writes it then.
    if (level.var("ipuzzle6") >= 1) level.setVar("puzzle14a", 1);
}

void setUpFlipBook(CloseUpPanels& panels, LevelContainer& level) {
    auto holder = panels.container(14);
    art::noInput(art::at(holder, "zoomUI2"), true);
    // Panel 14 declares no steps, so its set-up gives input back itself, and does so before the
    // early return, which a missing book would take.
    level.enabletrue();
    auto found = art::at(holder, "mc14");
    if (!found || !found->asClip()) return;
    // The static cast relies on the asClip() test just above.
    auto book = std::static_pointer_cast<Clip>(found);
    book->gotoAndStop(1);
    // The book owns this listener, so a strong pointer in the capture would form a cycle and keep
    // the book alive.
    book->addEventListener(EventType::PointerDown, "clickfun11", [&level, weak = std::weak_ptr<Clip>(book)](Event&) {
        if (auto b = weak.lock()) flipPage(level, b);
    });
}

// Panel 23 opens by itself the first time after panel 22's key.
void openCupboard(CloseUpPanels& panels, LevelContainer& level) {
    // The cupboard opens only while puzzle22 is at least 1 and puzzle23 is still 0. Since puzzle23
    // becomes 1 below, a second call does nothing.
    if (level.var("puzzle22") < 1 || level.var("puzzle23") >= 1) return;
    auto steps = panels.stepClip(23);
    // Leaving here comes before the input lock and the write to puzzle23, so a missing clip
    // neither blocks the player nor uses up the one opening.
    if (!steps) return;
    level.enablefalse("the cupboard opens");
    level.setVar("puzzle23", 1);
    level.sounds().playsoundk("cupboard");
    steps->gotoAndPlay("a1");
}

}  // namespace

// Several callbacks below keep panels by reference, so it must outlive the rows added to it.
void Scene2CloseUps::add(CloseUpPanels& panels, std::function<void(LevelContainer&)> showQuestion) {
    {
        PanelSpec p;
        p.number = 13;
        p.stepClip = "mc13.mc13a";
        p.steps = {waitsFor("puzzle13", 1), offers({"mc13.mc13a.obj23", 23, "puzzle13", 2})};
        panels.add(std::move(p));
    }
    {
        PanelSpec p;
        p.number = 14;
        p.decoration = false;
        p.setUp = [&panels](LevelContainer& level) { setUpFlipBook(panels, level); };
        panels.add(std::move(p));
    }
    // Panel 15's prize step also takes object 23 out of the bar.
    panels.add(DialLocks::panel(panels, panel15Lock(), "slide1", "sound59", 24, [](LevelContainer& level) {
        if (LevelObjectLayer* objects = LevelObjectLayer::in(level)) objects->visiblefalse(23);
    }));
    BranchPanel::add(panels, std::move(showQuestion));
    panels.add(pickupPanel(17, false, {{"mc17.obj25", 25, "puzzle17"}}));
    panels.add(pickupPanel(18, false, {{"mc18.obj26", 26, "puzzle18"}}));
    panels.add(pickupPanel(19, false, {{"mc19.obj31", 31, "puzzle19"}}));
    {
        PanelSpec p;
        p.number = 20;
        p.stepClip = "mc20.mc20a";
        p.soundCues = {"writing"};
        // The second row is empty: once puzzle20 is 1 the panel has nothing more to wait for or to
        // offer.
        p.steps = {waitsFor("puzzle20", 1), StepRow{}};
        panels.add(std::move(p));
    }
    {
        // puzzle21 selects the stage: at 0 the tap on the picture is armed, at 1 the buttons, and
        // at 2 object 32 is offered and the slide hidden. Taking the object brings it to 3.
        PanelSpec p;
        p.number = 21;
        p.decoration = false;
        p.stepClip = "mc21.mc21a";
        p.setUp = [&panels](LevelContainer& level) {
            closeups::applySlideRule(panels, level, 21, "slide2", "puzzle21");
        };
        p.steps = {
            StepRow{.done = VarTest{{ge("puzzle21", 1)}},
                    .then = [&panels](
                                LevelContainer& level) { armTapOnPicture(panels, level, 21, "puzzle21", "sound59"); }},
            StepRow{.done = VarTest{{ge("puzzle21", 2)}},
                    .then = [&panels](LevelContainer& level) { PressOrderButtons::arm(panels, level); }},
            StepRow{.pickups = {{"mc21.mc21a.obj32", 32, "puzzle21", 3, 1}},
                    .enter = [&panels](LevelContainer&) { closeups::hideSlide(panels, 21, "slide2"); }},
        };
        panels.add(std::move(p));
    }
    {
        PanelSpec p;
        p.number = 22;
        p.stepClip = "mc22.mc22a";
        // puzzle22 at 1 ends the wait and chains to panel 23, where the same value lets
        // openCupboard run.
        p.steps = {waitsFor("puzzle22", 1), StepRow{.chainTo = 23}};
        panels.add(std::move(p));
    }
    {
        PanelSpec p;
        p.number = 23;
        p.decoration = false;
        p.stepClip = "mc23.mc23a";
        // Both the set-up and the first step call openCupboard; whichever comes first with
        // puzzle22 set plays the opening, and the other stops at its guard.
        p.setUp = [&panels](LevelContainer& level) { openCupboard(panels, level); };
        p.steps = {
            StepRow{.done = VarTest{{ge("puzzle23", 1)}},
                    .then = [&panels](LevelContainer& level) { openCupboard(panels, level); }},
            offers({"mc23.mc23a.obj33", 33, "puzzle23", 2}),
        };
        panels.add(std::move(p));
    }
}

}  // namespace qm
