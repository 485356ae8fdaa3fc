#include "tests/level_objects/ObjectsRows.h"

#include <set>
#include <string>

namespace qm::objects_test {

namespace {

// The inner windows: the object pressed in the bar, its window, when it opens (empty: always),
// and when it is finished (empty with `finishes` false: never).
struct Window {
    int object;
    const char* window;
    VarTest opensWhen;
    bool finishes;
    VarTest finished;
};

const std::vector<Window>& windows() {
    static const std::vector<Window> rows = {
        {4, "iner1", {}, true, {{ge("ipuzzle1", 3)}}},
        {1, "iner2", {}, true, {{ge("ipuzzle2", 3), ge("ipuzzle2a", 1)}}},
        {16, "iner3", {}, true, {{ge("ipuzzle3", 4)}}},
        {17, "iner4", {}, true, {{ge("ipuzzle4", 3)}}},
        {8, "iner5", {{ge("ipuzzle3", 3)}}, true, {{ge("ipuzzle5", 7)}}},
        {23, "iner6", {}, false, {}},
        {32, "iner7", {}, true, {{ge("ipuzzle7", 2)}}},
        {24, "iner8", {}, false, {}},
        {25, "iner9", {}, true, {{ge("ipuzzle9", 2)}}},
    };
    return rows;
}

std::vector<PickupEndRow> pickupEnds() {
    std::vector<PickupEndRow> rows;
    for (const Window& w : windows())
        if (w.finishes) rows.push_back({w.window, w.finished, {}, true, false, 0});
    rows.push_back({"", {{ge("puzzle23", 2), lt("tasvar2", 1)}}, {{"tasvar2", 1}}, false, true, 0});
    rows.push_back({"", {{ge("puzzle28", 3), lt("tasvar3", 1)}}, {{"tasvar3", 1}}, false, true, 0});
    for (const Window& w : windows())
        if (w.finishes) rows.push_back({"", w.finished, {}, false, false, w.object});
    return rows;
}

DropEntry window(const std::string& window, const std::string& step, int object, const std::string& variable,
                 const std::string& sound = {}) {
    return DropEntry::row({"", window}, "panell.mc", step, object, variable, sound);
}

// Close-up N's content clip mc<N>a in mc<N> in n<N>; hit: "" the target, or a child of it.
DropEntry closeUp(const std::string& scene, int n, const std::string& step, int object, const std::string& variable,
                  const std::string& sound = {}, const std::string& hit = {}) {
    const std::string k = std::to_string(n);
    return DropEntry::row({scene, "a" + k}, "panell.n" + k + ".mc" + k + ".mc" + k + "a", step, object, variable, sound,
                          hit);
}

DropTable drops() {
    return {
        window("iner1", "a2", 5, "ipuzzle1"),
        window("iner2", "a1", 7, "ipuzzle2"),
        window("iner2", "a2", 2, "ipuzzle2"),
        window("iner3", "a1", 7, "ipuzzle3"),
        window("iner3", "a2", 3, "ipuzzle3"),
        window("iner3", "a3", 8, "ipuzzle3"),
        window("iner4", "a1", 12, "ipuzzle4", "dressroll"),
        window("iner4", "a2", 18, "ipuzzle4", "fire"),
        window("iner5", "a2", 11, "ipuzzle5", "paperslide"),
        window("iner5", "a3", 14, "ipuzzle5", "paperslide"),
        window("iner5", "a4", 10, "ipuzzle5", "branch"),
        window("iner5", "a5", 13, "ipuzzle5", "branch"),
        window("iner5", "a6", 9, "ipuzzle5", "branch"),
        window("iner6", "a1", 28, "ipuzzle6"),
        window("iner7", "a1", 27, "ipuzzle7"),
        window("iner8", "a1", 22, "ipuzzle8"),
        window("iner9", "a1", 26, "ipuzzle9", "flowerfix"),

        closeUp("main1", 6, "a1", 15, "puzzle6"),
        closeUp("main1", 7, "a1", 6, "puzzle7", "crowdrink"),
        closeUp("main1", 11, "a1", 19, "puzzle11", "honeybee"),
        closeUp("main1", 11, "a2", 7, "puzzle11"),
        closeUp("main1", 12, "a1", 20, "puzzle12"),

        closeUp("main2", 16, "a1", 21, "puzzle16", "flowerfix"),
        closeUp("main2", 13, "a1", 21, "puzzle13", "candleheat"),
        closeUp("main2", 20, "a1", 31, "puzzle20", "dress"),
        closeUp("main2", 22, "a1", 34, "puzzle22", "key"),

        DropEntry::multiPart({"main3", "a17"}, "panell.n17.mc17.mc17a", "a1",
                             {{13, "puzzle17a", "l1"}, {6, "puzzle17b", "l2"}, {19, "puzzle17c", "l3"}}, "puzzle17", 1),
        closeUp("main3", 24, "a1", 35, "puzzle24"),
        closeUp("main3", 24, "a2", 36, "puzzle24"),
        closeUp("main3", 24, "a3", 37, "puzzle24", "", "objtext"),
        closeUp("main3", 24, "a4", 38, "puzzle24", "paperattach", "objtext"),
        closeUp("main3", 26, "a1", 40, "puzzle26", "key"),
        closeUp("main3", 27, "a1", 39, "puzzle27", "keymelting"),
        DropEntry::multiPart({"main3", "a28"}, "panell.n28.mc28.mc28a", "a2",
                             {{41, "puzzle28a", "l1"}, {43, "puzzle28b", "l2"}}, "puzzle28", 2, "fixing"),

        closeUp("main4", 21, "a1", 23, "puzzle21"),
        closeUp("main4", 23, "a1", 29, "puzzle23"),

        DropEntry::staged({"main5", ""}, "mc25", "puzzle25", {{"a1", 25, 1}, {"a2", 30, 2}}, "fix"),
    };
}

ObjectRows makeRows() {
    ObjectRows r;
    r.names = {{1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 36},  {7, 34},  {8, 8},   {9, 35},
               {10, 7},  {11, 9},  {12, 10}, {13, 11}, {14, 12}, {15, 6},  {16, 13}, {17, 37}, {18, 14},
               {19, 15}, {20, 16}, {21, 17}, {22, 18}, {23, 38}, {24, 19}, {25, 39}, {26, 20}, {27, 21},
               {28, 22}, {29, 23}, {30, 24}, {31, 41}, {32, 44}, {33, 26}, {34, 25}, {35, 42}, {36, 43},
               {37, 27}, {38, 28}, {39, 29}, {40, 45}, {41, 30}, {42, 31}, {43, 46}, {44, 40}};
    for (const Window& w : windows()) r.innerWindows.push_back({w.object, w.window, w.opensWhen});
    r.pickupEnds = pickupEnds();
    r.drops = drops();
    r.everyPressStopsEffects = true;
    return r;
}

}  // namespace

const ObjectRows& objectsTestRows() {
    static const ObjectRows rows = makeRows();
    return rows;
}

RecordKeys objectsTestRecordKeys() {
    RecordKeys keys;
    keys.ints = {"panel1", "panel6", "panell"};
    std::set<std::string> seen(keys.ints.begin(), keys.ints.end());
    auto add = [&](const std::string& key) {
        if (!key.empty() && seen.insert(key).second) keys.ints.push_back(key);
    };
    for (const char* key : {"puzzle1", "puzzle1a", "puzzle1b", "puzzle2", "puzzle4", "puzzle5", "puzzle9", "puzzle23",
                            "puzzle40", "ipuzzle2b", "clue1"})
        add(key);
    for (const Window& w : windows())
        for (const VarTest* t : {&w.opensWhen, &w.finished})
            for (const VarRange& r : t->all) add(r.var);
    for (const DropEntry& e : drops()) {
        add(e.variable);
        for (const DropPart& p : e.parts) add(p.flag);
    }
    keys.flags = {"collected1"};
    return keys;
}

}  // namespace qm::objects_test
