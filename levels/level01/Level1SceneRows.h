#pragma once
// Level 1's scenes as tables the scene code walks: what each scene refresh does, in order
// (scene, test, clip, effect), the lying objects of each scene with their pick-up slots, the
// hotspot ranges of the glitter marks, and the first-screen rule.
#include <string>
#include <vector>

#include "level_runtime/EngineRows.h"

namespace qm {

enum class RefreshEffect {
    Hide,       // the clip hidden
    Show,       // the clip shown
    Frame,      // the clip shown on `frame`, stopped
    Label,      // the clip stopped on `label`
    Stop,       // the clip stopped where it stands
    ArmHotspots,  // hotspots mov<frame>..mov<last> armed on phitfun
    Run,        // the row's action
};

// One step of a scene refresh: while `test` holds (an empty test always holds), `effect` on
// the clip at `clip` (a path inside gameMc).
struct SceneRefreshRow {
    LevelTest test{};
    std::string clip{};
    RefreshEffect effect = RefreshEffect::Hide;
    int frame = 0;
    int last = 0;
    std::string label{};
    LevelAction action{};
};

struct SceneRefresh {
    std::string scene{};
    std::vector<SceneRefreshRow> rows{};
};

// A clip of a scene that gives an object: hidden once `flag` >= 1, else armed on its slot.
struct SceneObjectRow {
    std::string scene{};
    std::string clip{};
    int object = 0;
    std::string flag{};
    int slot = 1;
};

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
