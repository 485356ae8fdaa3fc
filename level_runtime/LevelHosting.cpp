// The engine's side of HostedLevel: attaching, leaving, and what the host reads and calls.
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelScript.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"
#include "level_runtime/TaskBoard.h"
#include "level_runtime/library/CommonCode.h"

namespace qm {

HostedLevel::~HostedLevel() = default;

// ---------------------------------------------------------------- attaching and leaving

void LevelContainer::attach(LevelHost& host, const std::shared_ptr<CommonCode>& bridge, int levelNumber) {
    // A null bridge only skips this hand-over: the language and the level number reach getAccess
    // from the session and the argument either way.
    if (bridge) {
        bridge->rootAccess = &host;
        bridge->Language = host.session().Language();
        bridge->Langstr = host.session().Langstr();
    }
    LevelRuntimeFields& fields = host.session().levelFields();
    // Both fields take the same number. walkNO must be set before getAccess, which is handed it on
    // the next line, and it has to stay valid afterwards because changeLanguage reads it again to
    // re-enter the same level.
    fields.WalkThrough_url_no = levelNumber;
    fields.walkNO = levelNumber;
    getAccess(host, host.session().Language(), fields.walkNO);
    host.menus().levelplaycontxy();
    host.sounds().stopAllSounds();
    if (!hasSaved()) {
        resets();
        attachment_.sharedobj.clear();
    }
}

// Opacity goes back to 1 before the jump, so play is not entered on a gameMc that an earlier fade
// left transparent.
void LevelContainer::enterPlay() {
    gameMc->setAlpha(1);
    gameMc->gotoAndStop("game");
}

// Runs getAccess again for the level number attach stored in walkNO, with the host's present
// language. Unlike attach it neither sets rootAccess nor stops the sounds nor resets the level's
// variables, so it relies on an attach having come first.
void LevelContainer::changeLanguage(LevelHost& host, const std::shared_ptr<CommonCode>& bridge) {
    if (bridge) {
        bridge->Language = host.session().Language();
        bridge->Langstr = host.session().Langstr();
    }
    getAccess(host, host.session().Language(), host.session().levelFields().walkNO);
}

void LevelContainer::armTitlePage() {
    auto title = art::at(gameMc, "titilepage");
    // Without a title page on gameMc nothing is armed and nothing is reset.
    if (!title) return;
    auto play = art::at(title, "btnplay");
    auto go = art::at(title, "btncontinue");
    // With nothing saved there is nothing to continue: the variables are reset, and the continue
    // button is dimmed to 0.4 and gets no listener here. The play button is armed in both cases.
    if (!hasSaved()) {
        resets();
        art::alpha(go, 0.4);
    } else {
        listen(go, EventType::PointerDown, "btnContinueclickfun", [this](Event&) { btnContinueclickfun(); });
    }
    listen(play, EventType::PointerDown, "btnPlayclickfun", [this](Event&) { btnPlayclickfun(); });
}

// ---------------------------------------------------------------- what the host reads

std::shared_ptr<Clip> LevelContainer::pauseButton() const {
    // Gives null when the panel is not built yet or is not a Clip.
    return std::dynamic_pointer_cast<Clip>(panels_.pauseMc);
}

// Slots count from 1 up to inventaryitemcount, which starts at 34: slot 34 looks up
// "mcContent.mcContainer.i34", while 0 and 35 give null without a look-up.
std::shared_ptr<DisplayObject> LevelContainer::inventoryItem(std::int32_t slot) const {
    // The strip holds the cells' panel `inventoryUI` beside the items: only i<slot> is a slot.
    if (slot < 1 || slot > lists_.inventaryitemcount) return nullptr;
    return art::at(gameMc, "mcContent.mcContainer.i" + std::to_string(slot));
}

TimerId LevelContainer::clockId() const {
    return clock_->id();
}
void LevelContainer::setClockId(TimerId id) {
    clock_->setId(id);
}
std::string LevelContainer::progressBarText() const {
    return art::textOf(art::at(panels_.mcGamePlayUI, "progressbar.Txt"));
}
std::shared_ptr<DisplayObject> LevelContainer::settingsCheckBox() const {
    return art::at(panels_.settingMc, "chk_box");
}

// ---------------------------------------------------------------- what the host calls

void LevelContainer::timerfun() {
    clock_->timerfun();
}
void LevelContainer::stopClock() {
    clock_->clearClock();
}
void LevelContainer::zoomFun(Event& event) {
    clock_->zoomFun(event);
}

// Does nothing while no LevelObjects is set, since a level may play without an inventory; upFun
// and upFun1 hold to the same rule.
void LevelContainer::downFun(Event& event) {
    if (objects_) objects_->downFun(event);
}

void LevelContainer::upFun(Event& event) {
    if (objects_) objects_->upFun(event);
}

void LevelContainer::upFun1(Event& event) {
    if (objects_) objects_->upFun1(event);
}

void LevelContainer::gamesound() {
    sounds_->gamesound();
}
void LevelContainer::soundComplete() {
    sounds_->soundComplete();
}
void LevelContainer::playLevelSound(const std::string& name) {
    sounds_->playsound(name);
}
void LevelContainer::taskAcknowledged() {
    tasks_->funActionTaskCompleted();
}
void LevelContainer::updateCoins() {
    clock_->updateCoins();
}

// The hint engine arms the heads-up display's button itself; the button inside mcHintContainer is
// bound here and closes the hint.
void LevelContainer::rearmHintButtons() {
    hints_->armHudHintButton();
    listen(art::at(gameMc, "mcHintContainer.but"), EventType::PointerDown, "hideHint",
           [this](Event&) { hints_->hideHint(); });
}

void LevelContainer::enabletrueAfter(double ms) {
    // The unlock time is noted only while input is locked and no time is noted yet: at 1000 with
    // ms 500 it becomes 1500, and a later call keeps 1500. The call to enabletrue is scheduled
    // every time, noted or not.
    if (!gameMc->mouseChildren() && !lockNote_.until) lockNote_.until = loop_->now() + ms;
    after(ms, [this] { enabletrue(); });
}

void LevelContainer::setGlitter(bool on) {
    // The flag is stored before GlitterFun runs, because that call takes no argument and could
    // otherwise work from the old state.
    glitter_on_ = on;
    script_->GlitterFun();
}

// Only y and alpha get a target here; the other properties of TweenTo keep their defaults. The
// callback is moved into the tween's options and belongs to the tween from then on.
void LevelContainer::tweenPanel(const std::shared_ptr<DisplayObject>& target, double ms, double y, double alpha,
                                std::function<void()> done) {
    TweenTo to;
    to.y = y;
    to.alpha = alpha;
    TweenOptions options;
    options.onComplete = std::move(done);
    tween(target, ms, to, options);
}

void LevelContainer::clearRecord() {
    if (attachment_.sharedobj.clear) attachment_.sharedobj.clear();
}

}  // namespace qm
