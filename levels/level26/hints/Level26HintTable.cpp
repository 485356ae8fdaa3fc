/*
 * Builds the vocabulary that the hint rows may use and compiles the rows of all places into one
 * table. The special words are stored as functions and read the level when a condition is tested,
 * not when the table is built, so they follow clips that are bound again later.
 */
#include "levels/level26/hints/Level26HintTable.h"

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "levels/level26/Level26Script.h"
#include "levels/level26/hints/Level26HintClips.h"
#include "levels/level26/hints/Level26HintRows.h"

namespace qm {

namespace {

// Null when the level runs another script or the script has no hint clips; the tests built on it
// then answer false.
const Level26HintClips* clipsOf(const LevelContainer& level) {
    const auto* script = dynamic_cast<const Level26Script*>(&level.script());
    return script ? script->hintClips() : nullptr;
}

HintWords::Special atLabel(const char* clip, const char* label) {
    return [clip, label](const LevelContainer& level) {
        const Level26HintClips* clips = clipsOf(level);
        return clips && clips->at(clip, label);
    };
}

// Frames are matched by position: {4, 3, 2, 5} with prefix "r" asks for r1 on 4, r2 on 3, r3 on 2
// and r4 on 5.
HintWords::Special showing(const char* lock, const char* prefix, std::vector<int> frames) {
    return [lock, prefix, frames = std::move(frames)](const LevelContainer& level) {
        const Level26HintClips* clips = clipsOf(level);
        return clips && clips->shows(lock, prefix, frames);
    };
}

}  // namespace

HintWords level26HintWords(const LevelRows& rows) {
    HintWords w;
    for (const std::string& key : rows.record.ints) w.variables.insert(key);
    for (const std::string& key : LevelContainer::engineIntKeys()) w.variables.insert(key);
    // A flag stands in a row without a comparison, as in "puzzle22 < 1 and dynamicgame".
    w.flags.insert("dynamicgame");
    w.specials["reelLock9Shown"] = atLabel("n9.mc9", "a1");
    w.specials["reels9Answer"] = showing("solvingn9f", "r", {4, 3, 2, 5});
    w.specials["dialLock19Shown"] = atLabel("n19.mc19", "a2");
    w.specials["dials19Answer"] = showing("solvingn19f", "s", {4, 2, 3, 1, 5});
    w.specials["wheelLock28Shown"] = atLabel("n28.mc28", "a2");
    w.specials["dialLock37Shown"] = atLabel("n37.mc37", "a2");
    w.specials["dials37Answer"] = showing("solvingn37f", "s", {2, 4, 1, 3});
    // Uncut and no cut under way: while the knife cuts it is out of sight, and the hint goes
    // to the find the cut opens.
    w.specials["cutNotMade"] = [](const LevelContainer& level) {
        const Level26HintClips* clips = clipsOf(level);
        return clips && clips->at("zm3.cutting", "a1") && !clips->playing("zm3.cutting");
    };
    w.specials["drawerOutOfView"] = [](const LevelContainer& level) {
        auto drawer = art::at(level.gameMc, "hiddenbox");
        return drawer && drawer->x() <= 0;
    };
    return w;
}

// The rows of the first call fix the table; those passed later are ignored. If compiling throws,
// the static stays uninitialised and the next call tries again.
const HintTable& level26HintTable(const LevelRows& rows) {
    static const HintTable table = [&rows] {
        std::vector<HintPlaceText> places;
        for (auto* part :
             {&level26ScreenHintPlaces, &level26PanelHintPlaces, &level26LatePanelHintPlaces, &level26WindowHintPlaces})
            for (HintPlaceText& place : (*part)()) places.push_back(std::move(place));
        return HintTable::compile(places, level26HintWords(rows));
    }();
    return table;
}

}  // namespace qm
