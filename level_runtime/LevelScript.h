#pragma once
// LevelScript: what one level module gives the engine. Rows (tables the engine walks) and a few
// named hooks where levels differ in behaviour; never a copy of engine code. Level 1's script
// is levels/level01/Level1Script; level 26's will be another subclass with its own rows.
//
//   class Level1Script final : public LevelScript {
//       const LevelRows& rows() const override { return kRows; }
//       LabelHandlers handlers() override { return {{"main1Handler", [this] { ... }}, ...}; }
//       std::string firstScreen() override { ... }
//   };
//   // the level's container: the engine with this script
//   Rgamecontainer1(EventLoop& loop, OwnerId owner)
//       : LevelContainer(loop, owner, std::make_unique<Level1Script>()) {}
//
// The engine gives the script its container (attach) before it binds any label, so handlers
// and hooks reach the engine through container(). Every hook has a sound default, so a level
// overrides only where it differs.
//
// Components of the engine that need rows of their own (play clock, sounds, tasks, drawer,
// hints, texts, dialogue) read them from LevelRows; a component that needs a new kind of row
// adds a field here with a default that means "none".
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "level_runtime/EngineRows.h"
#include "level_runtime/LevelHost.h"

namespace qm {

class LevelContainer;

// One handler by the name the label binding looks for (label + "Handler").
struct LabelHandler {
    std::string name;
    std::function<void()> run;
};
using LabelHandlers = std::vector<LabelHandler>;

// One in-level panel of the interface library that "game" builds or takes from the host's
// cache (the engine's table is LevelContainer::standardPanels()).
struct PanelRole {
    std::string field;      // the container's field ("mcGamePlayUI")
    std::string symbol;     // the library symbol ("MfGamePlayUI5")
    std::string cacheName;  // the host property ("hidden_mcGamePlayUI", "Glitter")
    int resetFrame = 0;     // a reused panel goes to this frame and back to 1; 0: reused as is
    std::string holder;     // dotted path in gameMc it is added to; "" when the engine places none
    // After the cache step the level makes a fresh instance on every entry of "game" and uses
    // that one (the cached one stays in the host for the next level).
    bool freshEachEntry = false;
};

// The walkthrough links of a level: one per mode and story branch.
struct WalkthroughLinks {
    std::string hardBranchOn;   // hard mode, dynamicgame true
    std::string hardBranchOff;  // hard mode, dynamicgame false
    std::string medium;         // medium mode (off the branch; on it too unless kept below)
    // Medium mode on the story branch writes no link: the entry keeps its value.
    bool mediumKeepsLinkOnBranch = false;
};

// Frames firstFrame..lastFrame of the message box show the interacttext keys
// firstKey..firstKey + (lastFrame - firstFrame).
struct MessageRange {
    int firstFrame = 1;
    int lastFrame = 1;
    int firstKey = 1;
};

// A level's state variables by kind, as the record keeps them under their own names. Reset
// sets them to 0 / false; restore reads them back (a missing key reads as 0 / false).
struct RecordKeys {
    std::vector<std::string> ints;   // progress variables: puzzle<k>, panel<k>, ipuzzle<k>, ...
    std::vector<std::string> flags;  // Booleans of the level's own
};

struct LevelRows {
    int level = 0;
    // The first part of every LevelTextKey of the level: "L1_".
    std::string textPrefix;
    // The level's own state variables (the engine's own fields, timeCount, procount, the task
    // states, slides, the pick-up counters, mode and branch, are the engine's and not listed
    // here: LevelContainer::engineIntKeys).
    RecordKeys record;
    // The walkthrough video links.
    WalkthroughLinks walkthrough;
    // Screen label -> music class of the level module (MsoundBg<k>); labels not listed: none.
    std::map<std::string, std::string> music;
    // Message box frames -> interacttext numbers.
    std::vector<MessageRange> messages;
    // The number of tasks; their names are the keys <prefix>task_<k>.
    int taskCount = 0;
    // The hint location numbers of the close screens (HID), in order from 1.
    std::vector<std::string> hintLocations;
    // The empty frame of an inventory item clip, and the slot count of the bar.
    int LastFNo = 1;
    int inventaryitemcount = 34;
    // The in-level panels; empty: the engine's standard table.
    std::vector<PanelRole> panels;

    // ---- rows of the play parts (EngineRows.h); empty means none
    // Music volume by screen while no close-up shows; other screens 0.3 with the hint
    // button at alpha 0.5.
    std::vector<MusicVolumeRow> musicVolumes{{{"zoom1", "zoom2"}, 0.5, 1.0}};
    NavigationRows navigation;
    // The progress rule (empty: every step adds 1) and the test that shows the bar full
    // (none: the bar follows procount).
    std::vector<ProgressStepRow> progressSteps;
    std::optional<VarTest> progressFullWhen;
    // What the start of play does after the first screen (afterFirstScreen's default).
    StartRows start;
    // "game" also puts the HUD's bag button on its first frame.
    bool bagToFirstFrame = false;
    std::vector<InnerWindowRow> finishedInnerWindows;
    TaskRows tasks;
    DrawerRows drawer;
    std::vector<NeedObjectRow> needObjects;
    // The message text goes back to its remembered top when the box hides.
    bool messageTopRestoredOnHide = false;
    FailPanelRows failPanel;
    // GlitterFun's default: the marks of each scene's hotspots.
    std::vector<GlitterRow> glitter;
    DialogueRows dialogue;
    HelpRows help;
    HintRows hints;
};

class LevelScript {
public:
    virtual ~LevelScript() = default;

    // Called once by the engine, before any label is bound.
    void attach(LevelContainer& container) { container_ = &container; }
    LevelContainer& container() const { return *container_; }

    virtual const LevelRows& rows() const = 0;

    // The level's label handlers ("main1Handler", ..., "congHandler"). The engine adds its own
    // ("addHandler", "startHandler", "instHandler", "gameHandler", "emptyHandler",
    // "resetHandler"); a script handler of the same name takes the engine's place.
    virtual LabelHandlers handlers() = 0;

    // ---- hooks (defaults: what a level without the behaviour does)

    // The screen play starts on after "game" (default: the saved screen currentlabel).
    virtual std::string firstScreen();
    // What the level does right after the first screen was shown (default: the start rows).
    virtual void afterFirstScreen();
    // Points one progress step adds at this procount (default: the first progress row that
    // holds, 0 when none does; 1 without rows).
    virtual int progressPoints(int procount) const;
    // The progress bar shows full once this holds (default: the rows' full-bar test; never
    // without one).
    virtual bool progressFinished() const;
    // A task's follow-up after its banner was acknowledged (default: nothing).
    virtual void taskFollowUp(int /*task*/) {}
    // The level's hint table: picks the hint for the place the player stands (default: none).
    virtual void HintCountFun1() {}
    // The scene refresh of the current main scene, closing a close-up, and what the level
    // adds to the engine's teardown (defaults: nothing).
    virtual void updatecheckFun() {}
    virtual void closezoom() {}
    virtual void onRemovel() {}
    // What the level's progress reset (LevelContainer::resets) also clears of the level's
    // own unsaved state (default: nothing).
    virtual void onResets() {}
    // Removal of finished inner-window objects, run by the scene handlers (default: none).
    virtual void inerwindowfun() {}
    // The glitter marks of the scene after the glitter help was switched (default: the
    // glitter rows).
    virtual void GlitterFun();

private:
    LevelContainer* container_ = nullptr;
};

}  // namespace qm
