#pragma once
// The step rows every level writes most: a place that waits for an object, a tap that plays
// the picture on, an object lying in the picture. A level's close-ups and windows list their
// steps with these so that a step reads the same in every level.
#include <string>

#include "level_kit/steps/StepRows.h"
#include "level_runtime/EngineRows.h"

namespace qm {

// Waits for an object until `variable` reaches doneAt: the sheet's need area answers presses
// with the need-object message; the level's drop row plays the clip on from this step.
StepRow waitsFor(const std::string& variable, int doneAt, StepInput input = StepInput::Release);

// A tap on the clip (or on its child `child`) raises `variable` by one and plays the clip on,
// with `sound`; the step is passed once `variable` reaches doneAt.
StepRow clickOn(const std::string& variable, int doneAt, std::string sound = {}, std::string child = {});

// The step offers one object to take, then runs `then`.
StepRow offers(StepPickup pickup, LevelAction then = {});

}  // namespace qm
