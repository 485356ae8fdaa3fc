#pragma once
// The steps of level 1's nine inner windows, iner1 to iner9, as rows of the kit's inner windows.
#include <vector>

#include "level_kit/windows/InnerWindowRows.h"

namespace qm {

std::vector<InnerWindowSpec> level1InnerWindowSpecs();

}  // namespace qm
