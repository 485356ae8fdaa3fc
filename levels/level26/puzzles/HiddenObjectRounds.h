#pragma once
// The hidden-object rounds of level 26's screen "zoom3" as a model of their saved state,
// without the display tree: ten finds in a picture in three rounds of three, three and four.
// The strip shows the outlines of one round; a round's finds are armed when the strip shows
// it and stay armed for the rest of the visit. The sixth find lies under a cover that the
// seventh (a knife) cuts open while round 2 shows; the cut is made again on every visit
// before the sixth is found. Once the tenth is found, or a skip is granted, the reward waits;
// collecting it gives object 12.
//
//   HiddenObjectRounds rounds(vars);          // vars: the level's saved integers
//   rounds.enter();                           // every entry: the strip's round, the cut uncut
//   if (rounds.pressFind(4)) { ...fly...; rounds.landed(4); rounds.checkRound(); }
//   if (rounds.pressCut()) { ...cut...; rounds.cutDone(); }
//
// Saved (under their own names, at once): puzzle61..puzzle70 (find 1..10: 0 / 1 found),
// scountf1 (rounds done, 0..3), HidPuzvar2 (0 open, 1 the reward waits, 2 collected).
#include <array>
#include <string>

#include "level_kit/hog/SavedInts.h"

namespace qm {

class HiddenObjectRounds {
public:
    static constexpr int kFinds = 10;
    static constexpr int kRounds = 3;
    static constexpr int kCoveredFind = 6;
    static constexpr int kKnife = 7;

    struct Find {
        int number = 0;
        int round = 0;
        std::string clip;      // q<n>, in the picture
        std::string icon;      // i<n>, the outline in the strip
        std::string marker;    // k<n>, where it flies
        std::string variable;  // puzzle60 + n
    };
    static const std::array<Find, kFinds>& finds();
    static const Find* find(int number);

    explicit HiddenObjectRounds(SavedInts& vars) : vars_(vars) {}

    // An entry into the screen: the strip shows the round after the rounds done (round 1,
    // with nothing armed, once all three are done) and the cover is whole again.
    void enter();
    // The round whose outlines the strip shows: 1, 2 or 3.
    int stripRound() const { return strip_; }
    // The find's tap is listened to on this visit.
    bool armed(int number) const;
    bool found(int number) const;
    bool roundFound(int round) const;

    // A tap on a find: true when it is armed and not found yet, and its flight starts.
    bool pressFind(int number) const;
    // The flight ended: the find counts as found.
    void landed(int number);

    enum class Check {
        Nothing,    // the strip's round still has finds to make
        NextRound,  // the strip moved on and its round is armed
        Reward,     // the last round is done: the reward waits (a progress step is due)
    };
    // After every flight: only the round the strip shows is tested.
    Check checkRound();

    // A tap on the knife: true while the strip shows round 2 and the cover is whole.
    bool pressCut();
    // The cut reached its end: the knife is an ordinary object again.
    void cutDone();
    bool cutMade() const { return cut_ == Cut::Made; }
    // The knife still cuts when tapped (its cut is not done on this visit).
    bool cutArmed() const { return cut_ != Cut::Made; }

    // A granted skip: the reward waits. True when it did not wait already (a progress step is
    // due); a reward already waiting or collected stays as it is.
    bool skip();
    // The collect button: true when the reward waited and is now collected (HidPuzvar2 2).
    bool collect();

    int roundsDone() const { return vars_.get("scountf1"); }
    int reward() const { return vars_.get("HidPuzvar2"); }

private:
    void arm(int round);

    enum class Cut { Whole, Cutting, Made };

    SavedInts& vars_;
    int strip_ = 1;
    std::array<bool, kRounds + 1> armed_{};
    Cut cut_ = Cut::Whole;
};

}  // namespace qm
