/*
 * Builds a level's play components and forwards calls to them through the level's accessors.
 * LevelContainer.h only forward-declares the component classes, so including this header supplies
 * the complete types that construction and the calls need. The functions keep no state of their
 * own. makeLevelComponents has to run first, because the accessors dereference the pointers it
 * fills. The two wiring functions leave handlers behind that hold the level by reference.
 */
#pragma once
// The shell's calls into the play components, in one place: making them, and the few of
// their operations the shell and the panels it wires use.
#include <memory>
#include <string>

#include "level_runtime/Dialogue.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"
#include "level_runtime/PlayClock.h"
#include "level_runtime/SecretDrawer.h"
#include "level_runtime/TaskBoard.h"

namespace qm {

// The level's constructor passes its own empty pointers here as its last step. Until a component's
// line has run, its accessor dereferences null, so a component's constructor may use only those
// made above it: TaskBoard's could reach clock() and sounds(), but not hints(). gameMc is not set
// yet either; onSymbolBuilt finds it later.
inline void makeLevelComponents(LevelContainer& level, std::unique_ptr<PlayClock>& clock,
                                std::unique_ptr<LevelSoundChannels>& sounds, std::unique_ptr<TaskBoard>& tasks,
                                std::unique_ptr<SecretDrawer>& drawer, std::unique_ptr<HintEngine>& hints,
                                std::unique_ptr<LevelTexts>& texts, std::unique_ptr<Dialogue>& dialogue) {
    clock = std::make_unique<PlayClock>(level);
    sounds = std::make_unique<LevelSoundChannels>(level);
    tasks = std::make_unique<TaskBoard>(level);
    drawer = std::make_unique<SecretDrawer>(level);
    hints = std::make_unique<HintEngine>(level);
    texts = std::make_unique<LevelTexts>(level);
    dialogue = std::make_unique<Dialogue>(level);
}

// removel calls this after the host's sounds are stopped and before the script's onRemovel.
inline void levelClockStop(LevelContainer& level) {
    level.clock().clearClock();
}

// gameHandler's last steps: counters, progress bar, task panel, then play.
inline void levelGameStart(LevelContainer& level) {
    level.clock().updateCoins();
    level.clock().NProgresscheck1();
    level.tasks().initStopMcs();
    level.clock().startgame();
}

inline void levelHintClose(LevelContainer& level) {
    level.hints().hintfuncom();
}
inline void levelHintsOff(LevelContainer& level) {
    level.hints().GlowVisFalseFun();
}
inline void levelInterfaceSound(LevelContainer& level, const std::string& name) {
    level.sounds().playsound(name);
}
inline void levelGameSound(LevelContainer& level) {
    level.sounds().gamesound();
}

// The puzzle bar's controls that the level wires (the rest are the bar's own).
inline void wirePuzzleBar(LevelContainer& level) {
    auto bar = level.panels().puzzle_design;
    if (!bar) return;
    // listen ignores a null target and records each listener, so that detach can remove it while
    // the captured level still exists.
    level.listen(bar->find("Earn_btn"), EventType::PointerDown, "Earn_btnfun",
                 [&level](Event&) { level.Earn_btnfun(); });
    level.listen(bar->find("Menu"), EventType::PointerDown, "onclickMenuSET",
                 [&level](Event&) { level.clock().onclickMenuSET(); });
    level.listen(bar->find("hint_btn"), EventType::PointerDown, "BghintFun",
                 [&level](Event&) { level.hints().BghintFun(); });
}

// The heads-up display's controls that the level wires.
inline void wireHeadsUpDisplay(LevelContainer& level) {
    auto hud = level.panels().mcGamePlayUI;
    if (!hud) return;
    level.listen(hud->find("taskl"), EventType::PointerDown, "tasknewfun",
                 [&level](Event&) { level.tasks().tasknewfun(); });
    level.listen(hud->find("bag"), EventType::PointerDown, "hiddenboxfun",
                 [&level](Event&) { level.drawer().hiddenboxfun(); });
    level.listen(hud->find("Menu"), EventType::PointerDown, "onclickMenu",
                 [&level](Event&) { level.clock().onclickMenu(); });
    // The puzzle bar's hint button uses this key too, but the records stay separate because the
    // level matches target, event type and key together.
    level.listen(hud->find("hint_btn"), EventType::PointerDown, "BghintFun",
                 [&level](Event&) { level.hints().BghintFun(); });
}

}  // namespace qm
