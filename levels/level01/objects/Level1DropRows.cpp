// Level 1's drop table, in the order the release tries it.
#include "levels/level01/objects/Level1DropRows.h"

#include <string>

namespace qm {

namespace {

// An inner window's content clip takes the object itself.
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

DropTable makeTable() {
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

        // Close-up 17 opens only in main2, so this target never takes a part in play.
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

        // Close-ups 21 and 23 open only in main2; object 23 opens its window and object 29 is
        // never given: neither row matches in play.
        closeUp("main4", 21, "a1", 23, "puzzle21"),
        closeUp("main4", 23, "a1", 29, "puzzle23"),

        // Object 25 opens its window and object 30 is never given: no stage is placed in play.
        DropEntry::staged({"main5", ""}, "mc25", "puzzle25", {{"a1", 25, 1}, {"a2", 30, 2}}, "fix"),
    };
}

}  // namespace

const DropTable& level1DropRows() {
    static const DropTable table = makeTable();
    return table;
}

}  // namespace qm
