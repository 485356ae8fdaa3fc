#pragma once
// Adverts on this machine. After initialise() with a key, an interstitial loads in
// `loadMs` and a rewarded video becomes available in the same time; a shown advert stays
// "on screen" for `showMs` (a loop timer), then closes, and a rewarded video grants its
// reward. A rewarded video is made available again `loadMs` after it closes. Without a key
// nothing initialises: loads fail with "not initialised".
//
// Tests decide outcomes: the next interstitial load or show fails, the next rewarded video
// fails to show, closes early or rewards after closing, and the inventory of rewarded
// videos runs dry.
#include <string>

#include "platform/services/Adverts.h"
#include "platform/services/OutcomeScript.h"

namespace qm {

struct LocalAdvertSettings {
    double loadMs = 0;
    double showMs = 3000;
    std::string placement = "DefaultRewardedVideo";
    std::string rewardName = "Reward";
    int rewardAmount = 1;
};

enum class RewardedOutcome { RewardThenClose, CloseThenReward, ClosedEarly, ShowFailed };

class LocalAdverts final : public Adverts {
public:
    LocalAdverts(EventLoop& loop, LocalAdvertSettings settings = {});

    bool isSupported() const override { return true; }
    void initialise(const std::string& appKey, AdvertUnits units) override;
    void validateIntegration() override { ++integrationChecks_; }

    void loadInterstitial() override;
    bool isInterstitialReady() const override { return interstitialReady_; }
    void showInterstitial() override;

    bool isRewardedVideoAvailable() const override { return rewardedAvailable_; }
    void showRewardedVideo() override;

    // Test controls.
    void failNextInterstitialLoad(std::string message = "no fill");
    void failNextInterstitialShow(std::string message = "scripted failure");
    void scriptNextRewarded(RewardedOutcome outcome, std::string message = "scripted failure");
    // Without inventory no rewarded video becomes available; with it one does after loadMs.
    void setRewardedInventory(bool available);
    bool isShowing() const { return showing_; }
    int interstitialsShown() const { return interstitialsShown_; }
    int rewardedVideosShown() const { return rewardedShown_; }
    int integrationChecks() const { return integrationChecks_; }

private:
    enum class Step { InterstitialLoad, InterstitialShow, Rewarded };
    void scheduleRewardedFill();
    void setRewardedAvailable(bool available);

    LocalAdvertSettings settings_;
    bool initialised_ = false;
    AdvertUnits units_{false, false};
    bool interstitialLoading_ = false;
    bool interstitialReady_ = false;
    bool rewardedAvailable_ = false;
    bool rewardedFilling_ = false;
    bool rewardedInventory_ = true;
    bool showing_ = false;
    int interstitialsShown_ = 0;
    int rewardedShown_ = 0;
    int integrationChecks_ = 0;
    OutcomeScript<Step, RewardedOutcome> script_;
};

}  // namespace qm
