#pragma once
// Play: the start of play at "game", the one-second play clock, the navigation of presses on
// the level's timeline (zoomFun), progress and the progress bar, the coin counters, the
// in-level settings slide and the level-complete clip.
//
// The clock counts only while the level is not paused (pausevar), not at "cong" and the
// settings panel is not showing; each counting tick applies the music volume rule, adds a
// second to timeCount (saved at once) and writes hh:mm:ss on the HUD. At most one clock runs:
// starting one stops the last.
//
// Navigation routes a press by the instance name of the object pressed: the back button of a
// puzzle screen ("downbtn"), the close button of a close-up ("closeBtn"), the scene arrows
// ("main1" .. "main5"), and any name holding "zoom" not starting with "f", which opens the
// screen of that name. Other names do nothing.
//
// Progress: a step adds the points the level's rule gives and redraws the bar, which shows
// frame procount * 100 / frames (halves up; the last frame beyond it, or once the level's
// finishing condition holds) and that frame's percentage as its text.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level_runtime/ArtPath.h"
#include "platform/display/Event.h"
#include "platform/loop/EventLoop.h"

namespace qm {

class LevelContainer;
class ScrollBar;

class PlayClock {
public:
    static constexpr double kTickMs = 1000;
    static constexpr double kMusicBackMs = 2000;  // after a scene arrow
    static constexpr double kSettingsSlideMs = 800;
    static constexpr double kSettingsFromY = 150;
    static constexpr double kCongAfterStopMs = 15;

    explicit PlayClock(LevelContainer& level);
    ~PlayClock();

    // ---- start of play and the clock
    void startgame();
    // A new clock and the counters; "0:0" on a level without saved progress.
    void interaction();
    // A new clock only (the host's resume).
    void startClock();
    void clearClock();
    TimerId id() const { return id_; }
    // The host's resume makes the clock itself and hands its id here, so that the next
    // start of play stops that one too.
    void setId(TimerId id) { id_ = id; }
    bool running() const { return id_ != 0; }
    void timerfun();
    // "hh:mm:ss", each part with a leading zero below 10 (hours may grow past two digits).
    static std::string clockText(int seconds);

    // ---- navigation
    void zoomFun(Event& event);
    void route(const std::string& name);
    void NewClickFun();
    void inerwindowfun();

    // ---- progress
    void NProgresscheck();
    void NProgresscheck1();
    // The bar's frame for procount >= 1 on a bar of `frames` frames, and its text.
    static int barFrame(int procount, int frames, bool finished);
    static int barPercent(int frame, int frames);

    // ---- counters, settings, level end
    void updateCoins();
    void updateCoinsPuzzle();
    void countValue1();
    void onclickMenu();
    void onclickMenuSET();
    // The settings panel's close: hidden, its slide (if any) over.
    void closeSettings();
    void startlevel_comps();
    void stoplevel_comps();
    void repausefun();

    // The clock's and counters' own state: the minutes and seconds the clock shows, the coin
    // count the counters show.
    struct State {
        std::string min, sec;
        std::string totalcount;
    };
    const State& state() const { return state_; }

private:
    void makeScrollBar();
    void resetItemHighlights();
    void showScreen(const std::string& label);

    LevelContainer& level_;
    State state_;
    TimerId id_ = 0;
    std::unique_ptr<ScrollBar> scrollBar_;
    // The inventory strip and its items' highlights (i<n>.oc), slot n at n - 1.
    ArtPath items_{"mcContent.mcContainer"};
    std::vector<ArtPath> highlights_;
    // The level-complete clip is the host's cached panel; its frame script looks here first.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace qm
