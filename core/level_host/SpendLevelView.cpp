/*
 * Carries out the economy's requests on the level engine it holds. Reads come straight from the
 * engine's fields, while actions go to the part in charge: clock, hints, script, sounds. Timers,
 * listeners and tweens are started through the level itself.
 */
#include "core/level_host/SpendLevelView.h"

#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelScript.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"

namespace qm {

// Empty when the level has no gameMc, so a caller comparing labels needs no null test.
std::string SpendLevelView::screenLabel() const { return level_->gameMc ? level_->gameMc->currentLabel() : std::string(); }
std::shared_ptr<DisplayObject> SpendLevelView::hud() const { return level_->mcGamePlayUI; }
std::shared_ptr<DisplayObject> SpendLevelView::congPanel() const { return level_->mcGameCong; }
std::shared_ptr<DisplayObject> SpendLevelView::settingsCheckBox() const { return art::at(level_->settingMc, "chk_box"); }
std::shared_ptr<DisplayObject> SpendLevelView::puzzleBar() const { return level_->puzzle_design; }
void SpendLevelView::setPausevar(bool paused) { level_->pausevar = paused; }
void SpendLevelView::SupFun() { level_->SupFun(); }
void SpendLevelView::updateCoins() { level_->clock().updateCoins(); }

void SpendLevelView::rearmHintButtons() {
    level_->hints().armHudHintButton();
    LevelContainer& level = *level_;
    // The handler captures the level by plain reference and so adds no ownership of it.
    level.listen(art::at(level.gameMc, "mcHintContainer.but"), EventType::PointerDown, "hideHint",
                 [&level](Event&) { level.hints().hideHint(); });
}

void SpendLevelView::enabletrueAfter(double ms) {
    LevelContainer& level = *level_;
    level.after(ms, [&level] { level.enabletrue(); });
}

int SpendLevelView::videoID1() const { return level_->videoID1; }

void SpendLevelView::setGlitter(bool on) {
    // Set before GlitterFun runs, so that the script finds the new state.
    level_->glitter_on = on;
    level_->script().GlitterFun();
}

void SpendLevelView::gamesound() { level_->sounds().gamesound(); }

void SpendLevelView::tween(const std::shared_ptr<DisplayObject>& target, double ms, double y, double alpha,
                           std::function<void()> done) {
    // Only y and alpha are given a target; done is moved into the options and runs on completion.
    TweenTo to;
    to.y = y;
    to.alpha = alpha;
    TweenOptions options;
    options.onComplete = std::move(done);
    level_->tween(target, ms, to, options);
}

}  // namespace qm
