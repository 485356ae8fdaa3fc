#pragma once
// LevelContainer: the level engine. One instance runs one level inside the host; it is the
// clip `gamecontainer` of the level module's root (LevelMovieRoot), and its child `gameMc`,
// placed in the level's art, is the level's timeline: every screen is a frame label of it.
// A level's container class (Rgamecontainer1, Rgamecontainer26) is this engine with the
// level's LevelScript: its rows and hooks. No level copies engine code.
//
// Life of a level:
//   made by the level module's class space  ->  onSymbolBuilt: gameMc stopped, labels bound
//   host: bridge, getAccess(host, language, level)  ->  "empty" -> "start"
//   host: reset when the record has no "saved", then gameMc to "game"  ->  gameHandler
//   ... play (PlayClock, LevelSoundChannels, TaskBoard, SecretDrawer, HintEngine, LevelTexts,
//   Dialogue) ...
//   host: MainMenu -> removel(), record stored, detach()  ->  module unloaded
//
// Ownership of what the level starts. Everything the level's code starts runs under the
// level's owner id (owner()): one-shot delays and intervals (after(), every()), tweens
// (tween()), and listeners put on objects the level does not own — the host's cached panels,
// host art — through listen(). detach() (the host's leaving of the level) and the destructor
// cancel all of it: after detach no timer, tween or listener of the level is alive, so nothing
// calls into a level that is gone. Listeners on the level's own art go with the art.
//
// How the components plug in. Each component is one class of level_runtime/ made in the
// constructor with the container (`std::make_unique<PlayClock>(*this)`) and reached through
// its accessor; it keeps its own private state, reads the shell's groups of fields through
// their accessors (the fields carry the game's names, because the host and the library reach
// them by those names) and moves the level's timeline gameMc as it is:
//   PlayClock          (PlayClock.h)          startgame(), interaction(), timerfun(), clearClock(),
//                                             zoomFun(Event&), NProgresscheck(), NProgresscheck1(),
//                                             updateCoins(), updateCoinsPuzzle(), countValue1(),
//                                             onclickMenu(), onclickMenuSET(), NewClickFun(),
//                                             startlevel_comps(), stoplevel_comps(), repausefun()
//   LevelSoundChannels (LevelSoundChannels.h) gamesound(), playsound(name), soundComplete(), ...
//   TaskBoard          (TaskBoard.h)          initStopMcs(), taskappearfun(), funActionTaskCompleted(), ...
//   SecretDrawer       (SecretDrawer.h)       hiddenboxfun(), hiddenboxstop(), ...
//   HintEngine         (HintEngine.h)         BghintFun(), hintfuncom(), GlowVisFalseFun(), ...
//   LevelTexts         (LevelTexts.h)         text(key), the language text box rule, MFuntxt(k), ...
//   Dialogue           (Dialogue.h)           the story pages, stxtfun, ...
// The shell (this class) calls, of those: startgame, updateCoins, NProgresscheck1, initStopMcs,
// hintfuncom, GlowVisFalseFun, playsound, gamesound, clearClock and the language text box rule.
//
// These groups of the fields are the shell's own: the components read them through an accessor
// and write them only through the shell's setters. They are the in-level panels (panels(),
// LevelPanels.h, with the one table from a panel's library name to its slot), the mode and
// story branch (mode(), LevelMode.h), the play counters and progress (progress(),
// LevelProgress.h), the screen and the way back (navigation(), LevelNavigation.h), the
// inventory and hint lists (lists(), LevelLists.h), the title, instruction and level-complete
// pages (pages(), LevelPages.h), the host and the state record (attachment(),
// LevelAttachment.h), the language and its text table (levelLanguage(), LevelLanguage.h)
// and the glitter switch (glitterOn(), set by the host).
// The sound switches are the host's alone: the level asks them at every sound it plays.
//
// Threading: the loop thread only, as everything in the game.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "level_runtime/HostedLevel.h"
#include "level_runtime/InputLock.h"
#include "level_runtime/LevelAttachment.h"
#include "level_runtime/LevelHost.h"
#include "level_runtime/LevelLanguage.h"
#include "level_runtime/LevelLists.h"
#include "level_runtime/LevelMode.h"
#include "level_runtime/LevelNavigation.h"
#include "level_runtime/LevelObjects.h"
#include "level_runtime/LevelPages.h"
#include "level_runtime/LevelPanels.h"
#include "level_runtime/LevelProgress.h"
#include "level_runtime/LevelScript.h"
#include "platform/display/Clip.h"
#include "platform/loop/EventLoop.h"
#include "platform/symbols/SymbolBehaviour.h"
#include "platform/tween/Tweener.h"
#include "platform/values/Value.h"

