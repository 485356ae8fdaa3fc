#include "levels/level26/scenes/Level26Scenes.h"

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_kit/scenes/SceneEntry.h"
#include "level_runtime/Art.h"
#include "level_runtime/Dialogue.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"
#include "level_runtime/SecretDrawer.h"
#include "level_runtime/TaskBoard.h"
#include "levels/level26/cutscenes/GateQuestion.h"
#include "levels/level26/scenes/Level26SceneRows.h"

namespace qm {

namespace {

Level26SceneHooks hooksOf(Level26Scenes& scenes, std::function<void(const std::string&)>& bindSpots) {
    Level26SceneHooks hooks;
    hooks.bindSpots = [&bindSpots](const std::string& scene) {
        if (bindSpots) bindSpots(scene);
    };
    hooks.checkTask2 = [&scenes](LevelContainer&) { scenes.checkTask2(); };
    hooks.resetCloseUp38Counters = [&scenes](LevelContainer& level) {
        auto panel = art::at(level.gameMc, "panell");
        if (!panel || !panel->visible()) scenes.closeUp38() = {};
    };
    return hooks;
}

}  // namespace

Level26Scenes::Level26Scenes(LevelContainer& level, CloseUpPanels& panels)
    : level_(level),
      panels_(panels),
      rules_(level, panels, level26SceneRefreshes(hooksOf(*this, bindSpots_)), level26SceneObjects()) {}

void Level26Scenes::putBoxesAway(int k) {
    auto& gameMc = level_.gameMc;
    auto fail = art::at(gameMc, "failpanel");
    art::frame(fail, 1);
    art::visible(fail, false);
    if (k == 3) art::visible(art::at(gameMc, "atxt"), false);
    GateQuestion::closeFollowsQuestion(level_);
    level_.dialogue().park(false);
}

void Level26Scenes::enterScene(int k) {
    LevelContainer& l = level_;
    auto& gameMc = l.gameMc;
    const std::string label = openMainScene(l, panels_, k);
    art::visible(art::at(gameMc, "handmc"), false);
    putBoxesAway(k);
    if (k == 4) {
        checkTask2();
        if (l.var("tasvar2") >= 2) {
            gameMc->gotoAndStop("cong");
            return;
        }
    }
    panels_.moviefun();
    updatecheckFun();
    l.clock().NProgresscheck1();
    // Task 1 achieved, and the level left before its banner was acknowledged: the banner
    // comes back and is acknowledged now. Left at 1, task 2's banner would acknowledge task 1
    // in its place and hold the screen for good.
    if (l.var("tasvar1") == 1 && l.var("tasvar2") < 1 && gameMc->currentLabel() == label && !resumedTask1_) {
        resumedTask1_ = true;
        l.tasks().taskappearfun();
    }
    if (k != 1 || gameMc->currentLabel() != label) return;
    // Scene 1 fills the intro's first page while the box is still hidden.
    l.dialogue().park(true);
    if (l.var("panel1") < 1 && l.var("cutscene1") < 1 && intro_) {
        intro_(l);
        return;
    }
    if (l.var("tasvar1") < 1 && l.var("puzzle12") >= 1) {
        l.setVar("tasvar1", 1);
        resumedTask1_ = true;
        l.tasks().taskappearfun();
    }
}

void Level26Scenes::updatecheckFun() {
    LevelContainer& l = level_;
    if (l.detached()) return;
    l.script().GlitterFun();
    art::alpha(art::at(l.panels().mcGamePlayUI, "s_hint"), 1);
    art::visible(art::at(l.gameMc, "handmc"), false);
    auto drawer = art::at(l.gameMc, "hiddenbox");
    if (drawer && drawer->x() >= 0) l.drawer().slideClosed();
    // The gate's question goes with the gate: closed unanswered (by its close button or a
    // hint that sends the player to the yard), it is asked again at the next opening.
    if (!panels_.showing()) art::visible(art::at(l.gameMc, "atxt"), false);
    GateQuestion::closeFollowsQuestion(l);
    rules_.apply(l.gameMc->currentLabel());
}

void Level26Scenes::checkTask2() {
    LevelContainer& l = level_;
    if (l.var("puzzle5e") >= 3 && l.var("puzzle5d") >= 3 && l.var("puzzle5b") >= 3 && l.var("puzzle5f") >= 1 &&
        l.var("puzzle40") >= 4 && l.var("tasvar2") < 1) {
        l.setVar("tasvar2", 1);
        l.tasks().taskappearfun();
    }
}

}  // namespace qm
