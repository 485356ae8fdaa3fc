#pragma once
// Which of level 1's close-up panels belong to which scene: scenes 2 and 4 share panels 19 to
// 23, closing a panel of "main3" slides the secret drawer back in, and scenes 5 and 6 are the
// script's templates that nothing in level 1 leads to.
#include <vector>

#include "level_kit/closeups/PanelRows.h"

namespace qm {

const std::vector<SceneRangeRow>& level1SceneRanges();

}  // namespace qm
