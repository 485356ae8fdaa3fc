#include "tests/level_objects/ObjectsRows.h"

#include <set>
#include <string>

namespace qm::objects_test {

namespace {

// Close-up N's content clip in the tests' art.
std::string content(int n) {
    const std::string k = std::to_string(n);
    return "panell.n" + k + ".mc" + k + ".mc" + k + "a";
}

// Windows 1 and 2 close once finished; 2 needs two variables.
const VarTest kWindowOneDone{{ge("ipuzzle1", 3)}};
const VarTest kWindowTwoDone{{ge("ipuzzle2", 3), ge("ipuzzle2a", 1)}};

// A finished window on show closes; tasks 2 and 3 open their banner once; then every
// finished window's object leaves the bar, windows 3, 4 and 9 among them while not on show.
std::vector<PickupEndRow> pickupEnds() {
    return {
        {"iner1", kWindowOneDone, {}, true, false, 0},
        {"iner2", kWindowTwoDone, {}, true, false, 0},
        {"", {{ge("puzzle23", 2), lt("tasvar2", 1)}}, {{"tasvar2", 1}}, false, true, 0},
        {"", {{ge("puzzle28", 3), lt("tasvar3", 1)}}, {{"tasvar3", 1}}, false, true, 0},
        {"", kWindowOneDone, {}, false, false, 4},
        {"", kWindowTwoDone, {}, false, false, 1},
        {"", {{ge("ipuzzle3", 4)}}, {}, false, false, 16},
        {"", {{ge("ipuzzle4", 3)}}, {}, false, false, 17},
        {"", {{ge("ipuzzle9", 2)}}, {}, false, false, 25},
    };
}

// What the drop walk's cases reach: window rows in any scene (one with a sound), close-up rows
// in their scene, a close-up with two steps, one object taken at two close-ups, a row that
// needs the contact area `objtext`, and a two-part target. Close-up 8 has no row.
DropTable drops() {
    return {
        DropEntry::row({"", "iner1"}, "panell.mc", "a2", 5, "ipuzzle1"),
        DropEntry::row({"", "iner3"}, "panell.mc", "a3", 8, "ipuzzle3"),
        DropEntry::row({"", "iner4"}, "panell.mc", "a2", 18, "ipuzzle4", "fire"),
        DropEntry::row({"main1", "a6"}, content(6), "a1", 15, "puzzle6"),
        DropEntry::row({"main1", "a11"}, content(11), "a1", 19, "puzzle11"),
        DropEntry::row({"main1", "a11"}, content(11), "a2", 7, "puzzle11"),
        DropEntry::row({"main2", "a13"}, content(13), "a1", 21, "puzzle13", "candleheat"),
        DropEntry::row({"main2", "a16"}, content(16), "a1", 21, "puzzle16"),
        DropEntry::row({"main3", "a24"}, content(24), "a3", 37, "puzzle24", "", "objtext"),
        DropEntry::multiPart({"main3", "a28"}, content(28), "a2", {{41, "puzzle28a", "l1"}, {43, "puzzle28b", "l2"}},
                             "puzzle28", 2, "fixing"),
    };
}

}  // namespace

const ObjectRows& objectsTestRows() {
    static const ObjectRows rows{
        // The bar's and the drag's name tests: object 7 is "object_34", object 35 "object_42".
        .names = {{4, 4}, {7, 34}, {35, 42}},
        // Objects 4 and 1 open windows that finish; 23 and 24 windows that never do; 8 a window
        // that opens only once ipuzzle3 reaches 3.
        .innerWindows = {{4, "iner1", {}},
                         {1, "iner2", {}},
                         {8, "iner5", {{ge("ipuzzle3", 3)}}},
                         {23, "iner6", {}},
                         {24, "iner8", {}}},
        .pickupEnds = pickupEnds(),
        .drops = drops(),
        .everyPressStopsEffects = true,
    };
    return rows;
}

RecordKeys objectsTestRecordKeys() {
    RecordKeys keys;
    keys.ints = {"panel1", "panel6", "panell"};
    std::set<std::string> seen(keys.ints.begin(), keys.ints.end());
    auto add = [&](const std::string& key) {
        if (!key.empty() && seen.insert(key).second) keys.ints.push_back(key);
    };
    // The variables the tests set or read besides those the rows name.
    for (const char* key :
         {"puzzle1", "puzzle1a", "puzzle1b", "puzzle2", "puzzle4", "puzzle5", "puzzle9", "puzzle12", "puzzle21",
          "puzzle23", "puzzle25", "puzzle26", "puzzle40", "ipuzzle2", "ipuzzle2a", "ipuzzle2b", "ipuzzle9", "clue1"})
        add(key);
    const ObjectRows& rows = objectsTestRows();
    for (const InnerWindowEntry& w : rows.innerWindows)
        for (const VarRange& r : w.when.all) add(r.var);
    for (const DropEntry& e : rows.drops) {
        add(e.variable);
        for (const DropPart& p : e.parts) add(p.flag);
    }
    keys.flags = {"collected1"};
    return keys;
}

}  // namespace qm::objects_test
