#include "platform/modules/BuiltInLevelModules.h"

#include <stdexcept>
#include <string>

namespace qm {

void BuiltInLevelModules::add(const LevelModuleEntry& entry, std::filesystem::path manifest) {
    if (entry.level < 1)
        throw std::invalid_argument("a built-in level module needs a level number from 1, not " +
                                    std::to_string(entry.level));
    if (!levels_.emplace(entry.level, Level{&entry, std::move(manifest)}).second)
        throw std::invalid_argument("level " + std::to_string(entry.level) + " is built in twice");
}

const BuiltInLevelModules::Level* BuiltInLevelModules::find(int level) const {
    auto it = levels_.find(level);
    return it == levels_.end() ? nullptr : &it->second;
}

}  // namespace qm
