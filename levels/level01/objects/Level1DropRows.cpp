// Level 1's drop table, in the order the release tries it.
#include "levels/level01/objects/Level1DropRows.h"

#include "level_kit/objects/DropBuilders.h"

namespace qm {

namespace {

DropTable makeTable() {
    // Close-up N's content is mc<N>a inside its clip mc<N>; a drop touches the content itself
    // unless a row names its need area.
    const DropBuilders drops({.innerContent = true});
    return {
        drops.window("iner1", "a2", 5, "ipuzzle1"),
        drops.window("iner2", "a1", 7, "ipuzzle2"),
        drops.window("iner2", "a2", 2, "ipuzzle2"),
        drops.window("iner3", "a1", 7, "ipuzzle3"),
        drops.window("iner3", "a2", 3, "ipuzzle3"),
        drops.window("iner3", "a3", 8, "ipuzzle3"),
        drops.window("iner4", "a1", 12, "ipuzzle4", {.sound = "dressroll"}),
        drops.window("iner4", "a2", 18, "ipuzzle4", {.sound = "fire"}),
        drops.window("iner5", "a2", 11, "ipuzzle5", {.sound = "paperslide"}),
        drops.window("iner5", "a3", 14, "ipuzzle5", {.sound = "paperslide"}),
        drops.window("iner5", "a4", 10, "ipuzzle5", {.sound = "branch"}),
        drops.window("iner5", "a5", 13, "ipuzzle5", {.sound = "branch"}),
        drops.window("iner5", "a6", 9, "ipuzzle5", {.sound = "branch"}),
        drops.window("iner6", "a1", 28, "ipuzzle6"),
        drops.window("iner7", "a1", 27, "ipuzzle7"),
        drops.window("iner8", "a1", 22, "ipuzzle8"),
        drops.window("iner9", "a1", 26, "ipuzzle9", {.sound = "flowerfix"}),

        drops.closeUp("main1", 6, "a1", 15, "puzzle6"),
        drops.closeUp("main1", 7, "a1", 6, "puzzle7", {.sound = "crowdrink"}),
        drops.closeUp("main1", 11, "a1", 19, "puzzle11", {.sound = "honeybee"}),
        drops.closeUp("main1", 11, "a2", 7, "puzzle11"),
        drops.closeUp("main1", 12, "a1", 20, "puzzle12"),

        drops.closeUp("main2", 16, "a1", 21, "puzzle16", {.sound = "flowerfix"}),
        drops.closeUp("main2", 13, "a1", 21, "puzzle13", {.sound = "candleheat"}),
        drops.closeUp("main2", 20, "a1", 31, "puzzle20", {.sound = "dress"}),
        drops.closeUp("main2", 22, "a1", 34, "puzzle22", {.sound = "key"}),

        // Close-up 17 opens only in main2, so this target never takes a part in play.
        DropEntry::multiPart({"main3", "a17"}, drops.closeUpContent(17), "a1",
                             {{13, "puzzle17a", "l1"}, {6, "puzzle17b", "l2"}, {19, "puzzle17c", "l3"}}, "puzzle17", 1),
        drops.closeUp("main3", 24, "a1", 35, "puzzle24"),
        drops.closeUp("main3", 24, "a2", 36, "puzzle24"),
        drops.closeUp("main3", 24, "a3", 37, "puzzle24", {.hit = "objtext"}),
        drops.closeUp("main3", 24, "a4", 38, "puzzle24", {.sound = "paperattach", .hit = "objtext"}),
        drops.closeUp("main3", 26, "a1", 40, "puzzle26", {.sound = "key"}),
        drops.closeUp("main3", 27, "a1", 39, "puzzle27", {.sound = "keymelting"}),
        DropEntry::multiPart({"main3", "a28"}, drops.closeUpContent(28), "a2",
                             {{41, "puzzle28a", "l1"}, {43, "puzzle28b", "l2"}}, "puzzle28", 2, "fixing"),

        // Close-ups 21 and 23 open only in main2; object 23 opens its window and object 29 is
        // never given: neither row matches in play.
        drops.closeUp("main4", 21, "a1", 23, "puzzle21"),
        drops.closeUp("main4", 23, "a1", 29, "puzzle23"),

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
