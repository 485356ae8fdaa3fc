#pragma once
// The hidden-object round of level 1's screen "zoom4" as a model of its saved state, without
// the display tree: six finds in a picture, one of them behind a cover that the first tap
// opens; a miss counter of five whose fifth miss starts the penalty; the reward that waits
// once everything is found (or the round was skipped) and is collected for good. The misses
// are the kit's (level_kit/hog/MissPenalty.h).
//
//   HiddenObjectRound round(vars);            // vars: the level's saved integers
//   if (round.pressFind(3)) { ...fly...; round.landed(3); round.checkCompletion(); }
//
// Saved (under their own names, at once): puzzle61, puzzle63..66 (0 / 1 found), puzzle62
// (0 closed, 1 opened, 2 found), puzzle60 (1 once all six were found), HidPuzvar (1 reward
// waiting, 2 collected).
#include <array>
#include <optional>
#include <string>

#include "level_kit/hog/SavedInts.h"

namespace qm {

struct HogFind {
    int number = 0;
    std::string clip;  // the object pressed in zm3 (find 2: its cover; the object is its obj1)
    std::string icon;  // the list icon
    std::string variable;
    int foundValue = 1;
    // Where the object flies, in zm3's space; none: the place of its icon.
    std::optional<std::array<double, 2>> target;
};

// The six finds in their order.
const std::array<HogFind, 6>& hogFinds();

class HiddenObjectRound {
public:
    static constexpr int kCoveredFind = 2;

    explicit HiddenObjectRound(SavedInts& vars) : vars_(vars) {}

    bool found(int find) const;
    bool allFound() const;
    // The cover of find 2 has been opened (its object waits for the second tap).
    bool opened() const;

    // A tap on a find's object (find 2: on the object behind the opened cover): true when it
    // is not found yet and its flight starts; a found object takes the tap and does nothing.
    bool pressFind(int find) const;
    // The first tap on find 2's cover: true while the cover is still closed.
    bool pressCover() const;
    // The cover's opening animation reached its end.
    void coverOpened();
    // The flight of a find ended: it counts as found.
    void landed(int find);
    // After every find: when all six are found the round is over and the reward waits
    // (puzzle60 = 1, HidPuzvar = 1). True when the reward shows now.
    bool checkCompletion();

    // A skip granted after the player left the screen: the round counts as done (puzzle60 =
    // 1), so the next entry shows the reward waiting (HidPuzvar 1, set by the skip).
    void skippedAway();

    // The player collects the reward: the round is done for good.
    void collect();

    // puzzle60: all six were found at some point.
    bool finished() const;
    // HidPuzvar: 0 nothing, 1 the reward waits, 2 collected.
    int reward() const;

private:
    const HogFind* row(int find) const;

    SavedInts& vars_;
};

}  // namespace qm
