/*
 * Shows close-up panels as frames of one clip under gameMc, so one panel at most is up at a time.
 * A hotspot press, a delayed opening or a step's chain moves that clip, and setUp then applies the
 * rows stored by add to the container on the frame shown. Clips are looked up afresh on each call,
 * and a lookup by number gives null once the clip stands on another frame. Closing takes one of
 * two routes, chosen by the scene's range row.
 */
#include "level_kit/closeups/CloseUpPanels.h"

#include <stdexcept>

#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"
#include "level_runtime/SecretDrawer.h"

namespace qm {

namespace {
std::string n(int number) {
    return "n" + std::to_string(number);
}
}  // namespace

CloseUpPanels::CloseUpPanels(LevelContainer& level, std::vector<SceneRangeRow> ranges)
    : level_(level), ranges_(std::move(ranges)), steps_(level, *this), visit_(level), opening_(level) {
    // Both callbacks hold this object's address, so it must stay where it was built for as long as
    // the runner may call them.
    steps_.setChainOpen([this](int number) { chainOpen(number); });
    steps_.setSelfEnd([this] { selfEnd(); });
}

void CloseUpPanels::add(PanelSpec spec) {
    if (spec.number < 1) throw std::invalid_argument("a close-up panel needs its frame number");
    const int number = spec.number;
    specs_[number] = std::move(spec);
}

const PanelSpec* CloseUpPanels::spec(int number) const {
    auto it = specs_.find(number);
    return it == specs_.end() ? nullptr : &it->second;
}

// The first matching row wins; a scene without one gets no set-up from moviefun and the plain hide
// in closezoom.
const SceneRangeRow* CloseUpPanels::rangeOf(const std::string& scene) const {
    for (const SceneRangeRow& row : ranges_)
        if (row.scene == scene) return &row;
    return nullptr;
}

std::shared_ptr<Clip> CloseUpPanels::panelClip() const {
    return level_.gameMc ? level_.gameMc->findAs<Clip>("panell") : nullptr;
}

int CloseUpPanels::frame() const {
    auto panel = panelClip();
    return panel ? panel->currentFrame() : 0;
}

bool CloseUpPanels::showing() const {
    auto panel = panelClip();
    return panel && panel->visible();
}

// Compares frames, not visibility: a hidden panel still resolves while the clip stands on its
// frame, as after selfEnd.
std::shared_ptr<DisplayObject> CloseUpPanels::container(int number) const {
    auto panel = panelClip();
    if (!panel || panel->currentFrame() != number) return nullptr;
    return panel->find(n(number));
}

std::shared_ptr<Clip> CloseUpPanels::stepClip(int number) const {
    const PanelSpec* s = spec(number);
    if (!s || s->stepClip.empty()) return nullptr;
    auto holder = container(number);
    auto found = art::at(holder, s->stepClip);
    return found && found->asClip() ? std::static_pointer_cast<Clip>(found) : nullptr;
}

ScreenVisit& CloseUpPanels::visit(int number) {
    auto shown = [this, number]() -> std::shared_ptr<DisplayObject> {
        if (auto steps = stepClip(number)) return steps;
        return container(number);
    };
    visit_.follow(shown(), shown);
    return visit_;
}

// ---------------------------------------------------------------- opening

void CloseUpPanels::armHotspot(const std::shared_ptr<DisplayObject>& hotspot) {
    if (!hotspot) return;
    // Keyed: arming again on every refresh keeps one handler, so one press opens once.
    hotspot->addEventListener(EventType::PointerDown, "phitfun", [this](Event& e) { phitfun(e); });
}

void CloseUpPanels::phitfun(Event& event) {
    if (level_.detached() || !event.currentTarget) return;
    const std::string& name = event.currentTarget->name();
    // The number follows a three-letter prefix: "mov12" gives 12, while "mov" is too short and
    // "movie" fails in stoi, so both are ignored.
    if (name.size() <= 3) return;
    int number = 0;
    try {
        number = std::stoi(name.substr(3));
    } catch (const std::exception&) {
        return;
    }
    open(number);
}

void CloseUpPanels::open(int number) {
    auto panel = panelClip();
    if (!panel || level_.detached()) return;
    // Otherwise a delayed opening could fall due after this panel is closed again and bring up its
    // own.
    dropPendingOpen();
    art::alpha(art::at(level_.panels().mcGamePlayUI, "s_hint"), 0.5);
    level_.hints().GlowVisFalseFun();
    level_.sounds().playsound("panel");
    panel->setVisible(true);
    panel->gotoAndStop(number);
    art::visible(panel->find("setx"), false);
    // paneltweenend runs moviefun too, so one opening can set an in-range panel up twice: the
    // set-up rows and the spec's setUp hook must bear being run again.
    paneltweenend();
    moviefun();
}

void CloseUpPanels::paneltweenend() {
    bindClose();
    moviefun();
    level_.enabletrue();
    art::visible(art::at(level_.gameMc, "ss"), false);
}

void CloseUpPanels::bindClose() {
    auto panel = panelClip();
    auto but = art::at(panel, "but");
    if (!but) return;
    but->setVisible(true);
    but->addEventListener(EventType::PointerDown, "closezoom", [this](Event&) { closezoom(); });
}

void CloseUpPanels::showOn(int number) {
    auto panel = panelClip();
    if (!panel) return;
    panel->setVisible(true);
    // Goes by label where open goes by frame number: "a12" must stand on frame 12, or
    // container(12) is null and the setUp that follows applies no rows.
    panel->gotoAndStop("a" + std::to_string(number));
    bindClose();
}

// Calls setUp directly, so the scene's set-up range, which moviefun checks, does not limit which
// panels can be chained.
void CloseUpPanels::chainOpen(int number) {
    if (level_.detached()) return;
    showOn(number);
    setUp(number);
}

void CloseUpPanels::openByCode(int number) {
    if (level_.detached()) return;
    showOn(number);
    setUp(number);
}

void CloseUpPanels::openLater(int number, double ms) {
    const std::string scene = level_.gameMc ? level_.gameMc->currentLabel() : std::string();
    auto onScene = [this, scene]() -> std::shared_ptr<DisplayObject> {
        if (!level_.gameMc || level_.gameMc->currentLabel() != scene) return nullptr;
        return level_.gameMc;
    };
    opening_.enter(onScene(), onScene);
    opening_.after(ms, [this, number] {
        if (!showing()) openByCode(number);
    });
}

void CloseUpPanels::dropPendingOpen() {
    opening_.leave();
}

// ---------------------------------------------------------------- set-up

void CloseUpPanels::moviefun() {
    auto panel = panelClip();
    if (!panel) return;
    panel->stop();
    const SceneRangeRow* range = rangeOf(level_.gameMc->currentLabel());
    // Visibility isn't tested: a hidden clip resting on frame 1 is set up too if the range holds
    // 1.
    if (range && range->setUp.holds(panel->currentFrame())) setUp(panel->currentFrame());
}

void CloseUpPanels::setUp(int number) {
    const PanelSpec* s = spec(number);
    auto holder = container(number);
    if (holder && setUpWatcher_) setUpWatcher_(number);
    if (!s || !holder) return;
    auto panel = panelClip();
    if (s->holder == PanelHolderOnSetUp::Stop)
        art::stop(holder);
    else if (s->holder == PanelHolderOnSetUp::FirstFrameAndInput) {
        art::frame(holder, 1);
        level_.enabletrue();
    }
    art::stop(art::at(holder, "mc" + std::to_string(number)));
    // zoomHolderAlwaysInert alone turns off input on zoomUI2 without putting zoomUI1 into it.
    if (s->decoration || s->zoomHolderAlwaysInert) {
        auto decorationHolder = art::at(holder, "zoomUI2");
        if (s->decoration && decorationHolder && level_.panels().zoomUI1)
            decorationHolder->addChild(level_.panels().zoomUI1);
        art::noInput(decorationHolder, true);
    }
    if (auto steps = stepClip(number)) {
        steps->gotoAndStop(1);
        // A step bound from an earlier set-up may have moved the panel on at once.
        if (frame() != number) return;
    }
    // An exhausted panel is only hidden: the binding and rows below still run on it, and input is
    // given back unless exhaustedKeepsInput is set.
    if (s->exhausted && s->exhausted->holds(level_)) {
        art::visible(panel, false);
        if (!s->exhaustedKeepsInput) level_.enabletrue();
    }
    steps_.bind(number);
    for (const PanelClueCard& card : s->clueCards)
        art::visible(art::at(holder, card.clip), level_.var(card.variable) >= 1);
    applySets(level_, s->setUpSets);
    steps_.applyPickups(holder, s->pickups);
    steps_.applyInput(s->setUpInput);
    // Runs last, so the hook sees, and can override, what the rows above have set.
    if (s->setUp) s->setUp(level_);
}

// ---------------------------------------------------------------- closing

void CloseUpPanels::closezoom() {
    if (level_.detached()) return;
    auto panel = panelClip();
    level_.sounds().stopEffects();
    level_.clock().NewClickFun();
    art::alpha(art::at(level_.panels().mcGamePlayUI, "s_hint"), 1);
    const std::string scene = level_.gameMc->currentLabel();
    const SceneRangeRow* range = rangeOf(scene);
    auto hideHintAndHand = [this] {
        art::visible(art::at(level_.gameMc, "mcHintContainer"), false);
        art::visible(art::at(level_.gameMc, "handmc"), false);
    };
    // The frame has to be tested before either branch runs, since both send the clip back to frame
    // 1. Out of range, or with no panel clip, the scene's updatecheckFun is not called.
    if (range && panel && range->close.holds(panel->currentFrame())) {
        art::visible(art::at(panel, "but"), false);
        panelcomplete();
        level_.setReomvFin(false);
        level_.hints().GlowVisFalseFun();
        if (clearLastItem_) clearLastItem_();
        // panelcomplete has already called this once; the second call comes after
        // setReomvFin(false) and the item clearing, so it works on the reset state.
        level_.script().updatecheckFun();
        if (range->closeSlidesDrawerIn) {
            auto drawer = art::at(level_.gameMc, "hiddenbox");
            // Only a drawer at x 0 or more is slid closed; one at x -120 is left where it is.
            if (drawer && drawer->x() >= 0) level_.drawer().slideClosed();
            level_.hints().GlowVisFalseFun();
        }
        hideHintAndHand();
    } else {
        if (panel) {
            panel->setVisible(false);
            panel->gotoAndStop(1);
        }
        level_.setReomvFin(false);
        level_.hints().GlowVisFalseFun();
        if (clearLastItem_) clearLastItem_();
        hideHintAndHand();
    }
    level_.sounds().playsound("Mclosebtn");
}

void CloseUpPanels::panelcomplete() {
    art::visible(art::at(level_.gameMc, "ss"), false);
    if (auto panel = panelClip()) {
        panel->setVisible(false);
        panel->gotoAndStop(1);
    }
    level_.enabletrue();
    level_.script().updatecheckFun();
}

// Unlike panelcomplete, this neither rewinds the clip nor gives input back, so the panel's clips
// can still be found by its number afterwards.
void CloseUpPanels::selfEnd() {
    art::visible(panelClip(), false);
    level_.script().updatecheckFun();
}

}  // namespace qm
