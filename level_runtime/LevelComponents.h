#pragma once
// The shell's calls into the play components, in one place: making them, and the few of
// their operations the shell and the panels it wires use.
#include <memory>
#include <string>

#include "level_runtime/LevelContainer.h"

#if __has_include("level_runtime/PlayClock.h")
#include "level_runtime/PlayClock.h"
#define QM_LEVEL_PLAY_CLOCK 1
#else
namespace qm { class PlayClock {}; }
#endif
#if __has_include("level_runtime/LevelSoundChannels.h")
#include "level_runtime/LevelSoundChannels.h"
#define QM_LEVEL_SOUNDS 1
#else
namespace qm { class LevelSoundChannels {}; }
#endif
#if __has_include("level_runtime/TaskBoard.h")
#include "level_runtime/TaskBoard.h"
#define QM_LEVEL_TASKS 1
#else
namespace qm { class TaskBoard {}; }
#endif
#if __has_include("level_runtime/SecretDrawer.h")
#include "level_runtime/SecretDrawer.h"
#define QM_LEVEL_DRAWER 1
#else
namespace qm { class SecretDrawer {}; }
#endif
#if __has_include("level_runtime/HintEngine.h")
#include "level_runtime/HintEngine.h"
#define QM_LEVEL_HINTS 1
#else
namespace qm { class HintEngine {}; }
#endif
#if __has_include("level_runtime/LevelTexts.h")
#include "level_runtime/LevelTexts.h"
#define QM_LEVEL_TEXTS 1
#else
namespace qm { class LevelTexts {}; }
#endif
#if __has_include("level_runtime/Dialogue.h")
#include "level_runtime/Dialogue.h"
#define QM_LEVEL_DIALOGUE 1
#else
namespace qm { class Dialogue {}; }
#endif

namespace qm {

template <class T>
std::unique_ptr<T> makeComponent(LevelContainer& level) {
    if constexpr (std::is_constructible_v<T, LevelContainer&>) return std::make_unique<T>(level);
    else return std::make_unique<T>();
}

inline void makeLevelComponents(LevelContainer& level, std::unique_ptr<PlayClock>& clock,
                                std::unique_ptr<LevelSoundChannels>& sounds, std::unique_ptr<TaskBoard>& tasks,
                                std::unique_ptr<SecretDrawer>& drawer, std::unique_ptr<HintEngine>& hints,
                                std::unique_ptr<LevelTexts>& texts, std::unique_ptr<Dialogue>& dialogue) {
    clock = makeComponent<PlayClock>(level);
    sounds = makeComponent<LevelSoundChannels>(level);
    tasks = makeComponent<TaskBoard>(level);
    drawer = makeComponent<SecretDrawer>(level);
    hints = makeComponent<HintEngine>(level);
    texts = makeComponent<LevelTexts>(level);
    dialogue = makeComponent<Dialogue>(level);
}

inline void levelClockStop([[maybe_unused]] LevelContainer& level) {
#ifdef QM_LEVEL_PLAY_CLOCK
    level.clock().clearClock();
#endif
}

// gameHandler's last steps: counters, progress bar, task panel, then play.
inline void levelGameStart([[maybe_unused]] LevelContainer& level) {
#ifdef QM_LEVEL_PLAY_CLOCK
    level.clock().updateCoins();
    level.clock().NProgresscheck1();
#endif
#ifdef QM_LEVEL_TASKS
    level.tasks().initStopMcs();
#endif
#ifdef QM_LEVEL_PLAY_CLOCK
    level.clock().startgame();
#endif
}

inline void levelHintClose([[maybe_unused]] LevelContainer& level) {
#ifdef QM_LEVEL_HINTS
    level.hints().hintfuncom();
#endif
}

inline void levelHintsOff([[maybe_unused]] LevelContainer& level) {
#ifdef QM_LEVEL_HINTS
    level.hints().GlowVisFalseFun();
#endif
}

inline void levelInterfaceSound(LevelContainer& level, const std::string& name) {
#ifdef QM_LEVEL_SOUNDS
    level.sounds().playsound(name);
#else
    if (level.hasHost() && level.host().effctsound()) level.host().playSound(name, SoundOptions{}, false);
#endif
}

inline void levelGameSound([[maybe_unused]] LevelContainer& level) {
#ifdef QM_LEVEL_SOUNDS
    level.sounds().gamesound();
#endif
}

// The puzzle bar's controls that the level wires (the rest are the bar's own).
inline void wirePuzzleBar(LevelContainer& level) {
    auto bar = level.puzzle_design;
    if (!bar) return;
    level.listen(bar->find("Earn_btn"), EventType::PointerDown, "Earn_btnfun", [&level](Event&) { level.Earn_btnfun(); });
#ifdef QM_LEVEL_PLAY_CLOCK
    level.listen(bar->find("Menu"), EventType::PointerDown, "onclickMenuSET",
                 [&level](Event&) { level.clock().onclickMenuSET(); });
#endif
#ifdef QM_LEVEL_HINTS
    level.listen(bar->find("hint_btn"), EventType::PointerDown, "BghintFun", [&level](Event&) { level.hints().BghintFun(); });
#endif
}

inline void wireHeadsUpDisplay([[maybe_unused]] LevelContainer& level) {
    [[maybe_unused]] auto hud = level.mcGamePlayUI;
    if (!hud) return;
#ifdef QM_LEVEL_TASKS
    level.listen(hud->find("taskl"), EventType::PointerDown, "tasknewfun", [&level](Event&) { level.tasks().tasknewfun(); });
#endif
#ifdef QM_LEVEL_DRAWER
    level.listen(hud->find("bag"), EventType::PointerDown, "hiddenboxfun", [&level](Event&) { level.drawer().hiddenboxfun(); });
#endif
#ifdef QM_LEVEL_PLAY_CLOCK
    level.listen(hud->find("Menu"), EventType::PointerDown, "onclickMenu", [&level](Event&) { level.clock().onclickMenu(); });
#endif
#ifdef QM_LEVEL_HINTS
    level.listen(hud->find("hint_btn"), EventType::PointerDown, "BghintFun", [&level](Event&) { level.hints().BghintFun(); });
#endif
}

}  // namespace qm
