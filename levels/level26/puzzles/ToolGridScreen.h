#pragma once
// The tool grid (ToolGridPuzzle) on its screen "zoom6": the clip puz1 of gameMc, labels "a1"
// to "a4" the four stages, "a5" the reward after the closing animation; on each stage frame
// the stage's tool a<s> (labels "a1" at rest, "a2" in hand, button t1, parts s1..) and nine
// plots n1..n9 (labels "a1" ready, "a2" worked, cues "p1"/"p2", button t1); the reward panel
// hidenpanel (reward obj1, its button collect, backdrop panel); fhint, freehint, skipbtn.
//
//   zoom6Handler()   the screen's own part of the entry: reward panel hidden, puz1 to its
//                    first frame (stage 1), buttons armed, videoID1 = 5; message 24 while the
//                    puzzle was never solved; the reward panel at once when HidPuzvar >= 1
//   puzzfun1..5      the steps of puz1's labels: a stage begins; the reward is due
//   collect          (RewardPanel, colfun1): HidPuzvar 2, the reward flies; at its end scene
//                    "main1", object 35 given, objects 33 and 10 taken
//   skipGranted()    a paid skip: the reward is due as if solved
//
// Input is locked by a handle from each tool or plot press to the label step that ends its
// animation, and from collect to the end of the flight; the screen's removal releases it.
// The collection's writes (HidPuzvar 2, the inventory) reach the record together when the
// reward has landed, so a level ended during the flight comes back with the reward still due.
#include <functional>
#include <memory>
#include <string>

#include "level_kit/LevelFwd.h"
#include "level_runtime/InputLock.h"
#include "levels/level26/puzzles/GameButtons.h"
#include "levels/level26/puzzles/RewardPanel.h"
#include "levels/level26/puzzles/ToolGridPuzzle.h"

namespace qm {

class ToolGridScreen {
public:
    static constexpr int kPuzzleNumber = 5;
    static constexpr int kFirstVisitMessage = 24;

    ToolGridScreen(LevelContainer& level, GameButtons buttons);

    void zoom6Handler();
    void setpuzz51();
    void stageStep(int stage);  // puzzfun1..4
    void puzzfun5();
    void skipGranted();

    const ToolGridPuzzle& puzzle() const { return puzzle_; }

private:
    std::shared_ptr<Clip> puz1() const { return puz1_.lock(); }
    std::shared_ptr<DisplayObject> at(const std::string& path) const;
    // The lock of one clip's animation ("tool", "n<k>", "collect"); its end step releases it.
    void lock(const std::string& owner);
    void unlock();
    void release(const std::string& owner);
    void toolRest(const std::shared_ptr<Clip>& tool);
    void toolPress(const std::shared_ptr<Clip>& tool);
    void toolInHand(const std::shared_ptr<Clip>& tool);
    void plotReady(const std::shared_ptr<Clip>& plot, int k);
    void plotPress(const std::shared_ptr<Clip>& plot, int k);
    void plotWorked(const std::shared_ptr<Clip>& plot, int k);
    void showToolItem(int plot, bool shown);
    // The plots drawn as a text board: the stage, the tool, each plot to do or done.
    void drawBoard();
    // The grid's result in the level's record: raised once, with its progress step.
    void markSolved();
    // The puzzle counts as solved: the reward is due (once) and its panel shows.
    void rewardDue();

    LevelContainer& level_;
    GameButtons buttons_;
    ToolGridPuzzle puzzle_;
    std::weak_ptr<Clip> puz1_;
    InputLockHandle lock_;
    std::string lockOwner_;
    RewardPanel reward_;
};

}  // namespace qm