namespace qm {

class PlayClock;
class LevelSoundChannels;
class TaskBoard;
class SecretDrawer;
class HintEngine;
class LevelTexts;
class Dialogue;

class LevelContainer : public Clip, public SymbolBehaviour, public HostedLevel {
public:
    // loop and owner: the level module's (everything the level starts runs under that owner);
    // owner 0 makes the container an owner of its own, which it cancels when destroyed.
    LevelContainer(EventLoop& loop, OwnerId owner, std::unique_ptr<LevelScript> script);
    ~LevelContainer() override;

    // gameMc stopped, tab focus off, labels bound to handlers.
    void onSymbolBuilt() override;
    // Runs the level's handler of that name ("iner3Handler": the ones a label has, and those
    // of panels' labels that the level's objects open); false when the level has none.
    bool runHandler(std::string_view name);

    // ================================================================ shell
    // Attach; the host calls it after loading the module and again after a language change.
    // Runs "empty" -> "start" before it returns.
    void getAccess(LevelHost& host, const std::string& language, int level);
    // A fresh interface symbol through the host.
    std::shared_ptr<DisplayObject> getClass(const std::string& name);
    // The object name box shows the level text of key.
    void LanguageFunobjectname(const std::string& key);

    void addHandler();
    void startHandler();
    void instHandler();
    void gameHandler();
    void btnPlayclickfun();
    void btnPlayclickfun1();
    void btnContinueclickfun();
    void stopbtnContinue();
    void nextbtnfun();
    // After a change of currencies (and the puzzle bar's menu).
    void SupFun() override;
    void Earn_btnfun();
    // The walkthrough link of the current mode and branch into the host's list.
    void chooseWalkthroughLink();

    // ---- the host and the state record (LevelAttachment.h)
    const LevelAttachment& attachment() const { return attachment_; }
    // A host and a record handed in without the title pages' attach (the tests' hosts).
    void setHost(LevelHost& host) { attachment_.parentContainer = &host; }
    void setRecord(Value record) { attachment_.sharedobj.data = std::move(record); }

    // ---- the state record (level objects' contract, kept by the engine)
    void fcall();
    void resets() override;
    void sharedfun();
    void clean();
    // After a granted hint: the host's cloud hook with its current level (it does nothing).
    void saveCloud();
    // Sets a saved value in the record at once (memory is the caller's field), or, while the
    // record is held, when the last hold is released.
    void store(std::string_view key, const Value& value);
    // A hand-over that takes the way on away and gives its replacement a moment later (the
    // cage's answer and the object that flies out of it) holds the record from its first
    // write until the replacement is in: the writes made meanwhile reach the record together,
    // in order, when the last hold is released. A level left or ended in between comes back
    // from the state before the hand-over, with the way on it had. Memory changes at once.
    void holdRecord();
    void releaseRecord();
    bool recordHeld() const { return recordHolds_ > 0; }
    // Progress variables by name, memory and record together: the level's own (its rows'
    // record keys) and the engine's, which the engine adds to every level's own (the task and
    // slide states tasvar1..5, task1, HidPuzvar, slide1..6; labclose; the pick-up counters
    // incval, Gobj1..3, invcount, LastFNotxt, LGobj1..3, LGobjnext). A name never set reads
    // 0 / false.
    static const std::vector<std::string>& engineIntKeys();
    int var(std::string_view name) const;
    void setVar(std::string_view name, int value);
    // In memory only: the record keeps its value (the Medium presets of a start).
    void presetVar(std::string_view name, int value);
    bool flag(std::string_view name) const;
    void setFlag(std::string_view name, bool value);
    bool hasSaved() const;
    // How a saved integer is restored: its start value (incval 7, all others 0), the highest
    // value play can reach (task states 3, labclose 8, the clock's seconds, counts), and the
    // value a record gives it: 0 when missing, the start value when of the wrong kind or out
    // of range, else its integer part.
    static std::int32_t startValue(std::string_view key);
    static std::int32_t highestValue(std::string_view key);
    static std::int32_t restoredVar(const Value& record, std::string_view key);
    // The inventory order as restored: ids 1..lastFrame-1 only, at most `slots` of them; the
    // record's own list when nothing had to go, else a trimmed copy.
    static Value restoredOrder(const Value& order, int lastFrame, int slots);

