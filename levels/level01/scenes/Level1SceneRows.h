#pragma once
// Level 1's scenes as tables the scene code walks: what each scene refresh does, in order
// (the kit's SceneRules: scene, test, clip, effect), the lying objects of each scene with their pick-up slots, the
// hotspot ranges of the glitter marks, and the first-screen rule.
#include <string>
#include <vector>

#include "level_kit/scenes/SceneRules.h"
#include "level_runtime/EngineRows.h"

namespace qm {

// The hotspots of a scene whose glitter marks follow the glitter help.
struct GlitterRange {
    std::string scene{};
    int first = 0;
    int last = 0;
};

// The first of these whose test holds decides the screen play starts on after "game";
// none: the saved screen.
struct FirstScreenRow {
    VarTest test{};
    std::string label{};
};

// Scene refreshes without the code hooks (the opening rule, the characters); the scene code
// adds those by the Run rows' actions it is handed.
struct SceneHooks {
    LevelAction openingRule{};     // "main1": the opening panel or the crow's line
    LevelAction bindScene1Cast{};  // "main1": crow1 and man1 scripts
    LevelAction bindHubCast{};     // "main4": girl1 and girl2 scripts
    LevelAction takeObject24{};    // "main2": object 24 out of the bar
};
std::vector<SceneRefresh> level1SceneRefreshes(const SceneHooks& hooks);
const std::vector<SceneObjectRow>& level1SceneObjects();
const std::vector<GlitterRange>& level1GlitterRanges();
const std::vector<FirstScreenRow>& level1FirstScreens();

}  // namespace qm
