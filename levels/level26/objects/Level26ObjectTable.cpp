/*
 * Builds the fixed list of places where the level's objects come from, looks up pick-ups in it,
 * and hands shared tools back between two close-ups. Small helpers shape the rows, makeSources
 * lists them, and level26Pickup searches that list from the top, so row order decides which place
 * an object without a named place gets. The hand-back action reads its own constant rows when it
 * runs and tests them against the level's current variables. The tables never change after they
 * are built; what changes lives in the level and its object layer.
 */
#include "levels/level26/objects/Level26ObjectTable.h"

#include <algorithm>
#include <stdexcept>

#include "level_objects/InventoryBar.h"
#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelTexts.h"

namespace qm {

namespace {

// Object `id` in close-up n's content clip mc<n>, taken when `variable` reaches takenAt.
Level26ObjectSource closeUp(int id, int n, const std::string& clip, const std::string& variable, int takenAt,
                            int slot = 1) {
    // Object 3's row gives where "a9", clip "mc9.obj9b" and slot 2. Objects sharing a close-up
    // need different slots: close-up 9 uses 1 to 4.
    const std::string k = std::to_string(n);
    return {id, "a" + k, {"mc" + k + "." + clip, id, variable, takenAt, slot}, false};
}

Level26ObjectSource scene(int id, const std::string& label, const std::string& clip, const std::string& variable,
                          int takenAt, int slot = 1, bool mediumOnly = false) {
    // The clip goes in without a prefix. Slots must differ within a scene too: main1 has mc5 on 3
    // and objk on 2.
    return {id, label, {clip, id, variable, takenAt, slot}, mediumOnly};
}

// takenAt has to equal the window's `from` value in pickupEndRows, since that end row waits for
// it. Object 9 sets ipuzzle2 to 3, and the end row then raises it to 4.
Level26ObjectSource window(int id, int k, const std::string& clip, const std::string& variable, int takenAt) {
    return {id, "iner" + std::to_string(k), {clip, id, variable, takenAt, 1}, false};
}

// The empty clip marks a row that level26Pickup skips, as there is nothing on screen to arm.
Level26ObjectSource given(int id, const std::string& screen) {
    return {id, screen, {"", id, "", 0, 0}, false};
}

// Order matters for object 25: without a place the lookup finds a26, so close-up 28 must ask for
// "a28". Object 35's first row is a given one, so its lookup lands on main1.
std::vector<Level26ObjectSource> makeSources() {
    return {
        closeUp(1, 7, "obj7", "puzzle7", 3),
        closeUp(2, 9, "obj9a", "puzzle9", 2),
        closeUp(3, 9, "obj9b", "puzzle9b", 1, 2),
        closeUp(4, 9, "obj9c", "puzzle9c", 1, 3),
        closeUp(5, 9, "obj9d", "puzzle9d", 1, 4),
        closeUp(6, 5, "obj5", "puzzle5", 2),
        scene(7, "main1", "mc5", "puzzle10", 1, 3),
        window(8, 1, "iobj1", "ipuzzle1", 2),
        window(9, 2, "iobj2", "ipuzzle2", 3),
        closeUp(10, 11, "obj11", "puzzle11", 2),
        window(11, 3, "iobj3", "ipuzzle3", 2),
        given(12, "zoom3"),
        closeUp(13, 13, "obj13a", "puzzle13a", 1, 2),
        closeUp(14, 13, "obj13", "puzzle13", 1),
        closeUp(15, 14, "obj14", "puzzle14", 2),
        closeUp(16, 15, "obj15", "puzzle15", 2),
        closeUp(17, 16, "obj16", "puzzle16", 3),
        closeUp(19, 19, "obj19", "puzzle19", 3),
        closeUp(20, 20, "obj20", "puzzle20", 1),
        closeUp(21, 21, "obj21", "puzzle21", 1),
        closeUp(22, 22, "obj22", "puzzle22", 1),
        closeUp(23, 23, "obj23", "puzzle23", 1),
        closeUp(24, 24, "obj24", "puzzle24", 2),
        closeUp(25, 26, "obj26", "puzzle26", 2),  // after the answer yes
        closeUp(25, 28, "obj28", "puzzle28", 5),  // after the answer no
        closeUp(26, 34, "obj34", "puzzle34", 2),
        closeUp(27, 35, "obj35a", "puzzle35a", 1),
        closeUp(28, 35, "obj35b", "puzzle35b", 1, 2),
        closeUp(29, 35, "obj35c", "puzzle35c", 1, 3),
        closeUp(30, 37, "obj37", "puzzle37", 3),
        closeUp(31, 38, "obj38", "puzzle38", 4),
        closeUp(32, 38, "obj38a", "puzzle38a", 1, 2),
        closeUp(33, 39, "obj39", "puzzle39", 1),
        scene(34, "main4", "mc2", "puzzle4b", 1),
        given(35, "zoom6"),
        scene(35, "main1", "objk", "puzzle55a", 1, 2, true),
    };
}

}  // namespace

// Built on the first call and kept, so the references level26Pickup returns stay valid.
const std::vector<Level26ObjectSource>& level26ObjectSources() {
    static const std::vector<Level26ObjectSource> sources = makeSources();
    return sources;
}

const StepPickup& level26Pickup(int object, const std::string& where) {
    for (const Level26ObjectSource& s : level26ObjectSources())
        if (s.object == object && !s.pickup.clip.empty() && (where.empty() || s.where == where)) return s.pickup;
    // Objects 12 and 18 end here, the first having only a given row and the second none, as does a
    // place that doesn't match.
    throw std::out_of_range("level 26 has no pick-up of object " + std::to_string(object) +
                            (where.empty() ? "" : " at " + where));
}

// With puzzle32 at 1 and puzzle33 at 0, close-up 32 returns object 19. At 2 and 1 it returns only
// object 21, because close-up 33 already has its 19.
const std::vector<Level26HandBack>& level26HandBacks() {
    // Only what the close-up has taken itself comes back, wherever its steps ask.
    static const std::vector<Level26HandBack> rows = {{32, 19, {{ge("puzzle32", 1), lt("puzzle33", 1)}}, 35},
                                                      {32, 21, {{ge("puzzle32", 2), lt("puzzle33", 2)}}, 36},
                                                      {33, 19, {{ge("puzzle33", 1), lt("puzzle32", 1)}}, 35},
                                                      {33, 21, {{ge("puzzle33", 2), lt("puzzle32", 2)}}, 36}};
    return rows;
}

// The panel number is captured by value, so the action can be stored and run later.
LevelAction level26HandBack(int panel) {
    return [panel](LevelContainer& level) {
        auto* layer = LevelObjectLayer::in(level);
        if (!layer) return;
        for (const Level26HandBack& row : level26HandBacks()) {
            // Tested on each run, and more than one row may hold: puzzle32 at 2 with puzzle33 at 0
            // covers both tools.
            if (row.panel != panel || !row.when.holds(level)) continue;
            // The bar is read before and after, so the message appears only if the object was
            // absent and is now there; a tool already held stays silent.
            const std::vector<int> before = layer->bar().held();
            layer->visibletrue(row.object);
            const std::vector<int> after = layer->bar().held();
            const bool cameBack = std::find(before.begin(), before.end(), row.object) == before.end() &&
                                  std::find(after.begin(), after.end(), row.object) != after.end();
            if (cameBack && row.message > 0) level.texts().MFuntxt(row.message);
        }
    };
}

}  // namespace qm