    // ---- mode and story branch (LevelMode.h)
    const LevelMode& mode() const { return mode_; }
    // Memory and record together.
    void setBranch(bool on);
    void setMediummode(bool on);
    // In memory only: the record keeps its values (the start rows' Medium presets).
    void presetMode(bool hard, bool medium);
    void presetBranch(bool on);

    // ---- play counters and progress (LevelProgress.h)
    const LevelProgress& progress() const { return progress_; }
    // Memory and record together: a tick of the play clock, a progress step.
    void setTimeCount(int seconds);
    void setProcount(int points);
    // In memory only: the record keeps its values.
    void presetTimeCount(int seconds);
    void presetProcount(int points);
    void presetPcount(int count);
    // Not saved: the puzzle screen showing (its skip and solution video) and the level's score.
    void setPuzzleNumber(int puzzle) { progress_.videoID1 = puzzle; }
    void setScore(int score) { progress_.scoreValue = score; }

    // ---- screen and navigation (LevelNavigation.h)
    const LevelNavigation& navigation() const { return navigation_; }
    // The screen play resumes on, memory and record together: the record's labelname, and the
    // record marked as saved.
    void setCurrentlabel(const std::string& label);
    void setBackFrame(std::string label) { navigation_.backFrame = std::move(label); }
    void setLastFrame(std::string label) { navigation_.lastFrame = std::move(label); }
    void setLastobj(std::string name) { navigation_.lastobj = std::move(name); }
    void setHID(int hid) { navigation_.HID = hid; }
    void setReomvFin(bool on) { navigation_.reomvFin = on; }

    // ---- the title, instruction and level-complete pages (LevelPages.h)
    const LevelPages& pages() const { return pages_; }
    // The level-complete panel, put up by the puzzle frame at the level's end.
    void setMcGameCong(std::shared_ptr<DisplayObject> panel) { pages_.mcGameCong = std::move(panel); }

    // ---- the inventory and hint lists (LevelLists.h)
    const LevelLists& lists() const { return lists_; }
    // The inventory's order of held ids, in memory; the record gets a copy.
    void setInvFrameHint(Value order);
    // A granted hint's location joins the list; the record gets a copy of the whole list.
    void addShownHint(int hid);
    void setInventorySlots(int slots) { lists_.inventaryitemcount = slots; }

    // ---- input lock (no count: any enabletrue releases it)
    // Every lock says why, in a player's words ("the task panel slides in"), so that a tap it
    // swallows can be explained; "" says nothing. `forMs`: how long it holds, when known.
    void enablefalse(std::string_view reason = {}, std::optional<double> forMs = {});
    void enabletrue();
    // A lock owned by an animation (InputLock.h): input is off until the handle goes. With
    // `spared`, that object stays pressable while the rest of the level is locked (a panel
    // that can be closed while it slides in).
    InputLockHandle lockInput(std::string_view reason = {}, std::optional<double> forMs = {});
    InputLockHandle lockInput(const std::shared_ptr<DisplayObject>& spared, std::string_view reason = {},
                              std::optional<double> forMs = {});
    // A tween that holds the input lock for as long as it runs, however it ends; its own
    // completion runs after input is back.
    TweenId tweenLocked(const std::shared_ptr<DisplayObject>& target, double ms, const TweenTo& to,
                        TweenOptions options = {}, std::string_view reason = {},
                        const std::shared_ptr<DisplayObject>& spared = nullptr);
    // A lock held while a timeline clip of the level plays: input comes back when the clip
    // stops (its last step, or stopped by anyone), leaves the level's tree or goes, or when the
    // level is left, whichever comes first. The clip's own last step may still give input
    // back earlier with enabletrue.
    void lockWhilePlaying(const std::shared_ptr<DisplayObject>& clip, std::string_view reason = {});
    // What holds the level's input now, if anything: the reason its lock gave and the time
    // left, when known (a timed lock, a tween, a clip playing to its end).
    struct InputWait {
        std::string reason;
        std::optional<double> msLeft;
    };
    std::optional<InputWait> inputWait() const;
    // Says why input stays off from here on and for how long, when a lock taken earlier is
    // kept for a next step; takes no lock and changes nothing while input is on.
    void explainLock(std::string_view reason, std::optional<double> forMs = {});
    // The lock taken for a step is given back by a script of `clip`, which now plays: its
    // time left is the clip's way to its next scripted frame. Changes nothing while input is on.
    void lockUntilNextScript(const std::shared_ptr<DisplayObject>& clip);
    // How long `clip`, played from `label` (or frame `from`), takes to its next scripted frame:
    // what a lock given back by that script holds once the clip plays, told when the lock is
    // taken before the clip starts. 0 for what is not a clip or has no such label.
    double msToNextScript(const std::shared_ptr<DisplayObject>& clip, std::string_view label) const;
    double msToNextScript(const std::shared_ptr<DisplayObject>& clip, int from) const;
    // Ends the level's tweens of target where they stand (their completions don't run).
    void stopTweens(const std::shared_ptr<DisplayObject>& target);

