#pragma once
// Level 26's animated scene pictures as rows of the kit's spot machine (level_kit/spots):
//   "drawer"  scene 2 mc1   opens on a tap (puzzle4d); its child zoom3 leads to the
//                          hidden-object rounds until their reward is collected
//   "bird"    scene 3 bird  flies off on the first visit (bird2); gone for good once close-up
//                          25 is done
//   "jack"    scene 4 mc1   raised by object 26 (puzzle4a); shows the way to close-up 40
//   "bonnet"  scene 4 mc3   opened by a tap (puzzle4c), seen open again after close-up 40
//                          (puzzle40a), still once scene 5 is done
//   "fluid1", "fluid2", "fluid3"  scene 5 mc1, mc2, mc4: tap open, pour object 32, 31 or 17
//                          in, tap closed (puzzle5e, puzzle5b, puzzle5d: 0 to 3); the third
//                          waits for the swipe
//   "swipe"   scene 5 mc3   object 33 wipes it (puzzle5f)
//   "door"    scene 1 door  opens once the timing jump game is won (puzzle101)
// The drops that play the jack, the fluids and the swipe on are rows of the level's drop
// table; the tap messages are the need-object remarks of those places.
#include <vector>

#include "level_kit/spots/SpotRows.h"

namespace qm {

std::vector<SpotSpec> level26SpotSpecs();

}  // namespace qm
