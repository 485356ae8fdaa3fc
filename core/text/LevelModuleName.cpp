/*
 * Joins the build's prefix and the plain decimal level number, without padding or range check.
 */
#include "core/text/LevelModuleName.h"

#ifndef QM_LEVEL_MODULE_PREFIX
#error "core is built with QM_LEVEL_MODULE_PREFIX, what a level module's name has before its number"
#endif

namespace qm {

std::string levelModuleName(int level) {
    return QM_LEVEL_MODULE_PREFIX + std::to_string(level);
}

}  // namespace qm
