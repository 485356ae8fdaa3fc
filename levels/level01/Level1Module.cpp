#include "levels/level01/Level1Module.h"

#include <memory>

#include "level_runtime/LevelModuleClasses.h"
#include "levels/level01/Rgamecontainer1.h"

namespace qm {

namespace {

void registerLevel1(const LevelModuleContext& context, ClassSpace::Behaviours& classes) {
    EventLoop* loop = context.loop;
    const OwnerId owner = context.owner;
    classes["LevelMovieRoot"] = [] { return std::make_shared<LevelMovieRoot>(); };
    classes["SlidePager"] = [] { return std::make_shared<SlidePager>(); };
    classes["Rgamecontainer1"] = [loop, owner] { return std::make_shared<Rgamecontainer1>(*loop, owner); };
}

const LevelModuleEntry kEntry{kLevelModuleAbiVersion, 1, &registerLevel1};

}  // namespace

const LevelModuleEntry& level1ModuleEntry() {
    return kEntry;
}

}  // namespace qm
