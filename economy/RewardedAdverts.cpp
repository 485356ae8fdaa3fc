/*
 * Runs a rewarded video from the request to the payout. displayIncentivizedAd checks that a video
 * is available, starts the spinners, listens to the advert service and sets payoutDue_ before
 * showing the video. The service's signals then drive the rest: opened logs where the request came
 * from, rewarded pays, and closed or failed tidies up. Without a video the player gets a notice
 * instead.
 */
#include "economy/RewardedAdverts.h"

#include "core/RootHost.h"
#include "core/RootPopups.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/RootFields.h"
#include "core/subsystems/OnlineServices.h"
#include "economy/Economy.h"
#include "economy/SpendCore.h"
#include "economy/SpendPanels.h"
#include "economy/StorePage.h"
#include "level_runtime/Art.h"
#include "platform/loop/EventLoop.h"
#include "platform/services/Services.h"

namespace qm {

namespace {
// One key serves all four signals, which lets the destructor take off exactly the handlers that
// listen added.
constexpr const char* kKey = "economyRewarded";
}  // namespace

// The handlers capture this, so they have to be removed before the object goes. If no video was
// ever requested, listened_ is null and there is nothing to remove.
RewardedAdverts::~RewardedAdverts() {
    if (!listened_) return;
    listened_->rewardedVideoOpened.remove(kKey);
    listened_->rewardedVideoRewarded.remove(kKey);
    listened_->rewardedVideoClosed.remove(kKey);
    listened_->rewardedVideoShowFailed.remove(kKey);
}

void RewardedAdverts::listen(Adverts& adverts) {
    // A repeated request to the same service returns here, so its handlers are not registered
    // again.
    if (listened_ == &adverts) return;
    listened_ = &adverts;
    adverts.rewardedVideoOpened.listen(kKey, [this] { onRewardedVideoAdOpened(); });
    adverts.rewardedVideoRewarded.listen(kKey, [this](const AdvertReward&) { onRewardedVideoAdRewarded(); });
    adverts.rewardedVideoClosed.listen(kKey, [this] { onRewardedVideoAdClosed(); });
    adverts.rewardedVideoShowFailed.listen(kKey, [this](const std::string&) { onRewardedVideoAdShowFailed(); });
}

// Starting is selective and stopping is broad. Spinners start only on the shown store page and on
// shown panels in their not-enough frame, but stop on every panel listed below, shown or not, so
// one whose panel was hidden meanwhile does not keep turning.
void RewardedAdverts::spinners(bool playing) {
    StorePage& store = e_.store();
    if (playing) {
        if (store.shown()) art::spinner(art::at(store.page(), "pros1"), true);
        for (SpendKind kind : {SpendKind::Hint, SpendKind::SpecialHint, SpendKind::PuzzleSkip}) {
            auto clip = e_.panels().panel(kind);
            if (e_.panels().shown(kind) && art::currentFrame(clip) == 2) art::spinner(art::at(clip, "pros1"), true);
        }
        return;
    }
    art::spinner(art::at(store.page(), "pros1"), false);
    for (SpendKind kind : {SpendKind::Hint, SpendKind::SpecialHint, SpendKind::PuzzleSkip, SpendKind::Walkthrough,
                           SpendKind::PuzzleVideo})
        art::spinner(art::at(e_.panels().panel(kind), "pros1"), false);
}

void RewardedAdverts::displayIncentivizedAd() {
    RootHost& host = e_.host();
    // The request is flagged and logged before availability is known, so requests that end in the
    // notice are counted too.
    host.online().setRewardbtnclk(true);
    host.analytics().logFull_IRON_RewardedVideoRequest();
    Adverts* adverts = host.services().adverts.get();
    if (!adverts || !adverts->isSupported() || !adverts->isRewardedVideoAvailable()) {
        // Offline or between videos: the player is told there is none, rather than left
        // watching a spinner that nothing will stop.
        showNoVideoNotice();
        return;
    }
    spinners(true);
    listen(*adverts);
    // Set before the video is shown, so a reward signalled during that call still finds the payout
    // due.
    payoutDue_ = true;
    adverts->showRewardedVideo();
}

// Where the video was asked for: each spend panel in a level that shows its not-enough frame,
// or the store page outside a level.
void RewardedAdverts::logOpenedPlaces() {
    RootHost& host = e_.host();
    const RootFields& f = host.fields();
    if (!host.levelAttached()) return host.analytics().logRewardVideoOpenedEvent("NoCoin_Shop");
    constexpr int kVideoSpecialHint = 95491;
    // Levels up to and including 10 qualify. When this holds, both hint panels report
    // "NoCoinPop_videoSpecialHint", while the skip panel keeps its own name.
    const bool videoHint = f.ssst <= 10 && f.HpuzzNo == kVideoSpecialHint;
    const std::pair<SpendKind, const char*> places[] = {{SpendKind::Hint, "NoCoinPop_Hint"},
                                                        {SpendKind::SpecialHint, "NoCoinPop_SpecialHint"},
                                                        {SpendKind::PuzzleSkip, "NoCoinPop_Skip"}};
    // The loop does not stop at the first match: two panels shown on frame 2 log two events.
    for (const auto& [kind, place] : places) {
        if (!e_.panels().shown(kind) || art::currentFrame(e_.panels().panel(kind)) != 2) continue;
        host.analytics().logRewardVideoOpenedEvent(
            kind != SpendKind::PuzzleSkip && videoHint ? "NoCoinPop_videoSpecialHint" : place);
    }
}

void RewardedAdverts::onRewardedVideoAdOpened() {
    RootHost& host = e_.host();
    spinners(false);
    logOpenedPlaces();
    host.deActivate();
    host.analytics().logFull_IRON_RewardedVideoSuccess();
}

// Pays at most once per request. The flag is cleared before the payout, so a repeated signal, even
// one raised during the payout, finds nothing due.
void RewardedAdverts::onRewardedVideoAdRewarded() {
    if (!payoutDue_) return;
    payoutDue_ = false;
    e_.core().doWatchVideoAction();
}

// payoutDue_ is left alone here on purpose of order: a reward signal that comes after the close is
// still paid.
void RewardedAdverts::onRewardedVideoAdClosed() {
    // The task adverts wait their 8 minutes from here too (on the loop's steady clock).
    e_.host().online().setNumLastAdsSeenTime(e_.host().loop().now());
    art::visible(e_.host().instance("adspanel"), false);
    spinners(false);
    e_.host().continueFun();
}

void RewardedAdverts::onRewardedVideoAdShowFailed() {
    RootHost& host = e_.host();
    RootFields& f = host.fields();
    payoutDue_ = false;
    host.analytics().logFull_IRON_RewardedVideofailed();
    // The notice needs both flags, but the payout is cancelled and the spinners stop in either
    // case.
    if (f.consent_showed && f.rewardbtnclk) showNoVideoNotice();
    spinners(false);
}

// Adding the notice to the parent it already has moves it to the top of that parent's children; it
// stays one object. The spinners are stopped here as well, for requests that end before any video
// opens.
void RewardedAdverts::showNoVideoNotice() {
    RootHost& host = e_.host();
    RootFields& f = host.fields();
    InitadspanelMc();
    auto notice = host.instance("adspanel");
    // Over every panel, the one that asked for the video too.
    if (notice && notice->parent()) notice->parent()->addChild(notice);
    art::visible(notice, true);
    for (const char* text : {"txt77", "txt78", "txt79"}) art::label(art::at(notice, text), f.Language);
    host.online().setRewardbtnclk(false);
    spinners(false);
}

// The notice that no video is available, made once and kept.
void RewardedAdverts::InitadspanelMc() {
    RootHost& host = e_.host();
    // An existing notice is left as it is, so its position and its close handler are set only
    // once.
    if (host.instance("adspanel")) return;
    auto notice = rootPopup(host, "adspanel", "adspanelMc");
    if (!notice) return;
    // In the middle of the 1920 x 1080 stage.
    notice->setX(560);
    notice->setY(290);
    notice->setVisible(false);
    // The handler looks the notice up by name when pressed, so it holds no reference that would
    // keep the notice alive.
    art::onClick(art::at(notice, "btnClose"), "adspanelClose", [this] {
        e_.host().ClickSound();
        art::visible(e_.host().instance("adspanel"), false);
    });
}

}  // namespace qm
