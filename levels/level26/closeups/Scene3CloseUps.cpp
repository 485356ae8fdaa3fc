// Close-ups 25 to 33 of the yard (scene 3): the bird, the gate with the story question, the
// clue and the postbox of the "no" way, the fuse box with its switch board, the cable, and
// the shutter with its two locks. Their drops are the level's drop rows, their need-object
// messages its need-object rows; the step clip of each is mc<N> in n<N>, whose `hit` answers
// for what is missing.
#include <memory>
#include <string>
#include <utility>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_kit/closeups/PanelBuilders.h"
#include "level_kit/closeups/PanelHintButton.h"
#include "level_kit/steps/StepBuilders.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"
#include "levels/level26/closeups/Level26CloseUps.h"
#include "levels/level26/closeups/LockCloseUps.h"
#include "levels/level26/cutscenes/GateQuestion.h"
#include "levels/level26/objects/Level26ObjectTable.h"
#include "platform/display/Clip.h"

namespace qm {

namespace {

constexpr int kNoPower = 10;

// A step where no tap on the picture does anything: the picture that an earlier step's
// click trigger made a button is one no more (look offers only what acts), then `also`.
LevelAction pictureAtRest(CloseUpPanels& panels, int n, LevelAction also = {}) {
    return [&panels, n, also = std::move(also)](LevelContainer& l) {
        if (auto steps = panels.stepClip(n)) steps->setButtonMode(false);
        if (also) also(l);
    };
}

// Close-up 25: objects 24 and 23 next to the bird in either order (the drop rows' two-part
// target), and 150 ms after the second the bird flies off.
PanelSpec bird(CloseUpPanels& panels) {
    PanelSpec p = stepPanel(25, true, {}, {}, StepNeed::onHit());
    p.soundCues = {"birdfly"};
    auto showPlaced = [&panels](LevelContainer& level) {
        auto steps = panels.stepClip(25);
        art::visible(art::at(steps, "i1"), level.var("puzzle25a") >= 1);
        art::visible(art::at(steps, "i2"), level.var("puzzle25b") >= 1);
    };
    p.steps = {
        StepRow{.done = VarTest{{ge("puzzle25", 1)}}, .waitsForObject = true, .enter = showPlaced},
        StepRow{},
    };
    return p;
}

// Close-up 26: the story question, then object 20 in the feeder once the bird is gone, for
// object 25.
PanelSpec gate(CloseUpPanels& panels, LevelContainer& level) {
    auto question = std::make_shared<GateQuestion>(level, panels);
    PanelSpec p = stepPanel(GateQuestion::kPanel, true, {}, {}, StepNeed::onHit());
    p.soundCues = {"pick"};
    p.setUp = [question](LevelContainer&) { question->setUp(); };
    p.steps = {waitsFor("puzzle26", 1), StepRow{.pickups = {level26Pickup(25, "a26")}}};
    return p;
}

// Close-up 27: the clue of the postbox's code, seen at every opening.
PanelSpec clue() {
    PanelSpec p;
    p.number = 27;
    p.setUpSets = {{"puzzle27", 1}};
    p.setUpInput = StepInput::Release;
    return p;
}

// Close-up 28: the postbox opens by a tap, its five wheels (postboxLockStep) take the code (the hint button
// and no `hit` over them once the clue was seen), two taps open the letter, object 25.
PanelSpec postbox(CloseUpPanels& panels) {
    PanelSpec p = stepPanel(28, true, {}, {}, StepNeed::onHit());
    p.decoration = false;
    p.soundCues = {"postboxopen", "letteropen"};
    // The clue card shows once earned, while the lock is shut and the clue has been seen.
    p.setUp = [&panels](LevelContainer& l) {
        art::visible(art::at(panels.container(28), "slide4"),
                     l.var("slide4") >= 1 && l.var("puzzle28") < 2 && l.var("puzzle27") >= 1);
    };
    p.steps = {
        clickOn("puzzle28", 1),
        StepRow{.done = VarTest{{ge("puzzle28", 2)}},
                .waitsForObject = true,
                .enter = pictureAtRest(panels, 28,
                                       [&panels](LevelContainer& l) {
                                           if (l.var("puzzle27") < 1 || l.var("puzzle28") >= 2) return;
                                           showPanelHintButton(panels, l, 28);
                                           art::visible(art::at(panels.stepClip(28), "hit"), false);
                                       }),
                .then = postboxLockStep(panels)},
        clickOn("puzzle28", 3),
        clickOn("puzzle28", 4),
        StepRow{.pickups = {level26Pickup(25, "a28")}, .enter = pictureAtRest(panels, 28)},
    };
    return p;
}

// Close-up 29: a tap opens the fuse box, object 25 goes in, the switch board (screen
// "zoom52", reached by mc29.zoom52) must be in order before the lever; the lever switches the
// current off and the cable's close-up takes the panel's place.
PanelSpec fuseBox(CloseUpPanels& panels) {
    PanelSpec p = stepPanel(29, true, {}, {}, StepNeed::onHit());
    p.soundCues = {"handle", "fusebox", "liveroff"};
    const VarTest boardSolved{{ge("puzzle52", 2)}};
    p.steps = {
        clickOn("puzzle29", 1),
        StepRow{.done = VarTest{{ge("puzzle29", 2)}}, .waitsForObject = true, .enter = pictureAtRest(panels, 29)},
        StepRow{.done = VarTest{{ge("puzzle52", 2), ge("puzzle29", 3)}},
                .autoPlay = StepAutoPlay{.when = boardSolved},
                .enter = pictureAtRest(panels, 29,
                                       [&panels, boardSolved](LevelContainer& l) {
                                           art::visible(art::at(panels.stepClip(29), "zoom52"), !boardSolved.holds(l));
                                       })},
        // Reached only before the lever is pulled, so 3 never lowers it.
        StepRow{.click = StepClick{"", "puzzle29", ""},
                .enter =
                    [](LevelContainer& l) {
                        if (l.var("puzzle29") < 3) l.setVar("puzzle29", 3);
                    }},
        StepRow{.chainTo = 30},
    };
    return p;
}

// Close-up 30: the cable sparks (and says so) until the lever is down.
PanelSpec cable(CloseUpPanels& panels) {
    PanelSpec p;
    p.number = 30;
    p.setUpInput = StepInput::Release;
    p.setUp = [&panels](LevelContainer& l) {
        auto current = art::at(panels.container(30), "mc30");
        art::frame(current, 1);
        l.sounds().playsoundk("current");
        if (l.var("puzzle29") < 4) {
            l.texts().MFuntxt(kNoPower);
        } else {
            art::frame(current, 2);
            // The yard's sparks go with the current, not only at the yard's next refresh.
            art::visible(art::at(l.gameMc, "currenT"), false);
        }
    };
    return p;
}

// Close-up 31: each lock opens in a close-up of its own (32, 33); with both open the
// shutter rolls up and scene 3 offers the way to the garage.
PanelSpec shutter(CloseUpPanels& panels) {
    PanelSpec p = stepPanel(31, true, {}, {}, StepNeed::onHit());
    p.soundCues = {"shutter"};
    struct LockButton {
        const char* button;
        const char* lock;
        const char* variable;
        int panel;
    };
    auto arm = [&panels](LevelContainer& l) {
        auto holder = panels.container(31);
        auto steps = panels.stepClip(31);
        for (const LockButton row : {LockButton{"a1", "l1", "puzzle32", 32}, LockButton{"a2", "l2", "puzzle33", 33}}) {
            auto b = art::at(holder, row.button);
            if (!b) continue;
            // a1lockfun, a2lockfun
            b->addEventListener(EventType::PointerDown, "lockfun", [&panels, &l, row](Event&) {
                l.hints().GlowVisFalseFun();
                if (l.var(row.variable) < 3) panels.chainOpen(row.panel);
            });
            if (l.var(row.variable) >= 3) {
                art::visible(art::at(steps, row.lock), false);
                b->setVisible(false);
            }
        }
    };
    p.steps = {
        StepRow{.autoPlay = StepAutoPlay{.when = VarTest{{ge("puzzle32", 3), ge("puzzle33", 3)}}}, .then = arm},
        StepRow{.arrive = {{"puzzle31", 1}}},
    };
    return p;
}

// Close-ups 32 and 33, twins: object 19, then object 21, then a slide of the bolt. The first
// lock to take a tool gives it back at its next step, so the other lock gets it too.
PanelSpec lockPanel(int n) {
    const std::string variable = "puzzle" + std::to_string(n);
    PanelSpec p = stepPanel(n, true, {}, {}, StepNeed::onHit());
    p.soundCues = {"spray", "stonehit"};
    p.steps = {
        waitsFor(variable, 1),
        StepRow{.done = VarTest{{ge(variable, 2)}}, .waitsForObject = true, .enter = level26HandBack(n)},
        StepRow{.done = VarTest{{ge(variable, 3)}},
                .click = StepClick{"lockslide", variable, ""},
                .enter = level26HandBack(n)},
        StepRow{.chainTo = 31},
    };
    return p;
}

}  // namespace

void addScene3CloseUps(CloseUpPanels& panels, LevelContainer& level) {
    panels.add(bird(panels));
    panels.add(gate(panels, level));
    panels.add(clue());
    panels.add(postbox(panels));
    panels.add(fuseBox(panels));
    panels.add(cable(panels));
    panels.add(shutter(panels));
    panels.add(lockPanel(32));
    panels.add(lockPanel(33));
}

}  // namespace qm
