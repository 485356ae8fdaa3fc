/*
 * Ties level 1 together: it fills the rows the engine works from, creates the level's parts and
 * binds them to frame labels. makeParts creates the close-up panels, cut scenes, scenes and story
 * question as one group, and their accessors call it first, so any of them may be asked for first.
 * Puzzles, hints, the zoom4 screen and the inner windows are made when handlers() or an accessor
 * first needs them. Once made, a part is kept, because the bound handlers reach it through this
 * object. The remaining methods mostly pass engine calls on to a part or work out progress from
 * the level's variables.
 */
#include "levels/level01/Level1Script.h"

#include <cstdlib>

#include "level_kit/scenes/SceneEntry.h"
#include "level_runtime/Art.h"
#include "level_runtime/EngineRows.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"
#include "levels/level01/closeups/Scene1CloseUps.h"
#include "levels/level01/closeups/Scene2And3CloseUps.h"
#include "levels/level01/hints/Level1HintTable.h"
#include "levels/level01/objects/Level1ObjectRows.h"
#include "levels/level01/objects/Level1Pickups.h"
#include "levels/level01/objects/Level1WindowRows.h"
#include "levels/level01/objects/Level1WindowSteps.h"
#include "levels/level01/puzzles/Level1Puzzles.h"
#include "levels/level01/scenes/Level1PlayRows.h"
#include "levels/level01/scenes/Level1SceneRanges.h"

