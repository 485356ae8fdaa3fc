#pragma once
// Level 26's rows for the engine's play parts: its progress rule with the story branch, the
// start of a finished or Medium game, its two tasks, the secret drawer over close-up 11, the
// need-object messages, the fail panel of the tool trial, the twelve pages of the intro's
// dialogue, the puzzle help, the hint engine's screens, text frames and solution sheets, and
// the glitter marks of its scenes.
#include "level_runtime/LevelScript.h"

namespace qm {

void addLevel26PlayRows(LevelRows& rows);

}  // namespace qm
