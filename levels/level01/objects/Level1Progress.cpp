/*
 * Decides from one table whether a player's action earns a progress step, and has the level's
 * clock count it if so. Callers name the action and leave the decision to the table.
 */
#include "levels/level01/objects/Level1Progress.h"

#include "level_runtime/LevelContainer.h"
#include "level_runtime/PlayClock.h"

namespace qm {

const std::vector<ProgressActionRow>& level1ProgressActions() {
    // The last part of a multi-part target counts as a part, while the completion it brings adds
    // nothing: close-up 28 with its objects 41 and 43 earns two steps, not three.
    static const std::vector<ProgressActionRow> rows = {
        {ProgressAction::PickUpFlight, true, "a pick-up flight lands"},
        {ProgressAction::DropRow, true, "an object is used on its target"},
        {ProgressAction::MultiPartPart, true, "a part goes onto a multi-part target"},
        {ProgressAction::MultiPartCompletion, false, "the last part completes its target"},
        {ProgressAction::ClickTrigger, true, "a click trigger is tapped"},
        {ProgressAction::LockOpening, true, "a dial lock opens"},
        {ProgressAction::PuzzleSkip, true, "a skip of zoom53 or zoom4 is granted"},
        {ProgressAction::PressOrderSolved, false, "the press-order buttons are solved"},
        {ProgressAction::DrawerKey, false, "a drawer key is used"},
        {ProgressAction::Panel14Flip, false, "panel 14 is flipped"},
        {ProgressAction::StoryAnswer, false, "the story question is answered"},
        {ProgressAction::AutomaticStep, false, "a panel plays a step by itself"},
    };
    return rows;
}

bool level1AddsStep(ProgressAction action) {
    for (const ProgressActionRow& row : level1ProgressActions())
        if (row.action == action) return row.addsStep;
    // An action without a row adds no step, so a new ProgressAction stays silent until it is given
    // one.
    return false;
}

void level1ProgressStep(LevelContainer& level, ProgressAction action) {
    if (level1AddsStep(action)) level.clock().NProgresscheck();
}

}  // namespace qm
