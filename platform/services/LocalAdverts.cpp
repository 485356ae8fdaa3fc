/*
 * Acts out adverts with a set of flags moved by requests and loop timers. showing_ is shared by
 * interstitials and rewarded videos, so an advert of either kind blocks the other until its timer
 * ends. An interstitial loads on request, while rewarded videos are refilled through
 * scheduleRewardedFill(). Outcomes queued in script_ are taken when the request is made, even
 * where a later timer gives the answer.
 */
#include "platform/services/LocalAdverts.h"

namespace qm {

LocalAdverts::LocalAdverts(EventLoop& loop, LocalAdvertSettings settings)
    : Adverts(loop), settings_(std::move(settings)) {}

void LocalAdverts::initialise(const std::string& appKey, AdvertUnits units) {
    // The first call with a key wins: a later one changes neither the units nor the timers.
    if (initialised_ || appKey.empty()) return;
    initialised_ = true;
    units_ = units;
    if (units_.rewardedVideo) scheduleRewardedFill();
}

void LocalAdverts::failNextInterstitialLoad(std::string message) {
    // For the two interstitial steps only the message is read; the outcome just fills the slot.
    script_.push(Step::InterstitialLoad, RewardedOutcome::ShowFailed, std::move(message));
}

void LocalAdverts::failNextInterstitialShow(std::string message) {
    script_.push(Step::InterstitialShow, RewardedOutcome::ShowFailed, std::move(message));
}

void LocalAdverts::scriptNextRewarded(RewardedOutcome outcome, std::string message) {
    script_.push(Step::Rewarded, outcome, std::move(message));
}

void LocalAdverts::loadInterstitial() {
    if (!initialised_ || !units_.interstitial) return deliver(interstitialLoadFailed, std::string("not initialised"));
    if (interstitialReady_) return deliver(interstitialReady);
    if (interstitialLoading_) return;  // one load at a time; its answer serves both requests
    interstitialLoading_ = true;
    // Taken after the early returns, so a request that is refused or joins a running load leaves
    // the queued failure for the next real load.
    auto scripted = script_.take(Step::InterstitialLoad);
    after(settings_.loadMs,
          [this, failure = scripted ? std::optional<std::string>(scripted->message) : std::nullopt]() {
              interstitialLoading_ = false;
              if (failure) {
                  interstitialLoadFailed.emit(*failure);
                  return;
              }
              interstitialReady_ = true;
              interstitialReady.emit();
          });
}

void LocalAdverts::showInterstitial() {
    if (showing_) return deliver(interstitialShowFailed, std::string("an advert is already showing"));
    if (!interstitialReady_) return deliver(interstitialShowFailed, std::string("no interstitial ready"));
    // Shown or not, a ready interstitial is used up; the next one needs a new load.
    interstitialReady_ = false;
    if (auto scripted = script_.take(Step::InterstitialShow)) return deliver(interstitialShowFailed, scripted->message);
    showing_ = true;
    ++interstitialsShown_;
    deliver(interstitialOpened);
    deliver(interstitialShowSucceeded);
    after(settings_.showMs, [this]() {
        showing_ = false;
        interstitialClosed.emit();
    });
}

void LocalAdverts::setRewardedAvailable(bool available) {
    // Listeners hear of changes only; setting the same value again raises no event.
    if (rewardedAvailable_ == available) return;
    rewardedAvailable_ = available;
    deliver(rewardedVideoAvailabilityChanged, available);
}

void LocalAdverts::scheduleRewardedFill() {
    // rewardedFilling_ keeps it to one fill timer at a time, however often this is called.
    if (rewardedFilling_ || rewardedAvailable_ || !rewardedInventory_) return;
    rewardedFilling_ = true;
    after(settings_.loadMs, [this]() {
        rewardedFilling_ = false;
        // The inventory may have been emptied while the timer ran, so it is tested again here.
        if (rewardedInventory_ && !showing_) setRewardedAvailable(true);
    });
}

void LocalAdverts::setRewardedInventory(bool available) {
    rewardedInventory_ = available;
    if (!available) {
        setRewardedAvailable(false);
    } else if (initialised_ && units_.rewardedVideo && !showing_) {
        scheduleRewardedFill();
    }
}

void LocalAdverts::showRewardedVideo() {
    if (showing_) return deliver(rewardedVideoShowFailed, std::string("an advert is already showing"));
    if (!rewardedAvailable_) return deliver(rewardedVideoShowFailed, std::string("no video available"));
    auto scripted = script_.take(Step::Rewarded);
    const RewardedOutcome outcome = scripted ? scripted->outcome : RewardedOutcome::RewardThenClose;
    // ShowFailed can only come from the script, as the default is RewardThenClose, so scripted
    // holds a value here. The video stays available after such a failure.
    if (outcome == RewardedOutcome::ShowFailed) return deliver(rewardedVideoShowFailed, scripted->message);
    showing_ = true;
    ++rewardedShown_;
    setRewardedAvailable(false);
    deliver(rewardedVideoOpened);
    // The outcome is captured now, but the reward is read from the settings when the timer fires.
    // ClosedEarly matches neither reward test, so only the close is delivered. With showMs 3000
    // and loadMs 500, the timer ends the show at 3000 and the refill is due at about 3500.
    after(settings_.showMs, [this, outcome]() {
        const AdvertReward reward{settings_.placement, settings_.rewardName, settings_.rewardAmount};
        // Cleared before the events go out, so a listener may ask for the next advert at once.
        showing_ = false;
        // The reward and the close are separate events, each delivered on its own.
        if (outcome == RewardedOutcome::RewardThenClose) deliver(rewardedVideoRewarded, reward);
        deliver(rewardedVideoClosed);
        if (outcome == RewardedOutcome::CloseThenReward) deliver(rewardedVideoRewarded, reward);
        scheduleRewardedFill();
    });
}

}  // namespace qm
