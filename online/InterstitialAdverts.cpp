/*
 * Shows full-screen adverts at two stages: one that goes on to displayToStartGame(), and the task
 * stage, which must end in the level's taskAcknowledged(). _isTaskCompletionStage tells them apart
 * and has to be set before an advert is asked for. A ready advert is shown; otherwise adloaded is
 * marked, a load starts and the ready event comes back to show it. A time limit runs beside this,
 * so a silent service cannot hold the task stage open. Closing, failure and the limit all bring a
 * task stage to adloadCloseFun().
 */
#include "online/InterstitialAdverts.h"

#include "core/RootHost.h"
#include "core/RootPopups.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/RootFields.h"
#include "core/subsystems/CatalogueServices.h"
#include "level_runtime/Art.h"
#include "level_runtime/HostedLevel.h"
#include "platform/services/Services.h"
#include "platform/sound/SoundService.h"

namespace qm {

namespace {
// One key serves all seven events, so the destructor can remove exactly what was registered.
constexpr const char* kKey = "interstitials";
constexpr int kSpinnerFrame = 1;
constexpr int kCloseFrame = 2;
constexpr int kHiddenFrame = 3;
}  // namespace

InterstitialAdverts::InterstitialAdverts(RootHost& host) : host_(host), owner_(host.loop().newOwner()) {}

InterstitialAdverts::~InterstitialAdverts() {
    // Pending timers and service events both call into this object, so both are cut here.
    host_.loop().cancelOwner(owner_);
    if (!listened_) return;
    listened_->interstitialReady.remove(kKey);
    listened_->interstitialLoadFailed.remove(kKey);
    listened_->interstitialOpened.remove(kKey);
    listened_->interstitialClosed.remove(kKey);
    listened_->interstitialShowSucceeded.remove(kKey);
    listened_->interstitialShowFailed.remove(kKey);
    listened_->interstitialClicked.remove(kKey);
}

// An absent service and an unsupported one both give null, so callers need a single test.
Adverts* InterstitialAdverts::service() const {
    Adverts* adverts = host_.services().adverts.get();
    return adverts && adverts->isSupported() ? adverts : nullptr;
}

bool InterstitialAdverts::ready() const {
    Adverts* adverts = service();
    return adverts && adverts->isInterstitialReady();
}

// ---- the service

void InterstitialAdverts::InitAdIronSource() {
    Adverts* adverts = service();
    if (!adverts) return;
    adverts->initialise(host_.fields().IRONSRC_APP_KEY, AdvertUnits{true, true});
    adverts->validateIntegration();
    // Listeners are registered once for each Adverts object, while initialising and loading are
    // repeated on every call.
    if (listened_ != adverts) {
        listened_ = adverts;
        adverts->interstitialReady.listen(kKey, [this] { onInterstitialAdReady(); });
        adverts->interstitialLoadFailed.listen(kKey, [this](const std::string&) { onInterstitialAdLoadFailed(); });
        adverts->interstitialOpened.listen(kKey, [] {});
        adverts->interstitialClosed.listen(kKey, [this] { onInterstitialAdClosed(); });
        adverts->interstitialShowSucceeded.listen(kKey, [this] { onInterstitialAdShowSucceeded(); });
        adverts->interstitialShowFailed.listen(kKey, [this](const std::string&) { onInterstitialAdShowFailed(); });
        adverts->interstitialClicked.listen(kKey, [] {});
    }
    adverts->loadInterstitial();
}

void InterstitialAdverts::LoadIronsourceInterstitials() {
    host_.analytics().logFull_IRON_VideoRequestEvent();
    if (Adverts* adverts = service()) adverts->loadInterstitial();
}

void InterstitialAdverts::networkReturned() {
    if (service() && !host_.fields().adsFreed && !ready()) LoadIronsourceInterstitials();
}

// ---- the stages

void InterstitialAdverts::TaskcompletedFun2() {
    // An advert is tried when one is ready, or when consent_showed is set and the service can
    // still load one. With neither, as with nothing ready and consent_showed false, a load is
    // started for a later stage and nothing is shown.
    RootFields& f = host_.fields();
    const bool isReady = ready();
    if (!f.adsFreed && isReady) {
        funCheckToShowInterstitialAds2();
    } else if (f.consent_showed && service() && !isReady && !f.adsFreed) {
        funCheckToShowInterstitialAds2();
    } else if (service() && !f.adsFreed) {
        LoadIronsourceInterstitials();
    }
}

void InterstitialAdverts::funCheckToShowInterstitialAds2() {
    RootFields& f = host_.fields();
    // The very first level of an installation starts without an advert.
    if (!f.initial_level_loaded) return;
    f._isTaskCompletionStage = false;
    ShowIronsourceInterstitials();
}

// Same conditions as TaskcompletedFun2(), but here the level is waiting. A path that tries no
// advert must acknowledge the task itself; the two early returns pass that duty on.
void InterstitialAdverts::TaskcompletedFun() {
    RootFields& f = host_.fields();
    const bool isReady = ready();
    if (!f.adsFreed && isReady) return funCheckToShowInterstitialAds();
    if (f.consent_showed && service() && !isReady && !f.adsFreed) return funCheckToShowInterstitialAds();
    if (service() && !f.adsFreed) LoadIronsourceInterstitials();
    if (auto level = host_.hostedLevel()) level->taskAcknowledged();
}

void InterstitialAdverts::funCheckToShowInterstitialAds() {
    RootFields& f = host_.fields();
    // Zero means no advert has been asked to show yet. With an interval of 60000 and the last one
    // at 100000, a task ending at 150000 gets none (50000 passed), while one at 160000 does.
    // TaskcompletedFun2() has no such cap, though its adverts also move the time stamp.
    const bool capOpen =
        f.numLastAdsSeenTime == 0 || host_.loop().now() - f.numLastAdsSeenTime >= f.numInterstitialAdsInterval;
    if (!capOpen) {
        if (auto level = host_.hostedLevel()) level->taskAcknowledged();
        return;
    }
    f._isTaskCompletionStage = true;
    showAdPopUp(true, kSpinnerFrame);
    ShowIronsourceInterstitials();
}

void InterstitialAdverts::ShowIronsourceInterstitials() {
    RootFields& f = host_.fields();
    host_.sound().stopAll();
    if (!service() || f.adsFreed) {
        // Adverts went away under a stage that was waiting for one: it ends here.
        if (f._isTaskCompletionStage) endStageUnshown();
        return;
    }
    // Armed afresh on each pass: when a load answers and onInterstitialAdReady() comes back here,
    // the show gets a full limit of its own.
    armAnswerLimit();
    if (ready()) {
        if (!f._isTaskCompletionStage) return Ironsource_InterstitialShow();
        // Drops a show still pending from an earlier pass, so that two passes do not show two
        // adverts.
        host_.loop().clearTimer(pendingShow_);
        pendingShow_ = host_.loop().setTimeout(
            kTaskShowDelayMs,
            [this] {
                pendingShow_ = 0;
                Ironsource_InterstitialShow();
            },
            owner_);
        return;
    }
    // Asked for while none is ready: the advert shows when the load answers, if that comes
    // within the stage's time limit.
    host_.catalogue().setAdloaded(true);
    // The mark above has to come before the load: a ready event that finds adloaded false is
    // ignored.
    LoadIronsourceInterstitials();
}

void InterstitialAdverts::Ironsource_InterstitialShow() {
    Adverts* adverts = service();
    if (!adverts) return;
    adverts->showInterstitial();
    // The interval counts from the request to show, not from the close.
    host_.fields().numLastAdsSeenTime = host_.loop().now();
}

// ---- the time limit

void InterstitialAdverts::armAnswerLimit() {
    host_.loop().clearTimer(answerLimit_);
    answerLimit_ = host_.loop().setTimeout(
        kStageAnswerMs,
        [this] {
            answerLimit_ = 0;
            answerLimitPassed();
        },
        owner_);
}

void InterstitialAdverts::stopAnswerLimit() {
    host_.loop().clearTimer(answerLimit_);
    answerLimit_ = 0;
}

// The service has not opened the advert: the stage is over, and an advert that turns up late
// must not start in the middle of play.
void InterstitialAdverts::answerLimitPassed() {
    host_.catalogue().setAdloaded(false);
    // Both ways to a late show are shut: with adloaded false a ready event returns early, and the
    // delayed show is dropped.
    host_.loop().clearTimer(pendingShow_);
    pendingShow_ = 0;
    if (host_.fields()._isTaskCompletionStage) endStageUnshown();
}

// ---- the service's events

void InterstitialAdverts::onInterstitialAdReady() {
    RootFields& f = host_.fields();
    // Loads made in advance, after a close or on the network's return, also end here. With no
    // stage asking, the advert is just kept for the next one.
    if (!f.adloaded) return;
    host_.catalogue().setAdloaded(false);
    ShowIronsourceInterstitials();
}

void InterstitialAdverts::onInterstitialAdShowSucceeded() {
    // An advert on screen may outlast the limit, which would otherwise end the stage beneath it.
    // The pause that follows is undone by continueFun() at the close.
    stopAnswerLimit();
    host_.deActivate();
    host_.analytics().logFull_iron_VideoSuccessEvent();
}

void InterstitialAdverts::onInterstitialAdClosed() {
    RootFields& f = host_.fields();
    stopAnswerLimit();
    host_.continueFun();
    if (!f.adsFreed) LoadIronsourceInterstitials();
    // The flag must still be intact here, because adloadCloseFun() clears it.
    if (!f._isTaskCompletionStage)
        host_.catalogue().displayToStartGame();
    else
        adloadCloseFun();
}

void InterstitialAdverts::onInterstitialAdLoadFailed() {
    RootFields& f = host_.fields();
    host_.analytics().logFull_ironsource_VideoRequestFailed();
    host_.catalogue().setAdloaded(false);
    stopAnswerLimit();
    // As after a close, without the resume and without a new load: no advert until the next
    // stage or the network's return.
    if (!f._isTaskCompletionStage)
        host_.catalogue().displayToStartGame();
    else
        endStageUnshown();
}

// Nothing was shown and the game was not paused: the stage ends as after a failed load.
void InterstitialAdverts::onInterstitialAdShowFailed() {
    stopAnswerLimit();
    if (host_.fields()._isTaskCompletionStage) endStageUnshown();
}

// The stage stopped the level's music for an advert that never opened, so no close will
// resume it: the scene's music comes back as a close would bring it.
void InterstitialAdverts::endStageUnshown() {
    // The music is settled before adloadCloseFun() tells the level to go on. The screens "cong",
    // "start" and "inst" are left without it.
    if (auto level = host_.hostedLevel()) {
        const std::string label = level->screenLabel();
        if (label != "cong" && label != "start" && label != "inst") level->gamesound();
    }
    adloadCloseFun();
}

// ---- the overlay

void InterstitialAdverts::showAdPopUp(bool show, int frame) {
    std::shared_ptr<DisplayObject> overlay = host_.instance("adload");
    // Hiding works on an overlay that already exists and does not build one.
    if (!show) {
        art::visible(overlay, false);
        art::frame(overlay, kHiddenFrame);
        return;
    }
    if (!overlay) overlay = rootPopup(host_, "adload", "AdLoadMc");
    if (!overlay) return;
    // Above everything, pop-ups made since included.
    if (DisplayObject* root = overlay->parent()) root->addChild(overlay);
    overlay->setVisible(true);
    art::frame(overlay, frame);
    if (frame == kSpinnerFrame) {
        if (Clip* spinner = art::clip(art::at(overlay, "pros"))) spinner->gotoAndPlay(1);
    } else if (frame == kCloseFrame) {
        art::onPress(art::at(overlay, "btnClose"), "adloadCloseFun", [this] { adloadCloseFun(); });
    }
}

void InterstitialAdverts::adloadCloseFun() {
    RootFields& f = host_.fields();
    showAdPopUp(false);
    if (!f._isTaskCompletionStage) return;
    // Cleared before the level is told, so a stage is acknowledged once. If the limit ends it and
    // a failed show is reported afterwards, that handler finds the flag false and does nothing
    // more.
    f._isTaskCompletionStage = false;
    if (auto level = host_.hostedLevel()) level->taskAcknowledged();
}

}  // namespace qm
