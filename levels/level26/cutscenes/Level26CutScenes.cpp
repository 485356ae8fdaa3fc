/*
 * Runs the intro and the throw scene as clips that halt at labelled stops, where a step function
 * reads the saved variables and then plays on, jumps ahead or leaves for a scene. The enter
 * functions bind these steps and the skip button, and every step calls release first, so input
 * locked for one stretch never outlasts the next stop. The intro's progress is in "cutscene1" (0
 * to 3), the throw's in "puzzle39".
 */
#include "levels/level26/cutscenes/Level26CutScenes.h"

#include "level_kit/cutscenes/CutSceneCues.h"
#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Art.h"
#include "level_runtime/Dialogue.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelTexts.h"
#include "level_runtime/TaskBoard.h"

namespace qm {

Level26CutScenes::Level26CutScenes(LevelContainer& level) : level_(level) {}

std::shared_ptr<Clip> Level26CutScenes::clip(const std::string& path) const {
    return level_.gameMc ? level_.gameMc->findAs<Clip>(path) : nullptr;
}

void Level26CutScenes::release() {
    playing_.reset();
    level_.enabletrue();
}

// Unlike release, this only drops the lock handle and does not call enabletrue.
void Level26CutScenes::screenEntered() {
    playing_.reset();
}

void Level26CutScenes::armSkip(const std::string& clipPath, const std::string& key, void (Level26CutScenes::*press)()) {
    auto skip = art::at(level_.gameMc, clipPath + ".skipbtn");
    auto caption = art::at(skip, "txt");
    // The caption is part of the button: a press on it is a press on the button.
    art::noInput(caption, true);
    level_.texts().showLanguageFrame(caption);
    if (skip) skip->addEventListener(EventType::Click, key, [this, press](Event&) { (this->*press)(); });
}

// ---------------------------------------------------------------- the intro "zoom1"

void Level26CutScenes::enterIntro() {
    using Cue = CutSceneCue;
    level_.dialogue().close();
    armSkip("cutscene1", "skipppp", &Level26CutScenes::skipppp);
    bindCutScene(level_, "cutscene1",
                 {Cue::stopAt("a1", [this] { cutscene1fun1(); }), Cue::soundAt("s1", "Footsteps"),
                  Cue::soundAt("s2", "clothwipe"), Cue::stopAt("a2", [this] { cutscene1fun2(); }),
                  Cue::soundAt("s3", "Shimmer"), Cue::soundAt("s4", "papermov"),
                  Cue::stopAt("a3", [this] { cutscene1fun3(); }), Cue::soundAt("s5", "paperdown"),
                  Cue::soundAt("s6", "bootwalk"), Cue::stopAt("a4", [this] { cutscene1fun4(); })});
}

// Only the first jump is made here; each later stop decides for itself. With "cutscene1" at 2 the
// clip goes to "a2", whose step sees 2 >= 1 + 1 and jumps to "a3", where 2 >= 2 + 1 fails and the
// intro waits or plays on.
void Level26CutScenes::cutscene1fun1() {
    release();
    auto intro = clip("cutscene1");
    if (!intro) return;
    if (level_.var("cutscene1") >= 1)
        intro->gotoAndStop("a2");
    else
        intro->play();
}

// The first stop waits with page 1 until page 1 is closed, the second with page 2 until the
// dialogue of pages 2 to 12 is closed or skipped.
void Level26CutScenes::cutscene1fun2() {
    stopAt(1, "panel1", 1, "a3");
}
void Level26CutScenes::cutscene1fun3() {
    stopAt(2, "panel2", 2, "a4");
}

// Three outcomes for the first stop (reached 1, closed "panel1"): with both variables at 0 it
// saves 1, opens page 1 and leaves the clip standing; with "cutscene1" at 1 and "panel1" at 1 it
// plays on under a lock; with "cutscene1" at 2 or more it jumps to "a3". Progress is only ever
// raised here, never lowered.
void Level26CutScenes::stopAt(int reached, const std::string& closed, int page, const std::string& next) {
    release();
    if (level_.var("cutscene1") < reached && level_.var(closed) < 1) level_.setVar("cutscene1", reached);
    if (level_.var(closed) < 1) level_.dialogue().open(page);
    auto intro = clip("cutscene1");
    if (!intro) return;
    if (level_.var("cutscene1") >= reached + 1) {
        intro->gotoAndStop(next);
    } else if (level_.var(closed) >= 1) {
        // A resumed intro replays the stretch to its next stop without the player.
        playing_ = level_.lockInput("a cut-scene plays");
        // The lock is taken before the clip starts, and the step at the next stop gives it back
        // through release.
        intro->play();
    }
}

void Level26CutScenes::cutscene1fun4() {
    release();
    endIntro();
}

void Level26CutScenes::skipppp() {
    if (level_.detached()) return;
    release();
    endIntro();
}

// Shared by the last stop and the skip button. The value 3 passes the test of both waiting stops
// (3 >= 2 and 3 >= 3), so an intro entered again after this runs through to "a4" and ends here
// without waiting. It is saved before the move to "main1".
void Level26CutScenes::endIntro() {
    if (level_.var("cutscene1") < 3) level_.setVar("cutscene1", 3);
    level_.gameMc->gotoAndStop("main1");
    level_.tasks().taskappearfun();
}

// ---------------------------------------------------------------- the throw scene "zoom2"

void Level26CutScenes::enterThrow() {
    using Cue = CutSceneCue;
    art::visible(art::at(level_.gameMc, "taskcompl"), false);
    auto panel = art::at(level_.gameMc, "panell");
    art::frame(panel, 1);
    art::visible(panel, false);
    level_.dialogue().park(false);
    armSkip("zm2", "zm2Skip", &Level26CutScenes::zm2Skip);
    bindCutScene(level_, "zm2",
                 {Cue::stopAt("a1", [this] { zm2fun1(); }), Cue::soundAt("p1", "swoosh"), Cue::soundAt("p2", "throw"),
                  Cue::soundAt("p3", "swim"), Cue::stopAt("a2", [this] { zm2fun2(); })});
}

void Level26CutScenes::zm2fun1() {
    release();
    armSkip("zm2", "zm2Skip", &Level26CutScenes::zm2Skip);
    auto throwing = clip("zm2");
    if (!throwing) return;
    if (level_.var("puzzle39") >= 1)
        throwing->gotoAndStop("a2");
    else
        throwing->play();
}

void Level26CutScenes::zm2fun2() {
    release();
    armSkip("zm2", "zm2Skip", &Level26CutScenes::zm2Skip);
    auto throwing = clip("zm2");
    // The scene change below must happen only from the end stop, so a call that finds the clip on
    // another label does nothing more.
    if (!throwing || throwing->currentLabel() != "a2") return;
    if (level_.var("puzzle39") < 1) {
        // puzzle39 also hides object 33 in close-up 39: the throw hands it over instead, and
        // the mark is saved only once the bar holds it.
        bool held = false;
        if (auto* layer = LevelObjectLayer::in(level_)) {
            layer->visibletrue(kThrowObject);
            for (int id : layer->bar().held()) held = held || id == kThrowObject;
        }
        // With no object layer, or with 33 absent from the bar, the mark stays unset and close-up
        // 39 still offers the object. The move to scene 4 follows either way.
        if (held) level_.setVar("puzzle39", 1);
    }
    level_.gameMc->gotoAndStop("main4");
}

// The skip does not leave the scene itself: it jumps to "a2", so the handover of object 33 in
// zm2fun2 also happens for a player who skips.
void Level26CutScenes::zm2Skip() {
    if (level_.detached()) return;
    level_.updateCoins();
    if (auto throwing = clip("zm2"); throwing && throwing->hasLabel("a2")) throwing->gotoAndStop("a2");
}

}  // namespace qm
