/*
 * Builds the twelve panel rows of the level's first scene and hands them to the panel mechanism. A
 * row can name its clip, the story variable that marks a step as done, and what happens there: an
 * automatic animation, a wait for an object, a pickup or a move to another panel through chainTo.
 * Panels 1, 2 and 3 pass control along that way, and panel 7 leads on to panel 12. Progress lives
 * in the story variables, so the tests of a row must match the values that its steps, pickups and
 * drops write.
 */
#include "levels/level01/closeups/Scene1CloseUps.h"

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_kit/closeups/PanelBuilders.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/TaskBoard.h"
#include "levels/level01/objects/Level1Pickups.h"

namespace qm {

namespace {

// The first animation of the opening waits four times as long as the two after it, 600 ms against
// 150.
constexpr double kRabbitWaitMs = 600;
constexpr double kChainWaitMs = 150;
constexpr double kHoneybeeMs = 400;

// The rabbit needs puzzle41 at 2, which the opening cut-scenes write at their end or when they are
// skipped.
PanelSpec openingChain1() {
    PanelSpec p;
    p.number = 1;
    p.stepClip = "mc1.mc1a";
    // Once the chain and the crow's line are over, panel 1 opens hidden and hands straight on.
    p.exhausted = VarTest{{ge("puzzle3", 1), ge("panel4", 1)}};
    p.exhaustedKeepsInput = true;
    p.soundCues = {"treefall"};
    StepRow rabbit;
    rabbit.input = StepInput::Keep;
    rabbit.done = VarTest{{ge("ipuzzle7b", 1)}};
    // The animation begins on the StepClip's frame 2.
    rabbit.autoPlay = StepAutoPlay{{{lt("puzzle3", 1), ge("puzzle41", 2)}}, kRabbitWaitMs, {}, "rabbitmove", 2};
    StepRow handOn;
    handOn.input = StepInput::Lock;
    // The rabbit's autoPlay sets no variable, so arriving here records ipuzzle7b, the value that
    // its done test looks for.
    handOn.arrive = {{"ipuzzle7b", 1}};
    handOn.chainTo = 2;
    p.steps = {rabbit, handOn};
    return p;
}

PanelSpec openingChain2() {
    PanelSpec p;
    p.number = 2;
    p.stepClip = "mc2.mc2a";
    p.exhausted = VarTest{{ge("puzzle3", 1)}};
    StepRow crow;
    crow.input = StepInput::Keep;
    crow.done = VarTest{{ge("puzzle2", 1)}};
    crow.autoPlay = StepAutoPlay{{{lt("puzzle3", 1)}}, kChainWaitMs, {{"puzzle2", 1}}, "crow1", 0};
    StepRow handOn;
    handOn.input = StepInput::Lock;
    handOn.chainTo = 3;
    p.steps = {crow, handOn};
    return p;
}

PanelSpec openingChain3() {
    PanelSpec p;
    p.number = 3;
    p.decoration = false;
    p.stepClip = "mc3.mc3a";
    p.exhausted = VarTest{{ge("puzzle3", 1)}};
    p.setUpInput = StepInput::Lock;
    StepRow fall;
    fall.input = StepInput::Keep;
    fall.done = VarTest{{ge("puzzle3", 1)}};
    // puzzle3 marks the whole chain as played: all three panels test it in exhausted, and the
    // autoplays of panels 1 and 2 also require it to be below 1.
    fall.autoPlay = StepAutoPlay{{}, kChainWaitMs, {{"puzzle3", 1}}, "", 0};
    StepRow crowLine;
    crowLine.input = StepInput::Release;
    // The panel stays open under the page; closing the page is the story's.
    crowLine.openPage = StepPage{{{lt("panel4", 1)}}, 18};
    p.steps = {fall, crowLine};
    return p;
}

// The bucket: its object lies in the inner clip, which every set-up puts on its first frame.
PanelSpec bucket4() {
    PanelSpec p = pickupPanel(4, false, {{"mc4.mc4a.obj4", 4, "puzzle4", 1, 1}});
    p.stepClip = "mc4.mc4a";
    return p;
}

// puzzle6 counts the stages: at 0 the panel waits for an object, at 1 object 6 is offered, and 2
// means it was taken.
PanelSpec well6() {
    PanelSpec p;
    p.number = 6;
    p.stepClip = "mc6.mc6a";
    p.soundCues = {"water"};
    StepRow pour;
    pour.input = StepInput::Keep;
    pour.done = VarTest{{ge("puzzle6", 1)}};
    pour.waitsForObject = true;
    StepRow take;
    take.pickups = {{"mc6.mc6a.obj6", 6, "puzzle6", 2, 1}};
    p.steps = {pour, take};
    return p;
}

PanelSpec thirstyCrow7() {
    PanelSpec p;
    p.number = 7;
    p.stepClip = "mc7.mc7a";
    StepRow drink;
    drink.entryEffects = {"crow1", "crow2"};
    drink.done = VarTest{{ge("puzzle7", 1)}};
    drink.waitsForObject = true;
    StepRow handOn;
    handOn.chainTo = 12;
    p.steps = {drink, handOn};
    return p;
}

// The first step's callback holds panels by reference, so panels must outlive the row. puzzle11
// runs from 0, the untouched hive, through 1 and 2 to 3, when object 14 has been taken.
PanelSpec hive11(CloseUpPanels& panels) {
    PanelSpec p;
    p.number = 11;
    p.stepClip = "mc11.mc11a";
    p.soundCues = {"honeycut"};
    StepRow bees;
    // The bees buzz a moment each time the untouched hive is looked at.
    bees.enter = [&panels](LevelContainer& level) {
        if (level.var("puzzle11") != 0) return;
        level.sounds().playsoundk("honeybee");
        panels.visit(11).after(kHoneybeeMs, [&level] { level.sounds().stopEffects(); });
    };
    bees.done = VarTest{{ge("puzzle11", 1)}};
    bees.waitsForObject = true;
    StepRow cut;
    // The first step can end before its 400 ms are over, so the buzzing is stopped here as well.
    cut.enter = [](LevelContainer& level) { level.sounds().stopEffects(); };
    cut.done = VarTest{{ge("puzzle11", 2)}};
    cut.waitsForObject = true;
    StepRow comb;
    // Object 7 goes back to the bar while the inner windows iner2 and iner3 still need it.
    comb.enter = [](LevelContainer& level) {
        // With puzzle11 at 2, ipuzzle2 at 1 and ipuzzle3 at 0 the object is given back; with both
        // inner variables set it is not.
        if (level.var("puzzle11") < 2 || level.var("ipuzzle2") == 0 || level.var("ipuzzle3") == 0) giveObject(level, 7);
    };
    comb.pickups = {{"mc11.mc11a.obj14", 14, "puzzle11", 3, 1}};
    p.steps = {bees, cut, comb};
    return p;
}

PanelSpec gate12() {
    PanelSpec p;
    p.number = 12;
    p.stepClip = "mc12.mc12a";
    p.soundCues = {"crowjump"};
    StepRow perch;
    perch.done = VarTest{{ge("puzzle12", 1)}};
    perch.waitsForObject = true;
    StepRow taskDone;
    taskDone.input = StepInput::Lock;
    taskDone.then = [](LevelContainer& level) {
        // tasvar1 moves from 0 to 1 once. Without this test a later run would show the task again
        // and could pull a higher value back to 1, while the crow's flight waits for 2.
        if (level.var("tasvar1") != 0) return;
        level.setVar("tasvar1", 1);
        level.tasks().taskappearfun();
    };
    taskDone.selfEnd = true;
    p.steps = {perch, taskDone};
    return p;
}

}  // namespace

std::vector<PanelSpec> scene1Panels(CloseUpPanels& panels) {
    return {
        openingChain1(),
        openingChain2(),
        openingChain3(),
        bucket4(),
        pickupPanel(5, true, {{"mc5.obj5", 5, "puzzle5", 1, 1}}),
        well6(),
        thirstyCrow7(),
        pickupPanel(8, false, {{"mc8.obj7", 7, "puzzle8", 1, 1}}),
        pickupPanel(9, true,
                    {{"mc9.obj8", 8, "puzzle9", 1, 1},
                     {"mc9.obj9", 9, "puzzle9a", 1, 2},
                     {"mc9.obj10", 10, "puzzle9b", 1, 3},
                     {"mc9.obj11", 11, "puzzle9c", 1, 4}}),
        pickupPanel(10, true, {{"mc10.obj12", 12, "puzzle10", 1, 1}, {"mc10.obj13", 13, "puzzle10a", 1, 2}}),
        hive11(panels),
        gate12(),
    };
}

void addScene1Panels(CloseUpPanels& panels) {
    // The returned vector lives until the loop ends, so each row can be moved out of it.
    for (PanelSpec& spec : scene1Panels(panels)) panels.add(std::move(spec));
}

}  // namespace qm
