// Level 26's drop table, in the order the release tries it.
#include "levels/level26/objects/Level26DropRows.h"

#include <string>

#include "level_kit/objects/DropBuilders.h"

namespace qm {

namespace {

// In milliseconds; both multi-part rows get it through parts(), so a new value shifts the clock
// and close-up 25 alike.
constexpr double kPartsCompleteMs = 150;

// Both multi-part targets are built here and so share these settings. A DropPart names the object,
// the variable it sets and its own clip. For the clock, object 2 goes with ipuzzle2a and i1, and
// once the four parts are in, ipuzzle2 becomes 2.
DropEntry parts(DropPlace place, std::string target, std::string step, std::vector<DropPart> each,
                std::string finalVariable, int finalValue) {
    // The strings and the vector are moved into the entry, so the parameters must not be read
    // after this call.
    DropEntry e = DropEntry::multiPart(std::move(place), std::move(target), std::move(step), std::move(each),
                                       std::move(finalVariable), finalValue, "attach", "hit");
    e.partSoundFirst = true;
    e.completionDelayMs = kPartsCompleteMs;
    return e;
}

DropTable makeTable() {
    // The flag puzzle11c is also listed in level26RecordKeys; a new name here has to be changed
    // there too, or the record would no longer keep it.
    DropGuard medium;
    medium.mediumOnly = true;
    medium.alsoClip = "panell.n11.mc11";
    medium.alsoLabel = "a1";
    medium.onceFlag = "puzzle11c";
    DropGuard birdGone;
    birdGone.hiddenClip = "panell.n26.bird";
    // Close-up N's content is its clip mc<N>; a drop touches its `hit` child unless a row says
    // otherwise.
    const DropBuilders drops({.hit = "hit"});
    // Rows on one variable are told apart by step: close-up 17 takes object 12 at a1 and object 14
    // at a2, both on puzzle17. Window iner2 shows a whole chain: object 8 brings ipuzzle2 to 1,
    // the four parts bring it to 2, and picking up object 9 makes it 3; object 9 then fits iner3.
    // Objects 19 and 21 are each wanted by close-ups 32 and 33, which is why level26HandBacks
    // exists.
    return {
        drops.window("iner2", "a1", 8, "ipuzzle2"),
        parts({"", "iner2"}, "panell.mc", "a2",
              {{2, "ipuzzle2a", "i1"}, {3, "ipuzzle2b", "i2"}, {4, "ipuzzle2c", "i3"}, {5, "ipuzzle2d", "i4"}},
              "ipuzzle2", 2),
        drops.window("iner3", "a1", 9, "ipuzzle3"),
        // Level 26 opens no fifth inner window: this row waits for one.
        drops.window("iner5", "a1", 25, "ipuzzle5", {.sound = "flip", .hit = ""}),
        drops.closeUp("main1", 6, "a1", 6, "puzzle6"),
        drops.closeUp("main1", 12, "a1", 11, "puzzle12"),
        // The Medium game's short cut through the drawer's tool trial (never in a Hard game).
        DropEntry::row({"main1", "a11"}, "panell.n11.mc11.h6", "a1", 35, "puzzle11", {}, "", medium),
        drops.closeUp("main2", 14, "a1", 13, "puzzle14"),
        drops.closeUp("main2", 15, "a1", 15, "puzzle15"),
        drops.closeUp("main2", 16, "a1", 16, "puzzle16"),
        drops.closeUp("main2", 17, "a1", 12, "puzzle17"),
        drops.closeUp("main2", 17, "a2", 14, "puzzle17"),
        drops.closeUp("main3", 24, "a1", 22, "puzzle24"),
        parts({"main3", "a25"}, drops.closeUpContent(25), "a1", {{24, "puzzle25a", "i1"}, {23, "puzzle25b", "i2"}},
              "puzzle25", 1),
        drops.closeUp("main3", 26, "a1", 20, "puzzle26", {.guard = birdGone}),
        drops.closeUp("main3", 29, "a2", 25, "puzzle29"),
        drops.closeUp("main3", 32, "a1", 19, "puzzle32"),
        drops.closeUp("main3", 32, "a2", 21, "puzzle32"),
        drops.closeUp("main3", 33, "a1", 19, "puzzle33"),
        drops.closeUp("main3", 33, "a2", 21, "puzzle33"),
        drops.closeUp("main4", 36, "a2", 27, "puzzle36"),
        drops.closeUp("main4", 36, "a3", 28, "puzzle36"),
        drops.closeUp("main4", 38, "a2", 29, "puzzle38", {.hit = ""}),
        drops.closeUp("main4", 40, "a1", 30, "puzzle40"),
        drops.closeUp("main4", 40, "a2", 34, "puzzle40"),
        drops.sceneClip("main4", "mc1", "a1", 26, "puzzle4a", {.hit = ""}),
        drops.sceneClip("main5", "mc1", "a2", 32, "puzzle5e"),
        drops.sceneClip("main5", "mc2", "a2", 31, "puzzle5b"),
        drops.sceneClip("main5", "mc3", "a1", 33, "puzzle5f"),
        drops.sceneClip("main5", "mc4", "a2", 17, "puzzle5d"),
    };
}

}  // namespace

// Builds a new table on each call; level26ObjectRows keeps its copy in a static.
DropTable level26DropRows() {
    return makeTable();
}

}  // namespace qm
