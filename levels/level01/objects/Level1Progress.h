#pragma once
// Which of the player's actions in level 1 add a progress step, as one table. A step adds
// one point while procount is below 68 and two from 68 on (the script's progressPoints), is
// saved at once and redraws the bar.
//
//   level1ProgressStep(level, ProgressAction::PickUpFlight);   // at the end of every flight
//
// Solving the press-order buttons, using a drawer key, flipping panel 14, answering the
// story question and the panels' own automatic steps add nothing; the flight of object 27
// that the cold answer starts is a pick-up flight like any other and adds its step.
#include <string>
#include <vector>

namespace qm {

class LevelContainer;

enum class ProgressAction {
    PickUpFlight,         // every object taken or handed over through the flight
    DropRow,              // a drop on a target row that matches
    MultiPartPart,        // each part put on a multi-part target
    MultiPartCompletion,  // the last part completing that target
    ClickTrigger,         // a tap on a click trigger
    LockOpening,          // a dial lock opening
    PuzzleSkip,           // a granted skip of "zoom53" or "zoom4"
    PressOrderSolved,     // the press-order buttons solved
    DrawerKey,            // a key of the secret drawer used
    Panel14Flip,          // the flip of panel 14
    StoryAnswer,          // the answer to panel 16's story question
    AutomaticStep,        // a step of panels 16 and 23 that plays by itself
};

struct ProgressActionRow {
    ProgressAction action;
    bool addsStep;
    std::string what;
};

const std::vector<ProgressActionRow>& level1ProgressActions();
bool level1AddsStep(ProgressAction action);
// The step the action stands for, when it adds one.
void level1ProgressStep(LevelContainer& level, ProgressAction action);

}  // namespace qm
