#pragma once
// The advert mediation service: full-screen interstitials and rewarded videos. Loads,
// shows and their ends are answered by the events below, posted to the loop or sent by a
// loop timer while the advert is on screen.
#include <string>

#include "platform/services/ServiceBase.h"

namespace qm {

struct AdvertUnits {
    bool rewardedVideo = true;
    bool interstitial = true;
};

struct AdvertReward {
    std::string placement;
    std::string rewardName;
    int amount = 0;
};

class Adverts : public ServiceBase {
public:
    virtual ~Adverts() = default;

    virtual bool isSupported() const = 0;
    // The application key is a setting; it is never printed or kept beyond the call.
    virtual void initialise(const std::string& appKey, AdvertUnits units) = 0;
    virtual void validateIntegration() = 0;  // a diagnostic with no effect on play

    virtual void loadInterstitial() = 0;  // interstitialReady or interstitialLoadFailed
    virtual bool isInterstitialReady() const = 0;
    // interstitialOpened and interstitialShowSucceeded, later interstitialClosed; or
    // interstitialShowFailed.
    virtual void showInterstitial() = 0;

    virtual bool isRewardedVideoAvailable() const = 0;
    // rewardedVideoOpened, later rewardedVideoRewarded and rewardedVideoClosed (either
    // order, as the service sends them; no reward when closed early); or
    // rewardedVideoShowFailed.
    virtual void showRewardedVideo() = 0;

    ServiceEvent<> interstitialReady;
    ServiceEvent<std::string> interstitialLoadFailed;
    ServiceEvent<> interstitialOpened;
    ServiceEvent<> interstitialClosed;
    ServiceEvent<> interstitialShowSucceeded;
    ServiceEvent<std::string> interstitialShowFailed;
    ServiceEvent<> interstitialClicked;

    ServiceEvent<> rewardedVideoOpened;
    ServiceEvent<> rewardedVideoClosed;
    ServiceEvent<bool> rewardedVideoAvailabilityChanged;
    ServiceEvent<AdvertReward> rewardedVideoRewarded;
    ServiceEvent<std::string> rewardedVideoShowFailed;
    ServiceEvent<> rewardedVideoClicked;

protected:
    using ServiceBase::ServiceBase;
};

// No advert service on this device. Nothing loads, nothing is ever ready or available,
// and no event is sent: a device without the service answers nothing, and a load-failed
// event here would send the game down its "advert over" path without any advert.
class OfflineAdverts final : public Adverts {
public:
    explicit OfflineAdverts(EventLoop& loop) : Adverts(loop) {}
    bool isSupported() const override { return false; }
    void initialise(const std::string&, AdvertUnits) override {}
    void validateIntegration() override {}
    void loadInterstitial() override {}
    bool isInterstitialReady() const override { return false; }
    void showInterstitial() override {}
    bool isRewardedVideoAvailable() const override { return false; }
    void showRewardedVideo() override {}
};

}  // namespace qm
