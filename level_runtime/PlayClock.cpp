// Start of play, the play clock, the coin counters, the settings slide and the level-complete
// clip. Navigation is PlayClockNavigation.cpp, progress PlayClockProgress.cpp.
#include "level_runtime/PlayClock.h"

#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "platform/display/Stage.h"
#include "platform/tween/ScrollBar.h"

namespace qm {

PlayClock::PlayClock(LevelContainer& level) : level_(level) {}

PlayClock::~PlayClock() = default;

// ---------------------------------------------------------------- start of play

void PlayClock::makeScrollBar() {
    // The inventory strip's bar: a handle `thumb` on a track `track` inside the art clip
    // _mcScrollbar. A new start makes a new control; the old one stops listening.
    scrollBar_.reset();
    auto holder = art::at(level_.gameMc, "_mcScrollbar");
    auto track = art::at(holder, "track");
    auto thumb = art::at(holder, "thumb");
    Stage* stage = level_.gameMc ? level_.gameMc->stage() : nullptr;
    if (!track || !thumb || !stage) return;
    scrollBar_ =
        std::make_unique<ScrollBar>(*stage, track, thumb, ScrollBar::Orientation::Horizontal, [this](double position) {
            if (level_.detached()) return;
            if (LevelObjects* objects = level_.objects()) objects->update(position);
        });
}

void PlayClock::startgame() {
    makeScrollBar();
    level_.setBackFrame({});
    level_.setLastFrame({});
    level_.setLastobj({});
    level_.hints().hintfuncom();
    level_.setPaused(false);
    // "game" has no music: the channel stops until the first screen starts its own.
    level_.sounds().gamesound();
    clearClock();
    interaction();
    level_.setInventorySlots(level_.rows().inventaryitemcount);
    if (LevelObjects* objects = level_.objects()) objects->hideinventary();
    level_.listen(level_.gameMc, EventType::PointerDown, "zoomFun", [this](Event& e) { zoomFun(e); });
    showScreen(level_.script().firstScreen());
    level_.script().afterFirstScreen();
    level_.gameMc->setButtonMode(false);
    NProgresscheck1();
    if (!level_.mode()._Mediummode) {
        art::visible(level_.panels().spark1, false);
        art::visible(level_.panels().spark2, false);
    }
}

void PlayClock::showScreen(const std::string& label) {
    // A saved screen the timeline doesn't have (an old or damaged record) opens the first scene.
    if (level_.gameMc->hasLabel(label))
        level_.gameMc->gotoAndStop(label);
    else if (level_.gameMc->hasLabel("main1"))
        level_.gameMc->gotoAndStop("main1");
}

// ---------------------------------------------------------------- the clock

void PlayClock::interaction() {
    startClock();
    // The clock reads in its one form from the start: 00:00:00 on a fresh level, the time
    // played so far on a resumed one, never a bare "0:0" until the first tick.
    art::text(art::at(level_.panels().mcGamePlayUI, "timeText"), clockText(level_.progress().timeCount));
    updateCoins();
}

void PlayClock::startClock() {
    clearClock();
    id_ = level_.every(kTickMs, [this] { timerfun(); });
}

void PlayClock::clearClock() {
    if (id_ != 0) level_.clearTimer(id_);
    id_ = 0;
}

std::string PlayClock::clockText(int seconds) {
    auto two = [](int v) {
        std::string s = std::to_string(v);
        return s.size() == 1 ? "0" + s : s;
    };
    return two(seconds / 3600) + ":" + two(seconds / 60 % 60) + ":" + two(seconds % 60);
}

void PlayClock::timerfun() {
    if (level_.progress().pausevar || level_.gameMc->currentLabel() == "cong") return;
    if (level_.panels().settingMc && level_.panels().settingMc->visible()) return;
    level_.sounds().soundcontrolfun();
    level_.setTimeCount(level_.progress().timeCount + 1);
    const std::string text = clockText(level_.progress().timeCount);
    state_.min = text.substr(text.size() - 5, 2);
    state_.sec = text.substr(text.size() - 2);
    art::text(art::at(level_.panels().mcGamePlayUI, "timeText"), text);
}

// ---------------------------------------------------------------- counters

void PlayClock::updateCoins() {
    if (!level_.hasHost()) return;
    state_.totalcount = Value(level_.host().charges().TotalHintCount()).asText();
    art::text(art::at(level_.panels().mcGamePlayUI, "store.tCoin_txt"), state_.totalcount);
    art::text(art::at(level_.panels().puzzle_design, "tCoin_txt"), state_.totalcount);
}

void PlayClock::updateCoinsPuzzle() {
    if (!level_.hasHost()) return;
    state_.totalcount = Value(level_.host().charges().TotalHintCount()).asText();
    art::text(art::at(level_.panels().puzzle_design, "tCoin_txt"), state_.totalcount);
    art::visible(art::at(level_.gameMc, "mcContent"), false);
    art::visible(art::at(level_.gameMc, "_mcScrollbar"), false);
}

void PlayClock::countValue1() {
    if (level_.hasHost() && level_.host().charges().TotalHintCount() < 0) level_.host().charges().setTotalHintCount(0);
}

// ---------------------------------------------------------------- settings panel

void PlayClock::onclickMenu() {
    level_.hints().GlowVisFalseFun();
    level_.setReomvFin(false);
    level_.sounds().playsound("Marrowsnd");
    auto panel = level_.panels().settingMc;
    if (!panel) return;
    panel->setY(kSettingsFromY);
    panel->setVisible(true);
    // The rest of the level waits for the slide; the panel itself can be closed meanwhile.
    TweenOptions options;
    options.ease = Ease::ElasticOut;
    level_.tweenLocked(panel, kSettingsSlideMs, TweenTo{.y = 0.0}, options, "the menu slides in", panel);
}

void PlayClock::closeSettings() {
    // A slide still running ends here, and with it the lock it holds.
    level_.stopTweens(level_.panels().settingMc);
    art::visible(level_.panels().settingMc, false);
}

void PlayClock::onclickMenuSET() {
    level_.hints().GlowVisFalseFun();
    level_.setReomvFin(false);
    level_.sounds().playsound("Marrowsnd");
    level_.SupFun();
    art::visible(level_.panels().settingMc, true);
}

// ---------------------------------------------------------------- level end

void PlayClock::startlevel_comps() {
    level_.enablefalse("the level is complete");
    if (level_.hasHost()) level_.host().sounds().stopAllSounds();
    Clip* clip = art::clip(level_.panels().level_comps);
    if (clip && clip->totalFrames() >= 3) {
        // The clip is the host's cached panel and outlives this level: its end checks that the
        // level is still here before it acts.
        std::weak_ptr<int> life = life_;
        clip->addFrameScript(3, [this, life, clip] {
            clip->stop();
            if (life.expired() || level_.detached()) return;
            level_.removel();
            level_.gameMc->gotoAndStop("cong");
        });
    }
    if (clip) clip->gotoAndPlay(2);
    level_.sounds().playsound("levelendsound");
}

void PlayClock::stoplevel_comps() {
    art::stop(level_.panels().level_comps);
    level_.removel();
    level_.after(kCongAfterStopMs, [this] { level_.gameMc->gotoAndStop("cong"); });
}

void PlayClock::repausefun() {
    level_.setPaused(false);
    level_.sounds().gamesound();
}

}  // namespace qm
