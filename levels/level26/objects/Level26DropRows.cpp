// Level 26's drop table, in the order the release tries it.
#include "levels/level26/objects/Level26DropRows.h"

#include <string>

namespace qm {

namespace {

constexpr double kPartsCompleteMs = 150;

// An inner window's content clip, dropped on its `hit` child unless told otherwise.
DropEntry window(const std::string& window, const std::string& step, int object, const std::string& variable,
                 const std::string& sound = {}, const std::string& hit = "hit") {
    return DropEntry::row({"", window}, "panell.mc", step, object, variable, sound, hit);
}

// Close-up N's content clip mc<N> in n<N>, dropped on its `hit` child unless told otherwise.
DropEntry closeUp(const std::string& scene, int n, const std::string& step, int object, const std::string& variable,
                  const std::string& hit = "hit", DropGuard guard = {}) {
    const std::string k = std::to_string(n);
    return DropEntry::row({scene, "a" + k}, "panell.n" + k + ".mc" + k, step, object, variable, {}, hit,
                          std::move(guard));
}

// A clip of the scene itself, tried while no close-up shows.
DropEntry sceneClip(const std::string& scene, const std::string& clip, const std::string& step, int object,
                    const std::string& variable, const std::string& hit = "hit") {
    return DropEntry::row({scene, ""}, clip, step, object, variable, {}, hit);
}

DropEntry parts(DropPlace place, std::string target, std::string step, std::vector<DropPart> each,
                std::string finalVariable, int finalValue) {
    DropEntry e = DropEntry::multiPart(std::move(place), std::move(target), std::move(step), std::move(each),
                                       std::move(finalVariable), finalValue, "attach", "hit");
    e.partSoundFirst = true;
    e.completionDelayMs = kPartsCompleteMs;
    return e;
}

DropTable makeTable() {
    DropGuard medium;
    medium.mediumOnly = true;
    medium.alsoClip = "panell.n11.mc11";
    medium.alsoLabel = "a1";
    medium.onceFlag = "puzzle11c";
    DropGuard birdGone;
    birdGone.hiddenClip = "panell.n26.bird";
    return {
        window("iner2", "a1", 8, "ipuzzle2"),
        parts({"", "iner2"}, "panell.mc", "a2",
              {{2, "ipuzzle2a", "i1"}, {3, "ipuzzle2b", "i2"}, {4, "ipuzzle2c", "i3"}, {5, "ipuzzle2d", "i4"}},
              "ipuzzle2", 2),
        window("iner3", "a1", 9, "ipuzzle3"),
        // Level 26 opens no fifth inner window: this row waits for one.
        window("iner5", "a1", 25, "ipuzzle5", "flip", ""),
        closeUp("main1", 6, "a1", 6, "puzzle6"),
        closeUp("main1", 12, "a1", 11, "puzzle12"),
        // The Medium game's short cut through the drawer's tool trial (never in a Hard game).
        DropEntry::row({"main1", "a11"}, "panell.n11.mc11.h6", "a1", 35, "puzzle11", {}, "", medium),
        closeUp("main2", 14, "a1", 13, "puzzle14"),
        closeUp("main2", 15, "a1", 15, "puzzle15"),
        closeUp("main2", 16, "a1", 16, "puzzle16"),
        closeUp("main2", 17, "a1", 12, "puzzle17"),
        closeUp("main2", 17, "a2", 14, "puzzle17"),
        closeUp("main3", 24, "a1", 22, "puzzle24"),
        parts({"main3", "a25"}, "panell.n25.mc25", "a1", {{24, "puzzle25a", "i1"}, {23, "puzzle25b", "i2"}}, "puzzle25",
              1),
        closeUp("main3", 26, "a1", 20, "puzzle26", "hit", birdGone),
        closeUp("main3", 29, "a2", 25, "puzzle29"),
        closeUp("main3", 32, "a1", 19, "puzzle32"),
        closeUp("main3", 32, "a2", 21, "puzzle32"),
        closeUp("main3", 33, "a1", 19, "puzzle33"),
        closeUp("main3", 33, "a2", 21, "puzzle33"),
        closeUp("main4", 36, "a2", 27, "puzzle36"),
        closeUp("main4", 36, "a3", 28, "puzzle36"),
        closeUp("main4", 38, "a2", 29, "puzzle38", ""),
        closeUp("main4", 40, "a1", 30, "puzzle40"),
        closeUp("main4", 40, "a2", 34, "puzzle40"),
        sceneClip("main4", "mc1", "a1", 26, "puzzle4a", ""),
        sceneClip("main5", "mc1", "a2", 32, "puzzle5e"),
        sceneClip("main5", "mc2", "a2", 31, "puzzle5b"),
        sceneClip("main5", "mc3", "a1", 33, "puzzle5f"),
        sceneClip("main5", "mc4", "a2", 17, "puzzle5d"),
    };
}

}  // namespace

DropTable level26DropRows() {
    return makeTable();
}

}  // namespace qm
