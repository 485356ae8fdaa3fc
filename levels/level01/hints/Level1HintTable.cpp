/*
 * Turns level 1's written hint rows into one compiled table, with a vocabulary of saved variables,
 * one flag and named tests that look at clips on the stage. The table is built once and shared,
 * while the tests look their clips up again at each run, so their answers follow the current
 * screen.
 */
#include "levels/level01/hints/Level1HintTable.h"

#include <array>

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "levels/level01/hints/Level1HintRows.h"

namespace qm {

namespace {

template <std::size_t N>
bool dialsShow(const LevelContainer& level, const char* lock, const std::array<int, N>& answer) {
    auto clip = art::at(art::at(level.gameMc, "panell"), lock);
    if (!clip) return false;
    // Index 0 is dial a1: lock25Answer needs a1 to a4 on frames 2, 3, 5 and 7, and one dial off
    // its frame fails it.
    for (std::size_t i = 0; i < N; ++i)
        if (art::currentFrame(art::at(clip, "a" + std::to_string(i + 1))) != answer[i]) return false;
    return true;
}

}  // namespace

int level1BarPick(const LevelContainer& level) {
    auto items = art::at(level.gameMc, "mcContent.mcContainer");
    for (int n = 1; n <= level.lists().inventaryitemcount; ++n) {
        auto item = art::at(items, "i" + std::to_string(n));
        if (!item || !item->visible()) continue;
        const int object = art::currentFrame(item);
        // An object already placed is passed over and the scan goes on. With slots showing 12, 43
        // and 41 and both still to place, the result is 43, so barPicks43 holds and barPicks41
        // does not.
        if (object == 41 && level.var("puzzle28a") < 1) return 41;
        if (object == 43 && level.var("puzzle28b") < 1) return 43;
    }
    return 0;
}

std::vector<HintMark> level1HintMarks() {
    return {{"\xE2\x80\xA1", "main2"}};
}  // ‡

HintWords level1HintWords(const LevelRows& rows) {
    HintWords w;
    for (const std::string& key : rows.record.ints) w.variables.insert(key);
    for (const std::string& key : LevelContainer::engineIntKeys()) w.variables.insert(key);
    w.flags.insert("dynamicgame");
    w.specials["lock15Answer"] = [](const LevelContainer& level) {
        return dialsShow(level, "n15.mc15.mc15a", std::array{5, 2, 3, 1, 4, 4, 6, 2, 5, 3});
    };
    w.specials["lock25Answer"] = [](const LevelContainer& level) {
        return dialsShow(level, "n25.mc25.mc25a", std::array{2, 3, 5, 7});
    };
    w.specials["drawerShut"] = [](const LevelContainer& level) {
        auto drawer = art::at(level.gameMc, "hiddenbox");
        return drawer && drawer->x() <= 0;
    };
    w.specials["barPicks41"] = [](const LevelContainer& level) { return level1BarPick(level) == 41; };
    w.specials["barPicks43"] = [](const LevelContainer& level) { return level1BarPick(level) == 43; };
    return w;
}

const HintTable& level1HintTable(const LevelRows& rows) {
    // The initialiser runs on the first call, so rows given to later calls are ignored; if compile
    // throws, the table stays unbuilt and the next call tries again.
    static const HintTable table = [&rows] {
        std::vector<HintPlaceText> places = level1ScreenHintPlaces();
        for (auto* part : {&level1PanelHintPlaces, &level1WindowHintPlaces})
            for (HintPlaceText& place : (*part)()) places.push_back(std::move(place));
        return HintTable::compile(places, level1HintWords(rows), level1HintMarks());
    }();
    return table;
}

}  // namespace qm
