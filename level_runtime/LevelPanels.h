#pragma once
// The in-level panels the shell builds at "game" (or takes from the host's cache) and the
// parts of gameMc it takes there. The shell is their one writer; the components, the kit and
// the levels read them through LevelContainer::panels().
//
// The panels keep the interface library's names: a level's panel rows (PanelRole::field) and
// the library reach them by those, through the one alias table, LevelPanels::slot().
#include <memory>
#include <string_view>

#include "platform/display/DisplayObject.h"

namespace qm {

struct LevelPanels {
    // In-level panels (built by "game").
    std::shared_ptr<DisplayObject> tweenbox, invUI_mc, taskpan, zoomUI1, solveUI1, hintUI, settingMc, Hand_mc1,
        hintGlow, hintGlow1, hintGlow2, puzzle_design, mcGamePlayUI, GlowObjMc, level_comps, pauseMc, hintpanel,
        Glitter, spark1, spark2, spark3, spark4, spark5, newinv1;
    // Parts of gameMc taken at "game".
    std::shared_ptr<DisplayObject> _tween, _mcScrollbar, Invbox, mcContent, Mtxt;

    // The alias table: the panel of that name ("mcGamePlayUI"); null for a name that is no panel.
    static std::shared_ptr<DisplayObject> LevelPanels::*slot(std::string_view name);
};

}  // namespace qm
