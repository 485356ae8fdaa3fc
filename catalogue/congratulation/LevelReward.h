#pragma once
// The level reward panel (keyrewards): the refund of a first completion, a tenth of the hints
// and of the puzzle skips spent on the level, at least one of each, offered two seconds after
// the completion over the congratulation screen.
//
//   firstCompletion(level)  the refund is owed from now on (saved), the check scheduled
//   keyanimation()          a check 2000 ms later; only one that finds getkey set opens
//   offerPending()          the level page offers a refund still owed; the title hides it
//
// What is owed lives in the save record (LevelRewardHintPending / ...SkipPending) from the
// completion on and each claim takes its row off, so a player who leaves the congratulation
// screen before the panel opens, closes the panel, or closes the game with the panel open, gets
// it the next time the level page shows. The panel opens only over the congratulation screen or
// the level page, never over the title's chapter buttons; a check that finds the game elsewhere
// (the title, the next level loading) leaves the refund owed.
//
// A claim plays its row's animation; at its end the row's currency is granted and the row
// goes; 300 ms after a claim ends with both rows claimed the panel closes and the post-level
// pop-ups run. Row 3 claims whichever of rows 1 and 2 is left; its own animation grants nothing.
#include <memory>

#include "platform/loop/EventLoop.h"

namespace qm {

class DisplayObject;
class LevelHost;
class PostLevelPopups;
class RootHost;

class LevelReward {
public:
    static constexpr double kCheckDelayMs = 2000;
    static constexpr double kCloseDelayMs = 300;

    LevelReward(RootHost& host, LevelHost& level, PostLevelPopups& popups);
    ~LevelReward();
    LevelReward(const LevelReward&) = delete;
    LevelReward& operator=(const LevelReward&) = delete;

    // A first completion of `level`: its refund (from the help spent on it, before the spend
    // counters are zeroed) is added to what is owed, and the check is scheduled.
    void firstCompletion(int level);
    void keyanimation();
    void offerPending();

    // The claim buttons and the ends of their animations.
    void claim11();
    void claim22();
    void claim33();
    void close();
    void keyrewardfun1();
    void keyrewardfun2();
    void keyrewardfun3() {}

private:
    std::shared_ptr<DisplayObject> panel() const;
    bool canShowNow() const;
    void check();
    void open();
    void claim(int row);
    void rowClaimed(int row);
    void closeWhenBothClaimed();
    void showBalances();
    void fillPromotionSlots();

    RootHost& host_;
    LevelHost& level_;
    PostLevelPopups& popups_;
    OwnerId owner_;
};

}  // namespace qm
