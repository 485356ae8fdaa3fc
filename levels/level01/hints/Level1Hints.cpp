/*
 * Runs the engine's hint walk over the level's shared table and keeps the answering row's note
 * until the next hint.
 */
#include "levels/level01/hints/Level1Hints.h"

#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "levels/level01/hints/Level1HintTable.h"

namespace qm {

Level1Hints::Level1Hints(LevelContainer& level) : level_(level), table_(level1HintTable(level.rows())) {}

void Level1Hints::HintCountFun1() {
    last_ = table_.infoOf(level_.hints().runTable(table_.rows()));
}

}  // namespace qm