    // ---- teardown
    // Stops all sound, the clock and the level's input handlers; then the script's part.
    void removel() override;
    // The host leaves the level: everything the level started is cancelled (see the top).
    void detach();
    bool detached() const { return detached_; }

    // ================================================================ HostedLevel
    // (level_runtime/LevelHosting.cpp)
    void attach(LevelHost& host, const std::shared_ptr<CommonCode>& bridge, int levelNumber) override;
    void enterPlay() override;
    void changeLanguage(LevelHost& host, const std::shared_ptr<CommonCode>& bridge) override;
    void armTitlePage() override;
    void release() override { detach(); }
    std::shared_ptr<Clip> timeline() const override { return gameMc; }
    std::shared_ptr<Clip> pauseButton() const override;
    std::int32_t inventorySlots() const override { return lists_.inventaryitemcount; }
    std::shared_ptr<DisplayObject> inventoryItem(std::int32_t slot) const override;
    bool paused() const override { return progress_.pausevar; }
    void setPaused(bool paused) override { progress_.pausevar = paused; }
    TimerId clockId() const override;
    void setClockId(TimerId id) override;
    std::int32_t progressCount() const override { return progress_.pcount; }
    std::int32_t progressPoints() const override { return progress_.procount; }
    std::string progressBarText() const override;
    Value stateRecord() const override { return attachment_.sharedobj.data; }
    int playSeconds() const override { return progress_.timeCount; }
    int score() const override { return progress_.scoreValue; }
    int puzzleNumber() const override { return progress_.videoID1; }
    std::shared_ptr<DisplayObject> hud() const override { return panels_.mcGamePlayUI; }
    std::shared_ptr<DisplayObject> congPanel() const override { return pages_.mcGameCong; }
    std::shared_ptr<DisplayObject> settingsCheckBox() const override;
    std::shared_ptr<DisplayObject> puzzleBar() const override { return panels_.puzzle_design; }
    void timerfun() override;
    void stopClock() override;
    void zoomFun(Event& event) override;
    void downFun(Event& event) override;
    void upFun(Event& event) override;
    void upFun1(Event& event) override;
    void gamesound() override;
    void soundComplete() override;
    void playLevelSound(const std::string& name) override;
    void taskAcknowledged() override;
    void updateCoins() override;
    void rearmHintButtons() override;
    void enabletrueAfter(double ms) override;
    void setGlitter(bool on) override;
    // The glitter switch as the level last took it from the host's charges (at attach and
    // at every setGlitter); the scenes' hotspot marks follow it.
    bool glitterOn() const { return glitter_on_; }
    void tweenPanel(const std::shared_ptr<DisplayObject>& target, double ms, double y, double alpha,
                    std::function<void()> done) override;
    void letGoOfRecord() override { attachment_.sharedobj.data = Value(); }
    void clearRecord() override;

    // ================================================================ owned work
    OwnerId owner() const { return owner_; }
    EventLoop& loop() const { return *loop_; }
    TimerId after(double ms, std::function<void()> fn);
    TimerId every(double ms, std::function<void()> fn);
    void clearTimer(TimerId id);
    TweenId tween(const std::shared_ptr<DisplayObject>& target, double ms, const TweenTo& to,
                  TweenOptions options = {});
    // A listener the level puts on an object it does not own; removed again at detach.
    void listen(const std::shared_ptr<DisplayObject>& target, EventType type, const std::string& key, EventListener fn);
    void unlisten(const std::shared_ptr<DisplayObject>& target, EventType type, const std::string& key);
    // Listeners put through listen() that are still on their objects.
    std::size_t liveListeners() const;

