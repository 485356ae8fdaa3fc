#pragma once
// What the symbol tests share: the folder of their manifest fixtures and the width a symbol
// instance's drawn box is given.
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

namespace qm {

inline const std::string kSymbolFixtures = std::string(QM_TEST_DATA_DIR) + "/symbols/";

// The width of o's drawn box; -1 for no object or no box.
inline double boxWidth(const std::shared_ptr<DisplayObject>& o) {
    return o && o->box() ? o->box()->width : -1;
}

}  // namespace qm
