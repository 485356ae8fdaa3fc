/*
 * Runs the level's cut-scenes and walking characters as small scripts attached to clip labels.
 * Entering a screen calls bind, or bindScene1Cast and bindHubCast for the characters, and the clip
 * then calls back as it reaches its labels. The first label's script chooses between playing and
 * jumping ahead, a middle one may open a dialogue, and the last one records the end and moves
 * gameMc to the next screen. Story variables carry the state between visits, while the pending
 * timers prevent double starts. The cues and timers capture this object, so it must outlive them.
 */
#include "levels/level01/cutscenes/Level1CutScenes.h"

#include "level_kit/cutscenes/CutSceneCues.h"
#include "level_runtime/Art.h"
#include "level_runtime/Dialogue.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"

namespace qm {

Level1CutScenes::Level1CutScenes(LevelContainer& level) : level_(level), cast_(level) {
    // The cast's waits last the level's play: each looks for its clip when it falls due, so a
    // scene left meanwhile drops the walk (and its lock) and the next entry can start it again.
    cast_.enter();
}

// Looks the clip up afresh on each call, because a screen change can take it away; without a
// gameMc the result is null.
std::shared_ptr<Clip> Level1CutScenes::clip(const std::string& path) const {
    return level_.gameMc ? level_.gameMc->findAs<Clip>(path) : nullptr;
}

void Level1CutScenes::effect(const std::string& name) {
    level_.sounds().playsoundk(name);
}

// ---------------------------------------------------------------- the screens' tables

void Level1CutScenes::bind(const std::string& screen) {
    using Cue = CutSceneCue;
    // Both opening screens share one skip handler, and only the clip path differs: zm3 for zoom3,
    // zm5 for zoom5.
    if (screen == "zoom3" || screen == "zoom5") {
        const std::string path = screen == "zoom3" ? "zm3" : "zm5";
        auto skip = art::at(level_.gameMc, path + ".skipbtn");
        auto caption = art::at(skip, "txt");
        // The caption takes no input of its own, which leaves the click to the skip button.
        art::noInput(caption, true);
        level_.texts().showLanguageFrame(caption);
        if (skip) skip->addEventListener(EventType::Click, "zm3fun111", [this](Event&) { zm3fun111(); });
    }
    // The clips stop at their "a" labels (and zm1 at "s1"); the other "s" labels only sound
    // while the clip plays on.
    if (screen == "zoom3") {
        bindCutScene(level_, "zm3",
                     {Cue::stopAt("a1", [this] { zm3fun1(); }), Cue::soundAt("s1", "eyeopen"),
                      Cue::soundAt("s2", "eagle"), Cue::soundAt("s3", "laser11"), Cue::soundAt("s5", "eyeopen"),
                      Cue::stopAt("a2", [this] { zm3fun2(); }), Cue::stopAt("a3", [this] { zm3fun3(); })});
    } else if (screen == "zoom6") {
        // The s2 cue ends the sound that s1 started, and the clip plays on towards a2.
        bindCutScene(
            level_, "zm6",
            {Cue::stopAt("a1", [this] { zm6fun1(); }), Cue::soundAt("s1", "quellmereintro"),
             Cue::during("s2", [this] { level_.sounds().stopEffects(); }), Cue::stopAt("a2", [this] { zm6fun2(); })});
    } else if (screen == "zoom5") {
        bindCutScene(level_, "zm5",
                     {Cue::stopAt("a1", [this] { zm5fun1(); }), Cue::stopAt("a2", [this] { zm5fun2(); }),
                      Cue::stopAt("a3", [this] { zm5fun3(); })});
    } else if (screen == "zoom1") {
        bindCutScene(level_, "zm1",
                     {Cue::stopAt("a1", [this] { zm1fun1(); }), Cue::stopAt("s1", [this] { zm1funs1(); }),
                      Cue::stopAt("a2", [this] { zm1fun2(); })});
    } else if (screen == "zoom2") {
        bindCutScene(level_, "zm2",
                     {Cue::stopAt("a1", [this] { zm2fun1(); }), Cue::soundAt("s1", "dooropen11"),
                      Cue::stopAt("a2", [this] { zm2fun2(); })});
    }
}

// ---------------------------------------------------------------- intro "zoom3"

void Level1CutScenes::zm3fun1() {
    // puzzle40 is 0 before the intro, 1 once a2 was reached and 3 when it is over. From 1 upwards
    // a replay jumps to a2, so the part before the dialogue is not shown twice.
    auto zm3 = clip("zm3");
    if (level_.var("puzzle40") >= 1) {
        zm3->gotoAndStop("a2");
        return;
    }
    level_.enabletrue();
    effect("cutzoomout");
    zm3->play();
}

void Level1CutScenes::zm3fun2() {
    level_.setVar("puzzle40", 1);
    // Until panel6 is set the clip stands at a2 with dialogue 1 open; afterwards it runs on to a3.
    if (level_.var("panel6") >= 1) {
        clip("zm3")->play();
        return;
    }
    level_.dialogue().open(1);
}

void Level1CutScenes::zm3fun3() {
    level_.enabletrue();
    level_.setVar("puzzle40", 3);
    level_.gameMc->gotoAndStop("zoom6");
}

void Level1CutScenes::zm3fun111() {
    // A click can still arrive after the level was detached, and must not touch its state then.
    if (level_.detached()) return;
    level_.setVar("puzzle40", 3);
    // This is the same value that zm5fun3 writes at the regular end, and the one that panel 1's
    // rabbit waits for. panel6 and panel1 are set too, so neither opening dialogue counts as
    // outstanding.
    level_.setVar("puzzle41", 2);
    level_.setVar("panel6", 1);
    level_.setVar("panel1", 1);
    level_.gameMc->gotoAndStop("main1");
}

// ---------------------------------------------------------------- title "zoom6"

void Level1CutScenes::zm6fun1() {
    auto zm6 = clip("zm6");
    // Once the title was seen, a replay goes to a2, whose script leads on to zoom5.
    if (level_.var("puzzle41a") >= 1) {
        zm6->gotoAndStop("a2");
        return;
    }
    level_.enabletrue();
    zm6->play();
}

void Level1CutScenes::zm6fun2() {
    level_.setVar("puzzle41a", 1);
    level_.gameMc->gotoAndStop("zoom5");
}

// ---------------------------------------------------------------- second opening "zoom5"

void Level1CutScenes::zm5fun1() {
    auto zm5 = clip("zm5");
    if (level_.var("puzzle41") >= 1) {
        zm5->gotoAndStop("a2");
        return;
    }
    level_.enabletrue();
    zm5->play();
}

void Level1CutScenes::zm5fun2() {
    level_.setVar("puzzle41", 1);
    auto zm5 = clip("zm5");
    auto skip = art::at(zm5, "skipbtn");
    // panel1 decides as panel6 does in the intro. The skip button is hidden while dialogue 3 is up
    // and shown again when the clip plays on.
    if (level_.var("panel1") >= 1) {
        effect("footstep");
        art::visible(skip, true);
        zm5->play();
        return;
    }
    art::visible(skip, false);
    level_.dialogue().open(3);
}

void Level1CutScenes::zm5fun3() {
    level_.enabletrue();
    // The variable is written before the screen changes, so that the scripts of main1 already find
    // it at 2.
    level_.setVar("puzzle41", 2);
    level_.gameMc->gotoAndStop("main1");
}

// ---------------------------------------------------------------- crow "zoom1"

void Level1CutScenes::zm1fun1() {
    auto zm1 = clip("zm1");
    // A replay resumes at s1 and not at a2, because s1 is where dialogue 19 may still be due.
    if (level_.var("puzzle38") >= 1) {
        zm1->gotoAndStop("s1");
        return;
    }
    zm1->play();
}

void Level1CutScenes::zm1funs1() {
    auto zm1 = clip("zm1");
    if (!zm1) return;
    zm1->stop();
    // From 1 on, crow1fun2 no longer leads to this cut-scene and man1fun1 may let the man start.
    level_.setVar("puzzle38", 1);
    if (level_.var("panel2") >= 1) {
        zm1->play();
        return;
    }
    level_.dialogue().open(19);
}

void Level1CutScenes::zm1fun2() {
    level_.enabletrue();
    level_.setVar("puzzle38", 2);
    level_.gameMc->gotoAndStop("main1");
}

// ---------------------------------------------------------------- door "zoom2"

void Level1CutScenes::zm2fun1() {
    auto zm2 = clip("zm2");
    // puzzle39 is written only at the end of this clip, so a visit broken off halfway plays from
    // the start again, while a finished one passes straight through a2 to the hub.
    if (level_.var("puzzle39") >= 1) {
        zm2->gotoAndStop("a2");
        return;
    }
    effect("door2open");
    zm2->play();
}

void Level1CutScenes::zm2fun2() {
    level_.enabletrue();
    level_.setVar("puzzle39", 1);
    level_.gameMc->gotoAndStop("main4");
}

// ---------------------------------------------------------------- the crow and the man

void Level1CutScenes::bindScene1Cast() {
    bindCutScene(
        level_, "crow1",
        {CutSceneCue::during("a1", [this] { crow1fun1(); }), CutSceneCue::during("a2", [this] { crow1fun2(); })});
    bindCutScene(
        level_, "man1",
        {CutSceneCue::during("a1", [this] { man1fun1(); }), CutSceneCue::during("a2", [this] { man1fun2(); })});
}

void Level1CutScenes::crow1fun1() {
    auto crow = clip("crow1");
    if (!crow) return;
    if (level_.var("puzzle2a") >= 1) {
        crow->gotoAndStop("a2");
        return;
    }
    // Three conditions hold the crow back: puzzle12 must be at least 1, tasvar1 at least 2, and no
    // start may be pending. With tasvar1 at 1 the task has only been shown, so the crow stays.
    if (level_.var("puzzle12") < 1 || level_.var("tasvar1") < 2 || crowStart_ != 0) return;
    // The scene left during the wait takes the lock with it.
    crowStart_ = cast_.after(kCastStartMs, [this, lock = level_.lockInput("the crow flies off")] {
        // Cleared before the clip is looked up, so a start dropped for want of a clip leaves the
        // way open for another.
        crowStart_ = 0;
        auto crow = clip("crow1");
        if (!crow) return;
        lock->keep();  // the flight's end gives input back
        // The flight starts by itself: a hint asked while the scene still showed goes with it.
        level_.hints().GlowVisFalseFun();
        level_.setVar("puzzle2a", 1);
        effect("crowfly");
        crow->gotoAndPlay("a1");
    });
}

void Level1CutScenes::crow1fun2() {
    level_.enabletrue();
    // After the crow's cut-scene has reached its dialogue, arriving at a2 only gives input back
    // and the player stays in the scene.
    if (level_.var("puzzle38") < 1) level_.gameMc->gotoAndStop("zoom1");
}

void Level1CutScenes::man1fun1() {
    auto man = clip("man1");
    if (!man) return;
    if (level_.var("puzzle2b") >= 1) {
        man->gotoAndStop("a2");
        return;
    }
    // The man follows the crow: its flight must have begun (puzzle2a) and its cut-scene must have
    // reached s1 (puzzle38).
    if (level_.var("puzzle2a") < 1 || level_.var("puzzle38") < 1 || manStart_ != 0) return;
    // He is made visible already for the 200 ms before he walks.
    man->setVisible(true);
    manStart_ = cast_.after(kCastStartMs, [this, lock = level_.lockInput("the man walks to the door")] {
        manStart_ = 0;
        auto man = clip("man1");
        if (!man) return;
        lock->keep();  // the walk's end gives input back
        level_.hints().GlowVisFalseFun();
        level_.setVar("puzzle2b", 1);
        effect("walking");
        man->gotoAndPlay("a1");
    });
}

void Level1CutScenes::man1fun2() {
    level_.enabletrue();
    // The door is set on a replay too, since man1fun1 then jumps to a2. The change to zoom2
    // happens only while puzzle39 is 0.
    art::label(art::at(level_.gameMc, "door11"), "a2");
    if (level_.var("puzzle39") < 1) level_.gameMc->gotoAndStop("zoom2");
}

// ---------------------------------------------------------------- the girls of the hub

namespace {
// One row per girl: her clip, the variable and value at which her scene counts as done, and the
// scene she leads to. The limits match the last pickups there, object 33 at puzzle23 = 2 and
// object 42 at puzzle28 = 3.
struct Girl {
    const char* clip;
    const char* variable;
    int doneAt;
    const char* scene;
};
constexpr Girl kGirls[2] = {{"girl1", "puzzle23", 2, "main2"}, {"girl2", "puzzle28", 3, "main3"}};
}  // namespace

// The loop counts from 0 but the scripts take girl numbers from 1, so g = 0 becomes girl 1, who
// reads kGirls[0].
void Level1CutScenes::bindHubCast() {
    for (int g = 0; g < 2; ++g)
        bindCutScene(level_, kGirls[g].clip,
                     {CutSceneCue::during("a1", [this, g] { girlfun1(g + 1); }),
                      CutSceneCue::during("a2", [this, g] { girlfun2(g + 1); })});
}

void Level1CutScenes::girlfun1(int girl) {
    const Girl& row = kGirls[girl - 1];
    auto clipOf = clip(row.clip);
    if (!clipOf) return;
    clipOf->stop();
    if (level_.var(row.variable) >= row.doneAt) {
        // The listener goes by the name it was added under, so a girl whose scene is done no
        // longer reacts to taps.
        clipOf->removeEventListener(EventType::Click, "girlfun133");
        art::noInput(clipOf, true);
        return;
    }
    level_.enabletrue();
    clipOf->setMouseEnabled(true);
    clipOf->addEventListener(EventType::Click, "girlfun133", [this, girl](Event&) { girlfun133(girl); });
}

void Level1CutScenes::girlfun133(int girl) {
    TimerId& pending = girlStart_[girl - 1];
    // The pending timer swallows further taps during the 100 ms before she starts.
    if (level_.detached() || pending != 0) return;
    level_.hints().GlowVisFalseFun();
    // The lock has to span the delay and the walk: a walk of 1500 ms gives 1600 ms in all.
    const double walkMs = level_.msToNextScript(clip(kGirls[girl - 1].clip), "a1");
    pending = cast_.after(kGirlStartMs, [this, girl, lock = level_.lockInput("she walks off", kGirlStartMs + walkMs)] {
        girlStart_[girl - 1] = 0;
        auto clipOf = clip(kGirls[girl - 1].clip);
        if (!clipOf) return;
        lock->keep();  // the walk's end gives input back
        effect("walking");
        clipOf->gotoAndPlay("a1");
        level_.lockUntilNextScript(clipOf);
    });
}

// Reached at the end of the walk: she stops, input returns and the hub gives way to her scene,
// main2 for girl 1 and main3 for girl 2.
void Level1CutScenes::girlfun2(int girl) {
    if (auto clipOf = clip(kGirls[girl - 1].clip)) clipOf->stop();
    level_.enabletrue();
    level_.gameMc->gotoAndStop(kGirls[girl - 1].scene);
}

}  // namespace qm
