#pragma once
// A level's scene refresh as tables the kit walks: for each main scene an ordered list of
// rules (hotspots armed, clips shown, hidden, stopped or put on a label by the level's
// progress, an action of the level's own), then the scene's lying objects armed as pick-ups
// or hidden once taken. The level's updatecheckFun hands the current scene to apply(); what
// it does at any label (glitter marks, the drawer) stays the level's.
//
//   SceneRules rules(level, panels, {{"main1", {hotspots(1, 12), hide("mov1", {{ge("puzzle1", 1)}}), ...}}},
//                    {{"main1", "mc5", 7, "puzzle10", 3}});
//   rules.apply("main1");   // the rules of scene "main1", top to bottom
//
// Rules are applied in their order, so a later rule wins over an earlier one on the same
// clip: a level lists the rules that show a clip before those that hide it for good. Applying
// twice in a row leaves what applying once leaves (arming a hotspot or a pick-up again keeps
// one handler). A clip a rule names that the scene's art lacks is skipped.
#include <memory>
#include <string>
#include <vector>

#include "level_runtime/EngineRows.h"

namespace qm {

class CloseUpPanels;
class LevelContainer;

enum class RefreshEffect {
    Hide,         // the clip hidden (while the test holds)
    Show,         // the clip shown (while the test holds)
    ShowExactly,  // the clip visible exactly while the test holds (always applied)
    Frame,        // the clip shown on `frame`, stopped
    Label,        // the clip stopped on `label`
    Stop,         // the clip stopped where it stands
    ArmHotspots,  // hotspots mov<frame>..mov<last> armed on phitfun
    Run,          // the row's action
};

// One rule of a scene refresh: while `test` holds (an empty test always holds), `effect` on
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

// A clip of a scene that gives an object: hidden once `flag` >= 1, else armed on pick-up slot
// `slot` (1 object_takenfun, 2..9 object_takenfun2..9) with the flag's current value.
struct SceneObjectRow {
    std::string scene{};
    std::string clip{};
    int object = 0;
    std::string flag{};
    int slot = 1;
    LevelTest test{};  // only while this holds (an empty test always holds)
};

// Shorthands for the rows above.
namespace scene_rules {
SceneRefreshRow hide(std::string clip, VarTest test);
SceneRefreshRow hideWhen(std::string clip, LevelTest test);
SceneRefreshRow hideAlways(std::string clip);
SceneRefreshRow show(std::string clip, VarTest test);
SceneRefreshRow showWhen(std::string clip, LevelTest test);
SceneRefreshRow showExactly(std::string clip, LevelTest test);
SceneRefreshRow stop(std::string clip);
SceneRefreshRow frame(std::string clip, int f, VarTest test);
SceneRefreshRow label(std::string clip, std::string l, VarTest test);
SceneRefreshRow hotspots(int first, int last);
// Hotspot mov<N> hidden once its close-up's variable puzzle<N> reaches `step`: what every
// scene writes for a close-up with nothing more to give.
SceneRefreshRow spentAt(int hotspot, int step);
SceneRefreshRow run(LevelAction action);
}  // namespace scene_rules

class SceneRules {
public:
    SceneRules(LevelContainer& level, CloseUpPanels& panels, std::vector<SceneRefresh> refreshes,
               std::vector<SceneObjectRow> objects);

    // The rules of `scene`; false when the level has none for it. Stops early when a rule
    // moves the level clip to another label (that screen's entry has done its own refresh).
    bool apply(const std::string& scene);
    const std::vector<SceneRefresh>& refreshes() const { return refreshes_; }

private:
    void applyRow(const SceneRefreshRow& row);
    void armObjects(const std::string& scene);

    LevelContainer& level_;
    CloseUpPanels& panels_;
    std::vector<SceneRefresh> refreshes_;
    std::vector<SceneObjectRow> objects_;
};

}  // namespace qm
