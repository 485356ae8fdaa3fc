#pragma once
// The rewarded advert as the economy asks for it: shown through the platform's advert service
// when it has one; its events come later through the loop, never inside the call that shows
// it, and "rewarded" and "closed" may come in either order. The reward goes to the spend panel
// or the store page that asked (doWatchVideoAction), once per watched advert.
#include <string>

namespace qm {

class Adverts;
class Economy;

class RewardedAdverts {
public:
    explicit RewardedAdverts(Economy& economy) : e_(economy) {}
    ~RewardedAdverts();
    RewardedAdverts(const RewardedAdverts&) = delete;
    RewardedAdverts& operator=(const RewardedAdverts&) = delete;

    void displayIncentivizedAd();
    void onRewardedVideoAdOpened();
    void onRewardedVideoAdRewarded();
    void onRewardedVideoAdClosed();
    void onRewardedVideoAdShowFailed();
    void InitadspanelMc();
    // The no-video notice, over everything, its texts in the language.
    void showNoVideoNotice();

private:
    void listen(Adverts& adverts);
    void logOpenedPlaces();
    // The waiting spinners of the store page and of the spend panels' not-enough frames.
    void spinners(bool playing);

    Economy& e_;
    Adverts* listened_ = nullptr;
    // One payout per advert shown: a service that reports a reward twice pays once.
    bool payoutDue_ = false;
};

}  // namespace qm
