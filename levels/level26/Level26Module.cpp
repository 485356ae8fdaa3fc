#include "levels/level26/Level26Module.h"

#include <memory>

#include "level_runtime/LevelModuleClasses.h"
#include "levels/level26/Rgamecontainer26.h"

namespace qm {

namespace {

void registerLevel26(const LevelModuleContext& context, ClassSpace::Behaviours& classes) {
    EventLoop* loop = context.loop;
    const OwnerId owner = context.owner;
    classes["LevelMovieRoot"] = [] { return std::make_shared<LevelMovieRoot>(); };
    classes["Rgamecontainer26"] = [loop, owner] { return std::make_shared<Rgamecontainer26>(*loop, owner); };
}

const LevelModuleEntry kEntry{kLevelModuleAbiVersion, 26, &registerLevel26};

}  // namespace

const LevelModuleEntry& level26ModuleEntry() {
    return kEntry;
}

}  // namespace qm
