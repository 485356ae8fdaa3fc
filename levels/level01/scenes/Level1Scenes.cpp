#include "levels/level01/scenes/Level1Scenes.h"

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_kit/scenes/SceneEntry.h"
#include "level_runtime/Art.h"
#include "level_runtime/Dialogue.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelObjects.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"
#include "level_runtime/PlayClock.h"
#include "levels/level01/cutscenes/Level1CutScenes.h"

namespace qm {

namespace {

constexpr int kOpeningPanel = 1;   // the close-up the opening rule opens
constexpr int kCrowLinePage = 18;  // the crow's line in the dialogue

}  // namespace

Level1Scenes::Level1Scenes(LevelContainer& level, CloseUpPanels& panels, Level1CutScenes& cutScenes)
    : level_(level),
      panels_(panels),
      cutScenes_(cutScenes),
      rules_(level, panels, level1SceneRefreshes(hooks()), level1SceneObjects()) {}

SceneHooks Level1Scenes::hooks() {
    SceneHooks hooks;
    hooks.openingRule = [this](LevelContainer&) { openingRule(); };
    hooks.bindScene1Cast = [this](LevelContainer&) { cutScenes_.bindScene1Cast(); };
    hooks.bindHubCast = [this](LevelContainer&) { cutScenes_.bindHubCast(); };
    hooks.takeObject24 = [](LevelContainer& l) {
        if (LevelObjects* objects = l.objects()) objects->visiblefalse(24);
    };
    return hooks;
}

// ---------------------------------------------------------------- entering

void Level1Scenes::hideDialogue() {
    auto box = art::at(level_.gameMc, "stxt");
    art::frame(box, 1);
    art::visible(box, false);
    auto caption = art::at(box, "skipbtn.txt");
    art::noInput(caption, true);
    level_.texts().showLanguageFrame(caption);
}

void Level1Scenes::enterScene(int k) {
    LevelContainer& l = level_;
    auto& gameMc = l.gameMc;
    const std::string label = openMainScene(l, panels_, k);
    if (k != 7 && k != 8) art::visible(art::at(gameMc, "handmc"), false);
    hideDialogue();
    if (k == 2) art::visible(art::at(gameMc, "atxt"), false);

    // The scene's own rule.
    if ((k == 2 && l.var("tasvar2") >= 1) || (k == 3 && l.var("tasvar3") >= 1)) {
        gameMc->gotoAndStop("main4");
        return;
    }
    if (k == 4) {
        if (l.var("panel3") < 1) l.dialogue().open(8);
        if (l.var("panel5") < 1 && l.var("puzzle23") >= 2 && l.var("puzzle28") >= 3) {
            l.enabletrue();
            l.dialogue().open(11);
        }
    }
    panels_.moviefun();
    updatecheckFun();
    l.clock().NProgresscheck1();
    // Task 1 is done once object 20 is on close-up 12's perch; a level left while the crow
    // jumped there comes back with the object placed and the task not yet counted, and the
    // close-up, finished, does not open again: the task counts here and the crow goes on.
    if (k == 1 && l.var("puzzle12") >= 1 && l.var("tasvar1") < 1) l.setVar("tasvar1", 1);
    if (k == 1 && l.var("tasvar1") >= 1 && l.var("puzzle2a") < 1) {
        l.setVar("tasvar1", 2);
        cutScenes_.crow1fun1();
    }
}

void Level1Scenes::enterCutScene(const std::string& label) {
    LevelContainer& l = level_;
    auto& gameMc = l.gameMc;
    recordScreen(l, panels_, label);
    l.setBackFrame("main1");
    l.sounds().gamesound();
    art::visible(art::at(gameMc, "taskcompl"), false);
    auto panel = art::at(gameMc, "panell");
    art::frame(panel, 1);
    art::visible(panel, false);
    if (label != "zoom6") hideDialogue();
    if (label == "zoom1") art::visible(l.panels().mcGamePlayUI, false);
    cutScenes_.bind(label);
}

// ---------------------------------------------------------------- the refresh

void Level1Scenes::updatecheckFun() {
    LevelContainer& l = level_;
    if (l.detached()) return;
    art::alpha(art::at(l.panels().mcGamePlayUI, "s_hint"), 1);
    GlitterFun();
    // The cage's question goes with the cage: closed unanswered, its close-up asks it again at
    // the next opening, and no answer is left over the hall with nothing there to move.
    if (!panels_.showing()) art::visible(art::at(l.gameMc, "atxt"), false);
    rules_.apply(l.gameMc->currentLabel());
}

void Level1Scenes::openingRule() {
    LevelContainer& l = level_;
    if (l.var("puzzle3") < 1 && l.var("puzzle41") >= 2) {
        panels_.openLater(kOpeningPanel, kOpeningPanelMs);
    } else if (l.var("panel4") < 1) {
        l.enabletrue();
        l.dialogue().open(kCrowLinePage);
    }
}

void Level1Scenes::GlitterFun() {
    LevelContainer& l = level_;
    const std::string scene = l.gameMc->currentLabel();
    for (const GlitterRange& range : level1GlitterRanges()) {
        if (range.scene != scene) continue;
        for (int n = range.first; n <= range.last; ++n) {
            auto gl = art::at(l.gameMc, "mov" + std::to_string(n) + ".gl");
            if (!gl) continue;
            if (l.glitterOn()) {
                if (Clip* c = art::clip(gl)) c->gotoAndPlay(2);
                gl->setVisible(true);
            } else {
                art::frame(gl, 1);
                gl->setVisible(false);
            }
            art::noInput(gl, true);
        }
        return;
    }
}

std::string Level1Scenes::firstScreen() const {
    for (const FirstScreenRow& row : level1FirstScreens())
        if (row.test.holds(level_)) return row.label;
    return level_.navigation().currentlabel;
}

}  // namespace qm