    // ================================================================ parts
    LevelScript& script() { return *script_; }
    const LevelScript& script() const { return *script_; }
    const LevelRows& rows() const { return script_->rows(); }
    LevelHost& host() const { return *attachment_.parentContainer; }
    bool hasHost() const { return attachment_.parentContainer != nullptr; }
    void setObjects(std::unique_ptr<LevelObjects> objects);
    LevelObjects* objects() const { return objects_.get(); }
    PlayClock& clock() { return *clock_; }
    LevelSoundChannels& sounds() { return *sounds_; }
    TaskBoard& tasks() { return *tasks_; }
    SecretDrawer& drawer() { return *drawer_; }
    HintEngine& hints() { return *hints_; }
    LevelTexts& texts() { return *texts_; }
    Dialogue& dialogue() { return *dialogue_; }

    // The engine's table of in-level panels (a level's rows may replace it).
    static const std::vector<PanelRole>& standardPanels();
    const std::vector<PanelRole>& panelRoles() const;
    // A panel field by its name ("mcGamePlayUI"); null when not built.
    std::shared_ptr<DisplayObject> panel(std::string_view field) const;
    // The in-level panels and the parts of gameMc that "game" takes (LevelPanels.h).
    const LevelPanels& panels() const { return panels_; }
    // Puts a panel in place of the one "game" builds, by its name (the tests hand theirs in
    // here); a name that is no panel throws std::invalid_argument.
    void setPanel(std::string_view field, std::shared_ptr<DisplayObject> made);

    // ---- the language and its text table (LevelLanguage.h)
    const LevelLanguage& levelLanguage() const { return language_; }
    void setCol(int column) { language_.col = column; }
    void setCsvDatafinal(Value table) { language_.csvDatafinal = std::move(table); }
    // The texts' last look-up.
    void setLangvalue(std::string text) { language_.Langvalue = std::move(text); }

    // The level text of key in the current column (Langvalue keeps the last one).
    std::string levelText(const std::string& key);

    // ================================================================ the level's timeline
    // Every screen is a frame label of it; the components, the kit and the levels move it.
    std::shared_ptr<Clip> gameMc;

private:
    struct OwnedListener;
    void bindLabels();
    void buildPanels();
    void setUpPanel(const PanelRole& role);
    void setUpGameArt();
    void modeSync();
    void resetAndClear();
    void interfaceSound(const std::string& name);
    void setUpInstructionBox(const std::string& boxName, int k);
    void cancelOwned();
    void spareFromLock(DisplayObject& spared);
    void restoreSpared();

    EventLoop* loop_ = nullptr;
    OwnerId owner_ = 0;
    bool ownsOwner_ = false;
    bool detached_ = false;
    std::unique_ptr<LevelScript> script_;
    std::unique_ptr<LevelObjects> objects_;
    LevelAttachment attachment_;
    LevelPanels panels_;
    LevelLanguage language_;
    LevelPages pages_;
    LevelMode mode_;
    LevelProgress progress_;
    LevelNavigation navigation_;
    LevelLists lists_;
    bool glitter_on_ = false;
    std::vector<std::shared_ptr<OwnedListener>> listeners_;
    std::map<std::string, std::function<void()>, std::less<>> handlerTable_;
    std::map<std::string, int, std::less<>> vars_;
    std::map<std::string, bool, std::less<>> flags_;
    int recordHolds_ = 0;
    std::shared_ptr<InputLock::Switch> inputSwitch_ = std::make_shared<InputLock::Switch>(InputLock::Switch{this});
    // What a lock with a spared object switched off around it, with the input it had before.
    struct SparedInput {
        std::weak_ptr<DisplayObject> object;
        bool enabled, children;
        std::uint64_t settings;  // the object's mouse settings count once locked out
    };
    std::vector<SparedInput> spared_;
    // Why the level's input is off, and until when (the loop's time), or the clip whose end
    // gives it back; cleared when input comes back.
    struct LockNote {
        std::string reason;
        std::optional<double> until;
        std::weak_ptr<DisplayObject> playing;
        bool toNextScript = false;
    };
    LockNote lockNote_;
    void noteLock(std::string_view reason, std::optional<double> forMs);
    std::vector<std::pair<std::string, Value>> heldWrites_;

    std::unique_ptr<PlayClock> clock_;
    std::unique_ptr<LevelSoundChannels> sounds_;
    std::unique_ptr<TaskBoard> tasks_;
    std::unique_ptr<SecretDrawer> drawer_;
    std::unique_ptr<HintEngine> hints_;
    std::unique_ptr<LevelTexts> texts_;
    std::unique_ptr<Dialogue> dialogue_;
};

}  // namespace qm
