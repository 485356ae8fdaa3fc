/*
 * Builds the refresh rules of the five main scenes and the list of objects lying in them.
 * Level26Scenes takes both tables once, in its constructor, and later applies the rules of
 * whichever scene label is current. The rows hold no state: their tests read the level's variables
 * and mode flags, so what a scene shows follows from the saved progress. Work that needs more than
 * hiding, showing or setting a clip goes through the hooks, which run as rows in the same
 * sequence.
 */
#include "levels/level26/scenes/Level26SceneRows.h"

#include "level_runtime/LevelContainer.h"
#include "levels/level26/objects/Level26ObjectTable.h"

namespace qm {

using namespace scene_rules;

namespace {

bool medium(const LevelContainer& level) {
    return level.mode()._Mediummode;
}

// The function and the scene name are captured by value, because the hooks passed in may be a
// temporary that is gone when the row runs.
LevelAction spotsOf(const Level26SceneHooks& hooks, std::string scene) {
    return [bind = hooks.bindSpots, scene = std::move(scene)](LevelContainer&) {
        if (bind) bind(scene);
    };
}

// A hotspot and the scene picture that goes with it, both hidden once the test holds.
void hidePair(std::vector<SceneRefreshRow>& rows, const std::string& hotspot, const std::string& picture,
              const VarTest& test) {
    rows.push_back(hide(hotspot, test));
    rows.push_back(hide(picture, test));
}

SceneRefresh scene1(const Level26SceneHooks& hooks) {
    // The row that hides objk stands before the one that may show it, so the clip starts hidden on
    // every refresh and reappears only if its test holds.
    std::vector<SceneRefreshRow> r = {
        hotspots(1, 12),
        hideAlways("objk"),
        // Object 35 lies in the scene in Medium only, in close-up 6's place.
        hideWhen("mov6", medium),
        showWhen("objk", [](const LevelContainer& l) { return medium(l) && l.var("puzzle55a") < 1; }),
        stop("mc8"),
        stop("fishsolve"),
    };
    hidePair(r, "mov1", "mc4", {{ge("puzzle1", 1)}});
    hidePair(r, "mov2", "mc7", {{ge("puzzle2", 1)}});
    hidePair(r, "mov3", "mc3", {{ge("puzzle3", 1)}});
    hidePair(r, "mov4", "mc2", {{ge("puzzle4", 1)}});
    hidePair(r, "mov5", "mc1", {{ge("puzzle5", 2), ge("puzzle5a", 1)}});
    // Medium is excluded because its start presets already put puzzle6 at 2; without that test mc6
    // would be hidden from the first visit.
    const LevelTest sixDone = [](const LevelContainer& l) { return !medium(l) && l.var("puzzle6") >= 2; };
    r.push_back(hideWhen("mov6", sixDone));
    r.push_back(hideWhen("mc6", sixDone));
    r.push_back(spentAt(7, 3));
    // Four counters share this hotspot, so it stays until the last of them is reached.
    r.push_back(hide("mov9", {{ge("puzzle9", 2), ge("puzzle9b", 1), ge("puzzle9c", 1), ge("puzzle9d", 1)}}));
    r.push_back(hide("mov11", {{ge("puzzle11", 2), ge("puzzle9", 1)}}));
    r.push_back(spentAt(12, 1));
    r.push_back(label("mc8", "a2", {{ge("puzzle12", 1)}}));
    // The tool grid is offered only once its reward can no longer take what the level still
    // needs: object 33 used on the swipe spot, object 10's window finished.
    r.push_back(showExactly("zoom6", when({{ge("puzzle5f", 1), ge("ipuzzle3", 2)}})));
    // The workshop door, once the timing jump game opened it, is shown open on every visit.
    r.push_back(run(spotsOf(hooks, "main1")));
    return {"main1", std::move(r)};
}

// mov17 and mov18 both close on puzzle19, not on counters of their own numbers.
SceneRefresh scene2(const Level26SceneHooks& hooks) {
    return {"main2",
            {
                hotspots(13, 19),
                stop("mc1"),
                run(spotsOf(hooks, "main2")),
                hideWhen("mov17", medium),
                hideWhen("mov18", medium),
                hide("mov13", {{ge("puzzle13", 1), ge("puzzle13a", 1)}}),
                spentAt(14, 2),
                spentAt(15, 2),
                spentAt(16, 3),
                hide("mov17", {{ge("puzzle19", 2)}}),
                hide("mov18", {{ge("puzzle19", 2)}}),
                spentAt(19, 3),
            }};
}

SceneRefresh scene3(const Level26SceneHooks& hooks) {
    std::vector<SceneRefreshRow> r = {
        hotspots(20, 31),
        label("bird", "a3", {{ge("puzzle25", 1)}}),
        run(spotsOf(hooks, "main3")),
        showExactly("main4", when({{ge("puzzle31", 1)}})),
    };
    // The branch rows first.
    for (const char* yes : {"mov20", "mov22", "mov23", "mov24", "mov25"})
        r.push_back(showExactly(yes, level26YesBranch));
    // Until the story question is answered both branch tests fail, so neither group of hotspots is
    // offered.
    for (const char* no : {"mov27", "mov28"}) r.push_back(showExactly(no, level26NoBranch));
    // Then what is exhausted.
    hidePair(r, "mov20", "mc5", {{ge("puzzle20", 1)}});
    hidePair(r, "mov21", "mc3", {{ge("puzzle21", 1)}});
    hidePair(r, "mov22", "mc2", {{ge("puzzle22", 1)}});
    hidePair(r, "mov23", "mc1", {{ge("puzzle23", 1)}});
    r.push_back(spentAt(24, 2));
    r.push_back(spentAt(25, 1));
    // Either counter is enough here. The conditions inside one VarTest must all hold, so the "or"
    // needs a function.
    r.push_back(
        hideWhen("mov26", [](const LevelContainer& l) { return l.var("puzzle26b") >= 1 || l.var("puzzle26") >= 2; }));
    r.push_back(hide("mov27", {{ge("puzzle28", 2)}}));
    r.push_back(spentAt(28, 5));
    for (const char* fuse : {"mov29", "mov30", "currenT"}) r.push_back(hide(fuse, {{ge("puzzle29", 4)}}));
    // Takes over when the three clips above go. With puzzle29 at 4 and puzzle31 at 0, mov31 shows
    // and main4 does not; once puzzle31 reaches 1, they swap.
    r.push_back(showExactly("mov31", when({{lt("puzzle31", 1), ge("puzzle29", 4)}})));
    return {"main3", std::move(r)};
}

// The task check also runs on entry to scene 4, before this refresh. It raises tasvar2 to 1 and
// requires it below 1, so the repeat does not show the task again.
SceneRefresh scene4(const Level26SceneHooks& hooks) {
    std::vector<SceneRefreshRow> r = {
        hotspots(34, 40),
        stop("mc1"),
        stop("mc3"),
        stop("mc5"),
        run(spotsOf(hooks, "main4")),
        run(hooks.checkTask2),
        hide("mc5", {{ge("puzzle34", 1)}}),
    };
    // At puzzle34 = 1 only mc5 has gone; the hotspot and st stay until 2.
    hidePair(r, "mov34", "st", {{ge("puzzle34", 2)}});
    r.push_back(hide("whitebottle", {{ge("puzzle35a", 1)}}));
    r.push_back(hide("duster", {{ge("puzzle35b", 1)}}));
    // With 35a and 35b done but 35c still 0, both pictures are gone and the hotspot remains.
    r.push_back(hide("mov35", {{ge("puzzle35a", 1), ge("puzzle35b", 1), ge("puzzle35c", 1)}}));
    r.push_back(hide("mov36", {{ge("puzzle37", 2)}}));
    r.push_back(spentAt(37, 3));
    r.push_back(spentAt(39, 1));
    r.push_back(hide("mov38", {{ge("puzzle38", 4), ge("puzzle38a", 1)}}));
    r.push_back(showExactly("mov40", when({{ge("puzzle4a", 1), lt("puzzle40", 4)}})));
    // The hook clears the counters only while the close-up panel is absent or hidden, so a refresh
    // behind an open panel keeps them.
    r.push_back(run(hooks.resetCloseUp38Counters));
    return {"main4", std::move(r)};
}

SceneRefresh scene5(const Level26SceneHooks& hooks) {
    return {"main5",
            {hotspots(41, 41), stop("mc1"), stop("mc2"), stop("mc3"), stop("mc4"), run(spotsOf(hooks, "main5"))}};
}

}  // namespace

// The two branch tests require opposite values of dynamicgame, so they can never both hold.
bool level26YesBranch(const LevelContainer& level) {
    return level.mode().dynamicgame && level.var("puzzle26a") >= 1;
}
bool level26NoBranch(const LevelContainer& level) {
    return !level.mode().dynamicgame && level.var("puzzle26b") >= 1;
}

std::vector<SceneRefresh> level26SceneRefreshes(const Level26SceneHooks& hooks) {
    return {scene1(hooks), scene2(hooks), scene3(hooks), scene4(hooks), scene5(hooks)};
}

std::vector<SceneObjectRow> level26SceneObjects() {
    // The objects lying in the scenes, as the level's object table places them.
    std::vector<SceneObjectRow> rows;
    for (const Level26ObjectSource& s : level26ObjectSources()) {
        // Searching from position 0 makes this a prefix test: "main3" gives 0 and is kept, while a
        // name such as "a12" gives npos and is skipped.
        if (s.where.rfind("main", 0) != 0) continue;
        LevelTest when;
        // For objects present in both modes the test stays empty.
        if (s.mediumOnly) when = [](const LevelContainer& l) { return l.mode()._Mediummode; };
        rows.push_back({s.where, s.pickup.clip, s.object, s.pickup.variable, s.pickup.slot, when});
    }
    return rows;
}

}  // namespace qm