namespace qm {

LevelRows Level1Script::makeRows() {
    LevelRows r = startRows();
    // Every saved variable of the level (Level1ObjectRows.cpp): restore and reset walk it.
    r.record = level1RecordKeys();
    r.walkthrough = {"https://video.example.invalid/quellmere/walkthrough/level-1-hard-hot",
                     "https://video.example.invalid/quellmere/walkthrough/level-1-hard-cold",
                     "https://video.example.invalid/quellmere/walkthrough/level-1-medium"};
    r.music = {{"main1", "MsoundBg1"}, {"main2", "MsoundBg2"}, {"main3", "MsoundBg2"},
               {"main4", "MsoundBg2"}, {"main5", "MsoundBg2"}, {"zoom1", "MsoundBg2"},
               {"zoom2", "MsoundBg2"}, {"zoom3", "MsoundBg3"}, {"zoom5", "MsoundBg3"}};
    r.messages = {{1, 14, 1}, {15, 23, 19}};
    r.taskCount = 3;
    r.hintLocations = {"zoom1", "zoom2", "zoom3", "zoom6", "zoom4", "zoom5", "zoom7"};
    r.LastFNo = 45;
    r.inventaryitemcount = 34;
    r.finishedInnerWindows = level1FinishedWindowRows();
    r.navigation.closeReshowsLastItem = true;
    r.navigation.reshowExceptFrom = "zoom53";
    // Comes last and works on the rows filled so far, so a value set above may be extended or
    // changed by it.
    addLevel1PlayRows(r);
    return r;
}

void Level1Script::makeParts() {
    // panels_ is the first part made and stands for the whole group: once it is set, later calls
    // return here and replace nothing.
    if (panels_) return;
    LevelContainer& level = container();
    panels_ = std::make_unique<CloseUpPanels>(level, level1SceneRanges());
    panels_->setLastItemClear([&level] { forgetPressedItem(level); });
    addScene1Panels(*panels_);
    // The question does not exist yet at this point, so this handler may run only after makeParts
    // has finished. During set-up panels_ is already set, so storyQuestion() would return at once
    // with question_ still null.
    addCloseUps13to28(*panels_, [this](LevelContainer&) { storyQuestion().show(); });
    cutScenes_ = std::make_unique<Level1CutScenes>(level);
    // The scenes take the panels and the cut scenes by reference, so both must exist before this
    // line.
    scenes_ = std::make_unique<Level1Scenes>(level, *panels_, *cutScenes_);
    question_ = std::make_unique<Level1StoryQuestion>(level, *panels_);
}

CloseUpPanels& Level1Script::panels() {
    makeParts();
    return *panels_;
}
Level1Scenes& Level1Script::scenes() {
    makeParts();
    return *scenes_;
}
Level1CutScenes& Level1Script::cutScenes() {
    makeParts();
    return *cutScenes_;
}
Level1StoryQuestion& Level1Script::storyQuestion() {
    makeParts();
    return *question_;
}

LabelHandlers Level1Script::handlers() {
    LevelContainer& level = container();
    makeParts();
    LabelHandlers h = {
        {"complaintHandler", [] {}},
    };
    // Makes main1Handler to main8Handler. k is captured by value, so each handler keeps its own
    // scene number.
    for (int k = 1; k <= 8; ++k)
        h.push_back({"main" + std::to_string(k) + "Handler", [this, k] { scenes_->enterScene(k); }});
    // zoom4 is left out because Zoom4Screen supplies its handler further down. The label is copied
    // into a string that the handler owns.
    for (const char* label : {"zoom1", "zoom2", "zoom3", "zoom5", "zoom6"})
        h.push_back(
            {std::string(label) + "Handler", [this, label = std::string(label)] { scenes_->enterCutScene(label); }});
    // The container takes this table once, when its art is built: its labels and the handlers
    // it runs by name (the object layer opening an inner window) both come from it. The parts
    // are still made only when missing, so that no call can swap one under a bound handler.
    if (!puzzles_) {
        puzzles_ = std::make_unique<Level1Puzzles>(level);
        // A close-up due to open by itself is dropped when a puzzle screen is entered.
        puzzles_->hooks().enteringScreen = [this] { panels_->dropPendingOpen(); };
        // Back from a puzzle screen into a view of the panel clip: its set-up runs its steps.
        puzzles_->hooks().setUpView = [this](const std::string& view) {
            // The number follows the prefix: "iner5" skips four characters and sets up window 5,
            // "a13" skips one and sets up panel 13. A view with neither prefix is ignored.
            if (view.starts_with("iner"))
                innerWindows().setUp(std::atoi(view.c_str() + 4));
            else if (view.starts_with("a"))
                panels().setUp(std::atoi(view.c_str() + 1));
        };
        // On the first pass zoom4_ is still null here. The hook reads the member only when it
        // runs, so zoom4_ must be made before a skip can be granted. The two parts work as a pair:
        // zoom4 asks for a skip through the puzzles' frame, and the grant comes back here.
        puzzles_->hooks().hogSkipGranted = [this] { zoom4_->skipGranted(); };
    }
    puzzles_->addHandlers(h);
    // The hint table is built from the level's rows, so makeRows must have done its work before
    // this runs.
    if (!hints_) hints_ = std::make_unique<HintButton>(level, level1HintTable(level.rows()));
    if (!zoom4_) {
        zoom4_ = std::make_unique<Zoom4Screen>(level);
        zoom4_->setSkipRequest([this] { puzzles_->frame().add_skipfun(); });
    }
    h.push_back({"zoom4Handler", [this] { zoom4_->zoom4Handler(); }});
    for (LabelHandler& window : innerWindows().handlers()) h.push_back(std::move(window));
    return h;
}

InnerWindows& Level1Script::innerWindows() {
    if (!windows_) {
        windows_ = std::make_unique<InnerWindows>(container(), level1InnerWindowSpecs());
        // A window can open a close-up in turn. Going through panels() makes the first group of
        // parts if it is still missing.
        windows_->setChainOpen([this](int panel) { panels().chainOpen(panel); });
    }
    return *windows_;
}

void Level1Script::enterScreen(const std::string& label) {
    recordScreen(container(), panels(), label);
}

void Level1Script::updatecheckFun() {
    scenes().updatecheckFun();
}
void Level1Script::closezoom() {
    panels().closezoom();
}
void Level1Script::GlitterFun() {
    scenes().GlitterFun();
}

void Level1Script::taskFollowUp(int hook) {
    // Hook 1 is the only one with a follow-up in this level; other numbers do nothing.
    if (hook == 1) cutScenes().crow1fun1();
}

std::string Level1Script::firstScreen() {
    return scenes().firstScreen();
}

void Level1Script::afterFirstScreen() {
    LevelContainer& level = container();
    // Once task 3 has been opened, play goes on in main4. A tasvar3 of 1 becomes 3 here, which
    // also meets its half of progressFinished.
    if (level.var("tasvar3") >= 1) {
        level.setVar("tasvar3", 3);
        level.gameMc->gotoAndStop("main4");
    }
    level.setMediummode(false);
}

// The points depend on the mode and on the count so far. Medium mode gives 3 up to a count of 68
// and 2 from 69; otherwise it is 1 up to 67 and 2 from 68. At a count of 68 that makes 3 in medium
// mode and 2 outside it.
int Level1Script::progressPoints(int procount) const {
    if (container().mode()._Mediummode) return procount < 69 ? 3 : 2;
    return procount < 68 ? 1 : 2;
}

bool Level1Script::progressFinished() const {
    // The pick-up rows open a task by setting its variable to 1, which is not enough here: both
    // must have reached 2.
    return container().var("tasvar3") >= 2 && container().var("tasvar2") >= 2;
}

void Level1Script::HintCountFun1() {
    // The hint button is made in handlers(), so a call before that does nothing.
    if (hints_) hints_->press();
}

}  // namespace qm
