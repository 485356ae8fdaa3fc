// Pause, going to the background and coming back, and the resume, wherever start-up is:
// frames 1 and 2 only stop the sound; from frame 3 on the save record is written; from
// "Maintitle" (frame 9) on the resume dialog shows; with a level attached the level is frozen
// (frame rate 0.01, pausevar, and at a play label its clock and input taken away) until the
// player's press, or an advert's close, resumes it.
#include <memory>

#include "core/GameRoot.h"
#include "core/RootFrames.h"
#include "core/level_host/RootLevelHost.h"
#include "core/subsystems/OnlineServices.h"
#include "level_runtime/HostedLevel.h"

namespace qm {

namespace {
constexpr int kPauseFromFrame = root_frame::Libraries;   // before "libraries" nothing is written
constexpr int kDialogFromFrame = root_frame::Maintitle;  // the resume dialog exists from "Maintitle" on
constexpr double kPlayClockMs = 1000;
}  // namespace

std::shared_ptr<HostedLevel> GameRoot::hostedLevel() const {
    auto holder = find("MC1");
    if (!holder || holder->numChildren() == 0) return nullptr;
    return std::dynamic_pointer_cast<HostedLevel>(holder->getChildAt(0)->getChildByName("gamecontainer"));
}

void GameRoot::pauseGame() {
    show("popupMc1");
    languageFrame("popupMc1.txt");
    // The caption over the promotion area follows the language as well.
    languageFrame("popupMc1.pause_text");
    online_->fillPromotionSlot(find("popupMc1.promo_mc"), PromotionPlace::PauseDialog);
    context_.sound.stopAll();
    if (currentFrame() >= kPauseFromFrame && levelAttached()) freezeLevel(true);
    if (currentFrame() >= kPauseFromFrame) {
        store(bgsoundon);
        store(effctsound);
        MainStorage();
    }
    context_.sound.stopAll();
}

void GameRoot::deActivate() {
    // During the splash and "declaration" only the sound stops: nothing is written and no
    // dialog shows, and the chain goes on.
    if (currentFrame() >= kDialogFromFrame) {
        context_.sound.stopAll();
        hide("popupMc1");
        show("popupMc");
    }
    if (currentFrame() >= kPauseFromFrame && levelAttached()) freezeLevel(false);
    if (currentFrame() >= kPauseFromFrame) {
        store(bgsoundon);
        store(effctsound);
        MainStorage();
    }
    context_.sound.stopAll();
}

// The pause button and the background freeze a level alike; only the pause button puts the
// level's pause button back on its first frame, and only the background reports progress.
// Going to the background from the pause dialog tears the level down a second time, which
// finds nothing left to take away.
void GameRoot::freezeLevel(bool byPauseButton) {
    context_.lifecycle.setFrameRate(kPausedFramesPerSecond);
    auto level = hostedLevel();
    if (!level) return;
    level->setPaused(true);
    if (isPlayLabel(level->screenLabel())) {
        context_.loop.clearTimer(level->clockId());
        if (byPauseButton)
            if (auto button = level->pauseButton()) button->gotoAndStop(1);
        level->removel();
        if (!byPauseButton) level_progress();
        recordProgress(level->progressCount());
    }
    storeData1(level->stateRecord());
}

void GameRoot::recordProgress(std::int32_t count) {
    if (ssst < 1 || ssst > 50 || !PROGRESS_COUNT.isArray()) return;
    PROGRESS_COUNT.setAt(static_cast<std::size_t>(ssst), Value(count));
    store(PROGRESS_COUNT);
}

void GameRoot::Activate() {
    // The dialog stays and the level stays frozen: resuming needs the player's press.
    context_.lifecycle.setFrameRate(kFramesPerSecond);
    if (auto level = hostedLevel()) level->soundComplete();
}

void GameRoot::continueFun() {
    if (currentFrame() < kPauseFromFrame) return;
    hide("popupMc");
    hide("popupMc1");
    context_.sound.stopAll();
    ClickSound();
    if (levelAttached()) {
        context_.lifecycle.setFrameRate(kFramesPerSecond);
        soundreset();
        UrateusFun();
        online_->AdArea();
    } else if (bgsoundon) {
        gamesound1();
    }
}

void GameRoot::soundreset() {
    auto level = hostedLevel();
    if (!level) return;
    // Every pause set it, whatever the label.
    level->setPaused(false);
    const std::string label = level->screenLabel();
    if (label != "cong" && label != "start" && label != "inst") level->gamesound();
    MainStorage();
}

// Gives a level in play its clock and input back. The old clock is cleared before the new one
// starts, and each handler goes in under its own key, so however often this runs there is one
// clock and one handler of each kind.
void GameRoot::UrateusFun() {
    auto level = hostedLevel();
    if (!level || !isPlayLabel(level->screenLabel())) return;
    std::weak_ptr<HostedLevel> weak = level;
    for (std::int32_t slot = 1; slot <= level->inventorySlots(); ++slot)
        if (auto item = level->inventoryItem(slot))
            item->addEventListener(EventType::PointerDown, "downFun", [weak](Event& e) {
                if (auto l = weak.lock()) l->downFun(e);
            });

    context_.loop.clearTimer(level->clockId());
    // The clock outlives nothing: a level gone without its teardown stops it at its next tick.
    auto clock = std::make_shared<TimerId>(0);
    *clock = context_.loop.setInterval(
        kPlayClockMs,
        [weak, clock, &loop = context_.loop] {
            if (auto l = weak.lock())
                l->timerfun();
            else
                loop.clearTimer(*clock);
        },
        owner_);
    level->setClockId(*clock);

    if (auto mc = level->timeline()) {
        mc->addEventListener(EventType::PointerDown, "zoomFun", [weak](Event& e) {
            if (auto l = weak.lock()) l->zoomFun(e);
        });
        mc->addEventListener(EventType::PointerLeaveStage, "upFun1", [weak](Event& e) {
            if (auto l = weak.lock()) l->upFun1(e);
        });
        mc->addEventListener(EventType::PointerUp, "upFun", [weak](Event& e) {
            if (auto l = weak.lock()) l->upFun(e);
        });
    }
}

void GameRoot::level_progress() {
    auto level = hostedLevel();
    if (!level || !isPlayLabel(level->screenLabel())) return;
    online_->DatabaseRequest(ssst, level->progressPoints());
}

void GameRoot::languageFrame(std::string_view path) {
    if (auto o = find(path))
        if (Clip* c = o->asClip(); c && c->hasLabel(Language)) c->gotoAndStop(Language);
}

}  // namespace qm
