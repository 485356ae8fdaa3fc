/*
 * Passes each read and write straight to the level, keeping no copy here.
 */
#include "level_kit/hog/SavedInts.h"

#include "level_runtime/LevelContainer.h"

namespace qm {

int LevelSavedInts::get(std::string_view name) const {
    return level_.var(name);
}
void LevelSavedInts::set(std::string_view name, int value) {
    level_.setVar(name, value);
}

}  // namespace qm
