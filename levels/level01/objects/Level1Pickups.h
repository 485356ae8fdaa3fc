#pragma once
// The pick-up slots (object_takenfun, object_takenfun2..9) as level 1's scenes and close-ups
// arm them: a press on the clip flies the object into the bar and sets the variable to
// value + 1 when it lands. A level without its object layer (a bare engine test) arms none.
#include <memory>
#include <string>

#include "level_kit/LevelFwd.h"

namespace qm {

void armPickup(LevelContainer& level, int slot, const std::shared_ptr<DisplayObject>& clip, int object,
               const std::string& variable, int value);
// Hands an object over without a flight (nothing when the bar already shows it).
void giveObject(LevelContainer& level, int object);
// The last pressed inventory item forgotten (every close of a panel).
void forgetPressedItem(LevelContainer& level);

}  // namespace qm
