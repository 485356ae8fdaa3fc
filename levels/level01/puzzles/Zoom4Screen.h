#pragma once
// The screen "zoom4" of level 1: the hidden-object round (HiddenObjectRound) bound to its art,
// the clip zm3 on gameMc's frame "zoom4":
//   q1..q6      the six objects (q2 is a cover, labels "a1" closed and "a2" opened, with the
//               object obj1 inside), i1..i6 their list icons, touch the picture behind them
//               that takes the missing taps, txt the miss counter;
//   tt          the penalty animation ("a1" .. "a2") with its language text txt1;
//   fhint       the hint button (language text txt), skipbtn, downbtn (the engine's way back);
//   hidenpanel  the reward: obj (the animation, "a1" .. "a2"), obj1 (hidden), collect
//               (language frames) and the backdrop panel.
// A found object is made transparent, not removed: it still takes presses, which do nothing,
// so a tap on the place of a found object is never a miss. It no longer offers itself: no
// hand cursor, nothing listening.
//
//   Zoom4Screen screen(level);
//   screen.setSkipRequest([&] { frame.add_skipfun(); });  // the puzzle frame's paid skip
//   // label handler "zoom4Handler": screen.zoom4Handler();
//   // the frame's skip row of "zoom4", once granted: HidPuzvar 1, a progress step, input
//   // released, then screen.skipGranted()
#include <functional>
#include <memory>
#include <string>

#include "level_kit/LevelFwd.h"
#include "level_kit/hog/MissPenalty.h"
#include "level_kit/hog/SavedInts.h"
#include "levels/level01/puzzles/HiddenObjectRound.h"

namespace qm {

class Zoom4Screen {
public:
    static constexpr double kPenaltyDelayMs = MissPenalty::kDelayMs;
    // The puzzle number of the screen's paid skip and its videos.
    static constexpr int kPuzzleNumber = 6;

    explicit Zoom4Screen(LevelContainer& level);

    // What the skip button asks for (the puzzle frame's skip request).
    void setSkipRequest(std::function<void()> request) { skipRequest_ = std::move(request); }

    // The handler of the label "zoom4".
    void zoom4Handler();
    // The reward panel shown with its collect button armed (after the sixth find, at an entry
    // once all were found, and after a granted skip).
    void showReward();
    // After the frame's skip row: on the screen the reward shows at once (the finds stay as
    // they were, so leaving before collecting brings them back); a skip granted once the
    // player has left the screen leaves the round done, its reward waiting at the next entry.
    void skipGranted();

    HiddenObjectRound& round() { return round_; }
    std::shared_ptr<DisplayObject> art() const;

private:
    void hideHud();
    void showHud();
    void showFind(const HogFind& find);
    // A found object stays in the picture, transparent, taking the presses on its place.
    void settle(const std::shared_ptr<DisplayObject>& object, const std::string& pressKey);
    // The board text: what is found, what is still to find, or that the reward waits.
    void showBoard();
    void pressFind(const HogFind& find);
    void pressCover();
    void coverOpened();
    void pressCoveredObject();
    void flightEnded(const HogFind& find, const std::shared_ptr<DisplayObject>& object);
    void checkfunn133();

    void collect();
    void rewardStep1();
    void rewardStep2();

    LevelContainer& level_;
    LevelSavedInts vars_;
    HiddenObjectRound round_;
    MissPenalty misses_;
    std::function<void()> skipRequest_;
};

}  // namespace qm
