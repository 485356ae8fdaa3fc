#include "levels/level01/objects/Level1WindowSteps.h"

#include "level_runtime/LevelContainer.h"
#include "levels/level01/objects/Level1WindowRows.h"

namespace qm {

namespace {

// The last step of a window: the objects it gives.
StepRow gives(std::vector<StepPickup> pickups) {
    return StepRow{.pickups = std::move(pickups)};
}

// The step after a use of object 7 gives it back while another of its three uses is open.
StepRow afterSharedTool(VarTest done) {
    StepRow s = waitForObject(std::move(done));
    s.handBack = {kLevel1SharedTool};
    s.handBackWhen = [](const LevelContainer& level) { return level1SharedToolComesBack(level); };
    return s;
}

}  // namespace

std::vector<InnerWindowSpec> level1InnerWindowSpecs() {
    std::vector<InnerWindowSpec> w;

    // iner1 examines object 4: a tap opens it, object 5 goes in, object 15 comes out.
    w.push_back(innerWindow(1,
                            {StepRow{.done = VarTest{{ge("ipuzzle1", 1)}}, .click = StepClick{"leafcup", "ipuzzle1"}},
                             waitForObject({{ge("ipuzzle1", 2)}}), gives({{"obj15", 15, "ipuzzle1", 3, 1}})},
                            {"stick"}));

    // iner2 examines object 1: object 7 cuts it, object 2 opens it, objects 16 and 17 wait.
    w.push_back(innerWindow(2,
                            {waitForObject({{ge("ipuzzle2", 1)}}), afterSharedTool({{ge("ipuzzle2", 2)}}),
                             gives({{"obj16", 16, "ipuzzle2", 3, 1}, {"obj17", 17, "ipuzzle2a", 1, 2}})},
                            {"bamboocut"}));

    // iner3 examines object 16: objects 7, 3 and 8 in turn; object 8 comes back, 18 comes out.
    {
        StepRow last = gives({{"obj18", 18, "ipuzzle3", 4, 1}});
        last.handBack = {8};
        w.push_back(innerWindow(3,
                                {waitForObject({{ge("ipuzzle3", 1)}}), afterSharedTool({{ge("ipuzzle3", 2)}}),
                                 waitForObject({{ge("ipuzzle3", 3)}}), last},
                                {"hole", "fire"}));
    }

    // iner4 examines object 17: objects 12 and 18, then object 19.
    w.push_back(innerWindow(4,
                            {waitForObject({{ge("ipuzzle4", 1)}}), waitForObject({{ge("ipuzzle4", 2)}}),
                             gives({{"obj19", 19, "ipuzzle4", 3, 1}})},
                            {"fire"}));

    // iner5 examines object 8: a tap opens it, objects 11, 14, 10, 13 and 9 in that order,
    // then object 20.
    {
        InnerWindowSpec s =
            innerWindow(5, {StepRow{.done = VarTest{{ge("ipuzzle5", 1)}}, .click = StepClick{"sound59", "ipuzzle5"}}});
        for (int k = 2; k <= 6; ++k) s.steps.push_back(waitForObject({{ge("ipuzzle5", k)}}));
        s.steps.push_back(gives({{"obj20", 20, "ipuzzle5", 7, 1}}));
        w.push_back(std::move(s));
    }

    // iner6 examines object 23: object 28 shows the clue of panel 15's lock, which counts as
    // known once panel 14 has been seen too (panel 14 sets it when it comes second).
    w.push_back(innerWindow(6,
                            {waitForObject({{ge("ipuzzle6", 1)}}), StepRow{.then =
                                                                               [](LevelContainer& level) {
                                                                                   if (level.var("puzzle14") >= 1 &&
                                                                                       level.var("ipuzzle6") >= 1)
                                                                                       level.setVar("puzzle14a", 1);
                                                                               }}},
                            {"pendent", "swoosh"}));

    // iner7 examines object 32: object 27 opens it, object 34 comes out.
    w.push_back(innerWindow(7, {waitForObject({{ge("ipuzzle7", 1)}}), gives({{"obj34", 34, "ipuzzle7", 2, 1}})},
                            {"drop", "bottleopen", "keyslide"}));

    // iner8 examines object 24: object 22 cleans it; the box opens once the maze is solved (its
    // press area zoom51 leads there meanwhile); then clickdd opens panel 16 over the window.
    {
        StepRow box;
        box.done = VarTest{{ge("ipuzzle8", 2)}};
        box.autoPlay = StepAutoPlay{{{ge("puzzle48", 2)}}, 100, {{"ipuzzle8", 2}}, "boxopen1", 0};
        w.push_back(innerWindow(
            8, {waitForObject({{ge("ipuzzle8", 1)}}), box, StepRow{.link = StepPanelLink{"clickdd", 16}}}, {"brush"}));
    }

    // iner9 examines object 25: object 26 goes in, object 44 comes out.
    w.push_back(innerWindow(9, {waitForObject({{ge("ipuzzle9", 1)}}), gives({{"obj44", 44, "ipuzzle9", 2, 1}})}));
    return w;
}

}  // namespace qm
