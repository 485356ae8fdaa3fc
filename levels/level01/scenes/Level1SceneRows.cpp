/*
 * Supplies the data that Level1Scenes walks. The refresh rows go to its SceneRules once, at
 * construction, and are applied by the current label at each updatecheckFun, so they must give the
 * same picture however often they run. They read saved variables and keep no state of their own.
 * The other tables are static, and their references stay valid between calls.
 */
#include "levels/level01/scenes/Level1SceneRows.h"

#include <memory>
#include <string>
#include <vector>

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"

namespace qm {

using E = RefreshEffect;
using namespace scene_rules;

namespace {

// The old tree stays in the scene after the opening, but its close-up then opens no more: its
// caption says it is scenery rather than inviting a look.
void oldTreeCaption(LevelContainer& level) {
    auto tree = art::at(level.gameMc, "mov1");
    // Both conditions are needed: with puzzle3 at 1 but panel4 still 0, the crow's line is unread
    // and the caption stays as it was.
    if (!tree || level.var("puzzle3") < 1 || level.var("panel4") < 1) return;
    tree->setCaptions(std::make_shared<const std::vector<std::string>>(
        std::vector<std::string>{"The old tree: only scenery now, nothing more to see there"}));
}

}  // namespace

std::vector<SceneRefresh> level1SceneRefreshes(const SceneHooks& hooks) {
    // Rows run from top to bottom, so a default comes before its exception. With puzzle7 at 0
    // mov12 stays hidden; at 1 the later show row brings it back, and swapping the two would hide
    // it for good. Mov9 goes only when all four of its variables are set, while each object inside
    // mc9 goes on its own.
    SceneRefresh scene1{"main1",
                        {
                            hotspots(1, 12),
                            stop("crow1"),
                            stop("mc8"),
                            stop("door11"),
                            hideAlways("man1"),
                            run(hooks.openingRule),
                            run(hooks.bindScene1Cast),
                            hideAlways("mov12"),
                            spentAt(1, 1),
                            run(oldTreeCaption),
                            spentAt(2, 1),
                            spentAt(3, 1),
                            spentAt(4, 1),
                            spentAt(5, 1),
                            spentAt(6, 2),
                            spentAt(7, 1),
                            show("mov12", {{ge("puzzle7", 1)}}),
                            frame("mc8", 2, {{ge("puzzle8", 1)}}),
                            spentAt(8, 1),
                            hide("mc9.obj8", {{ge("puzzle9", 1)}}),
                            hide("mc9.obj9", {{ge("puzzle9a", 1)}}),
                            hide("mc9.obj10", {{ge("puzzle9b", 1)}}),
                            hide("mc9.obj11", {{ge("puzzle9c", 1)}}),
                            hide("mov9", {{ge("puzzle9", 1), ge("puzzle9a", 1), ge("puzzle9b", 1), ge("puzzle9c", 1)}}),
                            hide("mov10", {{ge("puzzle10", 1), ge("puzzle10a", 1)}}),
                            spentAt(11, 3),
                            spentAt(12, 1),
                        }};
    // Hotspot 16 is never shown: its panel opens from an inner window. Hotspots 17 and 18
    // belong to the hot answer of the story question.
    const LevelTest hotAnswer = [](const LevelContainer& level) {
        return level.mode().dynamicgame && level.var("puzzle1l") >= 1;
    };
    // The two frame rows of mc13 overlap, so their order decides. At puzzle13 1 only the first
    // holds and the clip stands on frame 2; at 2 both hold and the second puts it back on frame 1.
    // Mov17 and mov18 likewise start hidden, and hotAnswer must follow to show them.
    SceneRefresh scene2{"main2",
                        {
                            hotspots(13, 22),
                            {when({{ge("puzzle16", 2)}}), "", E::Run, 0, 0, "", hooks.takeObject24},
                            hideAlways("mov16"),
                            hideAlways("mov17"),
                            hideAlways("mov18"),
                            stop("mc13"),
                            {hotAnswer, "mov17", E::Show},
                            {hotAnswer, "mov18", E::Show},
                            frame("mc13", 2, {{ge("puzzle13", 1)}}),
                            frame("mc13", 1, {{ge("puzzle13", 2)}}),
                            spentAt(13, 2),
                            hide("mov14", {{ge("puzzle15", 2)}}),
                            spentAt(15, 3),
                            spentAt(17, 1),
                            spentAt(18, 1),
                            spentAt(19, 1),
                            hide("mov20", {{ge("puzzle21", 2)}}),
                            spentAt(21, 3),
                            hide("mov22", {{ge("puzzle22", 1), ge("puzzle23", 2)}}),
                        }};
    // Clip zoom4 shows only while puzzle27 is at least 1 and HidPuzvar is below 2, the value at
    // which the drawer's gate opens. At puzzle27 3 both label rows of mc27 hold, and "a3" wins
    // because it comes last.
    SceneRefresh scene3{"main3",
                        {
                            hotspots(24, 28),
                            stop("mc27"),
                            hideAlways("zoom4"),
                            show("zoom4", {{ge("puzzle27", 1), lt("HidPuzvar", 2)}}),
                            hide("mov24", {{ge("puzzle25", 2)}}),
                            spentAt(25, 3),
                            spentAt(26, 2),
                            label("mc27", "a2", {{ge("puzzle27", 2)}}),
                            label("mc27", "a3", {{ge("puzzle27", 3)}}),
                            spentAt(27, 3),
                            spentAt(28, 3),
                        }};
    SceneRefresh hub{"main4", {run(hooks.bindHubCast)}};
    return {std::move(scene1), std::move(scene2), std::move(scene3), std::move(hub)};
}

// A row gives scene, clip, object number, saved variable and slot: obj21 of main2 is object 21,
// kept in puzzle1d, slot 1. Slot numbers repeat between scenes, but a variable must not, or taking
// one object would mark another.
const std::vector<SceneObjectRow>& level1SceneObjects() {
    static const std::vector<SceneObjectRow> rows = {
        {"main1", "obj1", 1, "puzzle1a", 7},   {"main1", "obj2", 2, "puzzle1b", 8},
        {"main1", "obj3", 3, "puzzle1c", 9},   {"main2", "obj21", 21, "puzzle1d", 1},
        {"main2", "obj22", 22, "puzzle1e", 2}, {"main2", "obj28", 28, "puzzle1f", 3},
        {"main3", "obj35", 35, "puzzle1g", 1}, {"main3", "obj36", 36, "puzzle1h", 2},
        {"main3", "obj37", 37, "puzzle1i", 3}, {"main3", "obj38", 38, "puzzle1j", 4},
        {"main3", "obj39", 39, "puzzle1k", 5},
    };
    return rows;
}

// GlitterFun stops at the first row of the current scene, so a second row for that scene would
// never be read. Both ends count: main1 covers mov1 to mov12.
const std::vector<GlitterRange>& level1GlitterRanges() {
    static const std::vector<GlitterRange> rows = {
        {"main1", 1, 12},  {"main2", 13, 22}, {"main3", 24, 28}, {"main5", 19, 25},
        {"main6", 27, 32}, {"main7", 23, 26}, {"main8", 23, 26},
    };
    return rows;
}

// Order matters, as the first row that holds wins. With panel6 1 and puzzle40 2 the third row
// gives zoom3; at puzzle40 3 with puzzle41 0 the fourth gives zoom5. Once puzzle40 is 3 and both
// puzzle41 and panel1 are set, none holds and firstScreen falls back to the saved label.
const std::vector<FirstScreenRow>& level1FirstScreens() {
    // The intro until it and its dialogue are done, then the second opening scene until it
    // and its dialogue are done.
    static const std::vector<FirstScreenRow> rows = {
        {{{lt("puzzle40", 1)}}, "zoom3"},
        {{{ge("puzzle40", 1), lt("panel6", 1)}}, "zoom3"},
        {{{ge("panel6", 1), lt("puzzle40", 3)}}, "zoom3"},
        {{{ge("panel6", 1), ge("puzzle40", 3), lt("puzzle41", 1)}}, "zoom5"},
        {{{ge("puzzle41", 1), lt("panel1", 1)}}, "zoom5"},
    };
    return rows;
}

}  // namespace qm
