/*
 * Turns a panel's name into a pointer to the LevelPanels member that holds it. The result names a
 * field and not a panel, so one static table serves every LevelPanels object, and the caller
 * applies the pointer to the object it has.
 */
#include "level_runtime/LevelPanels.h"

#include <utility>

namespace qm {

std::shared_ptr<DisplayObject> LevelPanels::*LevelPanels::slot(std::string_view name) {
    // Built once, on the first call; the views stay valid because they point at string literals. A
    // new panel field can be reached by name only after it gets a row here.
    static const std::pair<std::string_view, std::shared_ptr<DisplayObject> LevelPanels::*> slots[] = {
        {"tweenbox", &LevelPanels::tweenbox},
        {"invUI_mc", &LevelPanels::invUI_mc},
        {"taskpan", &LevelPanels::taskpan},
        {"zoomUI1", &LevelPanels::zoomUI1},
        {"solveUI1", &LevelPanels::solveUI1},
        {"hintUI", &LevelPanels::hintUI},
        {"settingMc", &LevelPanels::settingMc},
        {"Hand_mc1", &LevelPanels::Hand_mc1},
        {"hintGlow", &LevelPanels::hintGlow},
        {"hintGlow1", &LevelPanels::hintGlow1},
        {"hintGlow2", &LevelPanels::hintGlow2},
        {"puzzle_design", &LevelPanels::puzzle_design},
        {"mcGamePlayUI", &LevelPanels::mcGamePlayUI},
        {"GlowObjMc", &LevelPanels::GlowObjMc},
        {"level_comps", &LevelPanels::level_comps},
        {"pauseMc", &LevelPanels::pauseMc},
        {"hintpanel", &LevelPanels::hintpanel},
        {"Glitter", &LevelPanels::Glitter},
        {"spark1", &LevelPanels::spark1},
        {"spark2", &LevelPanels::spark2},
        {"spark3", &LevelPanels::spark3},
        {"spark4", &LevelPanels::spark4},
        {"spark5", &LevelPanels::spark5},
        {"newinv1", &LevelPanels::newinv1},
    };
    // The match is exact, including case: "spark1" gives its member, "Spark1" falls through to
    // null, and so does "Invbox", a field with no row. Test the result before applying it.
    for (const auto& [alias, member] : slots)
        if (alias == name) return member;
    return nullptr;
}

}  // namespace qm
