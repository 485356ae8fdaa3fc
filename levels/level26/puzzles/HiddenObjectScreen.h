#pragma once
// The hidden-object rounds (HiddenObjectRounds) on their screen "zoom3": the clip zm3 of
// gameMc with
//   q1..q10     the ten finds in the picture, k1..k10 where each flies, touch the picture
//               behind them (a miss), txt the misses left, tt the penalty (MissPenalty)
//   hintfun     the strip: frame r shows round r's outlines i<n> (transparent until found)
//   cutting     the cover over the sixth find: "a1" whole, played to "a2" cut open by a tap
//               on the knife q7 while round 2 shows
//   hidenpanel  the reward (RewardPanel): it gives object 12 and leads back to scene 2
//   fhint       the level's hint table; skipbtn the puzzle frame's paid skip (puzzle 20);
//               downbtn the engine's way back to scene 2
//
//   zoom3Handler()   the screen's own part of the entry: the round of the saved rounds done,
//                    the finds made shown as made, five misses, the cover whole; the reward
//                    panel at once when HidPuzvar2 >= 1
//   skipGranted()    a paid skip: the reward waits, with one progress step
//
// Input is locked while a find flies, from the fifth miss to the penalty's end and from collect
// to the end of the reward's animation; the screen's removal releases it. Collecting writes
// HidPuzvar2 2 (the drawer's way here goes) and object 12 into the bar together when the
// animation ends, so a level ended meanwhile comes back with the reward still waiting. A skip
// answered while the reward already waits (or flies) makes no second progress step.
#include <memory>
#include <string>
#include <vector>

#include "level_kit/LevelFwd.h"
#include "level_kit/hog/MissPenalty.h"
#include "level_kit/hog/SavedInts.h"
#include "levels/level26/puzzles/GameButtons.h"
#include "levels/level26/puzzles/HiddenObjectRounds.h"
#include "levels/level26/puzzles/RewardPanel.h"

namespace qm {

class HiddenObjectScreen {
public:
    static constexpr int kPuzzleNumber = 20;
    static constexpr int kRewardObject = 12;

    HiddenObjectScreen(LevelContainer& level, GameButtons buttons);

    void zoom3Handler();
    void skipGranted();

    const HiddenObjectRounds& rounds() const { return rounds_; }
    const MissCounter& misses() const { return misses_.counter(); }

private:
    std::shared_ptr<DisplayObject> at(const std::string& path) const;
    void showStrip();
    void armRound(int round);
    void showProgress();
    void pressFind(int number);
    void landed(int number, const std::shared_ptr<DisplayObject>& object);
    void checkfunn1();
    void cut();
    void cuttingfun51();
    // The clutter drawn as a text board: the round, what its strip still asks for.
    void drawBoard();
    void captionStrip();

    LevelContainer& level_;
    GameButtons buttons_;
    LevelSavedInts vars_;
    HiddenObjectRounds rounds_;
    MissPenalty misses_;
    RewardPanel reward_;
    std::weak_ptr<DisplayObject> zm3_;
};

}  // namespace qm
