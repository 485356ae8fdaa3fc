#pragma once
// Level 26's five scenes as the kit's rule tables (SceneRules): what each refresh does, in
// order, and the objects that lie in its scenes. The hooks are what the rows hand to the
// level's other parts: the animated spots of a scene binding their labels, the task-2 check
// of scene 4 and the fresh start of close-up 38's puzzle counters.
//
// Order matters where two rules touch one clip: scene 3's branch rules (which story answer
// offers which hotspot) come before the rules that hide an exhausted close-up's hotspot, so a
// branch hotspot shows only while its branch is taken and its close-up still has work.
#include <functional>
#include <string>
#include <vector>

#include "level_kit/scenes/SceneRules.h"

namespace qm {

struct Level26SceneHooks {
    // The scene's animated spots bind their labels ("main2" .. "main5"); none: nothing.
    std::function<void(const std::string& scene)> bindSpots{};
    LevelAction checkTask2{};
    LevelAction resetCloseUp38Counters{};
};

std::vector<SceneRefresh> level26SceneRefreshes(const Level26SceneHooks& hooks);
std::vector<SceneObjectRow> level26SceneObjects();

// The story branches as the scene rules read them.
bool level26YesBranch(const LevelContainer& level);
bool level26NoBranch(const LevelContainer& level);

}  // namespace qm
