#pragma once
// HostedLevel: the attached level as its host sees it (host -> engine; LevelHost is the other
// way). A level is attached exactly while the level holder MC1 has a child; that child is the
// level module's root clip (MainRefMc) and its child "gamecontainer" is the level engine, which
// implements this. Pause, background, resume, the exit panel, leaving a level, the spends, the
// language screen, the completion bookkeeping and the congratulation screen reach the level only
// through it; nothing above the engine sees LevelContainer.
//
// Handler keys. The host arms a level's input under the operation's own name ("downFun" on
// every inventory item, "zoomFun", "upFun" and "upFun1" on the timeline) and the level's removel
// takes them away under the same names; arming a key that is there already changes nothing,
// which is what keeps one handler per item however often the game is resumed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Clip.h"
#include "platform/display/Event.h"
#include "platform/loop/EventLoop.h"
#include "platform/values/Value.h"

namespace qm {

class CommonCode;
class LevelHost;

class HostedLevel {
public:
    virtual ~HostedLevel();

    // ================================================================ attaching and leaving
    // After the level's root went into MC1: the bridge gets the host and its language; the
    // host's walkthrough numbers become the level; the level runs its title page; then it takes
    // the host's sound switches, the play buttons go down (levelplaycontxy), all sound stops,
    // and a level without saved progress is reset with a cleared record.
    virtual void attach(LevelHost& host, const std::shared_ptr<CommonCode>& bridge, int levelNumber) = 0;
    // displayToStartGame's part on the level: the timeline at full alpha, moved to "game".
    virtual void enterPlay() = 0;
    // Again after a language change: the bridge's language, then the title page once more; the
    // level waits on it.
    virtual void changeLanguage(LevelHost& host, const std::shared_ptr<CommonCode>& bridge) = 0;
    // Arms the title page's play and continue buttons (a level without saved progress is reset
    // and its continue button dimmed).
    virtual void armTitlePage() = 0;
    // The level is left: its timers, tweens and the listeners it put on objects it does not own
    // all end.
    virtual void release() = 0;

    // ================================================================ what the host reads
    // The level's timeline gameMc. Its current label is the level's screen label; it takes the
    // press (zoomFun), release (upFun) and pointer-leaves-stage (upFun1) handlers.
    virtual std::shared_ptr<Clip> timeline() const = 0;
    // The level's pause button clip (pauseMc); null when the level has none yet.
    virtual std::shared_ptr<Clip> pauseButton() const = 0;
    // Inventory slot n (1 to inventorySlots()): the item clip i<n> of the item strip. Null for a
    // slot the level doesn't have.
    virtual std::int32_t inventorySlots() const = 0;
    virtual std::shared_ptr<DisplayObject> inventoryItem(std::int32_t slot) const = 0;
    // pausevar: while set, the play clock does not count.
    virtual bool paused() const = 0;
    virtual void setPaused(bool paused) = 0;
    // The handle of the play clock's interval (0: none was started).
    virtual TimerId clockId() const = 0;
    virtual void setClockId(TimerId id) = 0;
    // The level's progress counter pcount (copied into PROGRESS_COUNT) and its progress points
    // procount (which choose the exit band).
    virtual std::int32_t progressCount() const = 0;
    virtual std::int32_t progressPoints() const = 0;
    // The text of the progress bar (mcGamePlayUI.progressbar.Txt): the whole percentage done.
    virtual std::string progressBarText() const = 0;
    // sharedobj.data: the level's state record (absent once the level has let go of it).
    virtual Value stateRecord() const = 0;
    // The seconds played (timeCount) and the score of the level's end (scoreValue).
    virtual int playSeconds() const = 0;
    virtual int score() const = 0;
    // The puzzle number of the puzzle screen showing (videoID1).
    virtual int puzzleNumber() const = 0;
    // The heads-up display mcGamePlayUI (counters hcount, scount, vcount, store1, the glitter
    // button Glow_btn and the spent-amount label num_text), the congratulation panel mcGameCong,
    // the settings panel's check box and the puzzle bar (its video button videobtn); null for
    // one the level has not built.
    virtual std::shared_ptr<DisplayObject> hud() const = 0;
    virtual std::shared_ptr<DisplayObject> congPanel() const = 0;
    virtual std::shared_ptr<DisplayObject> settingsCheckBox() const = 0;
    virtual std::shared_ptr<DisplayObject> puzzleBar() const = 0;

    // The current screen label ("" while the timeline is missing).
    std::string screenLabel() const {
        auto mc = timeline();
        return mc ? mc->currentLabel() : std::string();
    }

    // ================================================================ what the host calls
    // Teardown: stops all sound, clears the interval id, removes downFun from every item and
    // upFun1, upFun and zoomFun from the timeline.
    virtual void removel() = 0;
    // The play clock's tick, and the play clock stopped for good (the level's end).
    virtual void timerfun() = 0;
    virtual void stopClock() = 0;
    virtual void zoomFun(Event& event) = 0;
    virtual void downFun(Event& event) = 0;
    virtual void upFun(Event& event) = 0;
    virtual void upFun1(Event& event) = 0;
    // Restarts the scene music of the current label.
    virtual void gamesound() = 0;
    // The hook the host calls when the game comes back from the background.
    virtual void soundComplete() = 0;
    // One of the level's own sounds, by its short name.
    virtual void playLevelSound(const std::string& name) = 0;
    // The advert break after a task is over: the level goes on with its task.
    virtual void taskAcknowledged() = 0;

    // ---- after a spend
    // The level's resume hook after a change of currencies.
    virtual void SupFun() = 0;
    // The level's own counters (the legacy balance).
    virtual void updateCoins() = 0;
    // The heads-up hint button answers presses again, and the hint text box's close button hides
    // the box (arming what is armed already changes nothing).
    virtual void rearmHintButtons() = 0;
    // The level's input on again after ms; a delay of the level's, gone with the level.
    virtual void enabletrueAfter(double ms) = 0;
    // The level's glitter flag, and the sparkles of the scene showing redrawn after it.
    virtual void setGlitter(bool on) = 0;
    // A tween of the level's (gone with the level): y and alpha of target over ms.
    virtual void tweenPanel(const std::shared_ptr<DisplayObject>& target, double ms, double y, double alpha,
                            std::function<void()> done) = 0;

    // ---- the state record at the level's end
    // The level lets go of its record (the host has started a fresh one for it).
    virtual void letGoOfRecord() = 0;
    // The level's progress variables back to their start, and a new empty record for it.
    virtual void resets() = 0;
    virtual void clearRecord() = 0;
};

// A level is in play at every label but "add", "empty", "start", "inst" and "cong": only then
// do pause and resume take away and give back its clock and input, and only then does it show
// its heads-up display, whose counters a charge redraws.
inline bool isPlayLabel(std::string_view label) {
    return label != "add" && label != "empty" && label != "start" && label != "inst" && label != "cong";
}

}  // namespace qm
