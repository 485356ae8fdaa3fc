#pragma once
// The timing jump game (TimingJumpGame) on its screen "zoom7": the clip mini2 of gameMc with
// the jump button n1, the looping gauge loaderz, the frog's path frog (body frog2, labels
// "a1" bank .. "a6" fifth stone), the fall clips a1..a6 and b1..b4, the retry button, the
// reward flower, and the buttons fhint (free hint), freehint (help) and skipbtn (paid skip).
// mini2's label "a2" is the reward view, "a3" the view after the flower.
//
//   zoom7Handler()   the screen's own part of the entry: mini2 to frame 1, the buttons armed,
//                    videoID1 = 6, then start()
//   start()          set-up of a run (entry, restart, retry, arrival at the last stone)
//   mini2btn_click1  the jump button: 100 ms pressed look; a jump locks input until the frog
//                    lands; a fall locks it for 900 ms, then the run restarts and retry shows
//   flower()         the flower plays ("glow1"); 900 ms later mini2 rests on "a3" and, the
//                    first time, puzzle101 = 1 (saved), scene "main1" and its door opens
//   skipGranted()    a paid skip: input back, the flower flag up, the reward view
//
// Every delay belongs to the screen's visit: leaving the screen (or the level)
// makes it do nothing, and the input lock of a jump or fall is a handle that is released
// however the animation ends. The win is saved only when the flower's outcome runs, so a
// visit left during the flower keeps the flag and the flower is offered again.
#include <functional>
#include <memory>
#include <string>

#include "level_kit/LevelFwd.h"
#include "level_kit/visits/ScreenVisit.h"
#include "level_runtime/InputLock.h"
#include "levels/level26/puzzles/GameButtons.h"
#include "levels/level26/puzzles/TimingJumpGame.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Filter.h"

namespace qm {

class TimingJumpScreen {
public:
    static constexpr int kPuzzleNumber = 6;

    // door: the reward's opening of scene 1's door.
    TimingJumpScreen(LevelContainer& level, GameButtons buttons, std::function<void()> door);

    void zoom7Handler();
    void start();
    void mini2btn_click1();
    void retrybtn11();
    void flower();
    void skipGranted();
    // The level's reset: the flower flag goes with the rest of its progress.
    void levelReset() { game_.clearFlowerFlag(); }

    const TimingJumpGame& game() const { return game_; }
    static GlowFilter glow2();

private:
    std::shared_ptr<Clip> mini2() const { return mini2_.lock(); }
    std::shared_ptr<DisplayObject> child(const std::string& name) const;
    void jump();
    void fall(const std::string& clip, bool splash);
    void restart(const std::string& clip);
    void landed();
    void flowerOutcome();
    // The pond drawn as a text board: the stones, where the frog is, the gauge and the window.
    void drawBoard();

    LevelContainer& level_;
    GameButtons buttons_;
    std::function<void()> door_;
    TimingJumpGame game_;
    std::weak_ptr<Clip> mini2_;
    ScreenVisit visit_;
    InputLockHandle jumpLock_;
    // The frog's own captions, kept while the reward view lends it words of its own.
    DisplayObject::Captions pathCaptions_, bodyCaptions_;
};

}  // namespace qm
