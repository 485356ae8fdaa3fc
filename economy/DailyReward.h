#pragma once
// The daily reward: once in every window of 24 hours of the server's clock the title offers a
// panel with three free claims (a hint, a skip, a key). The start-up check asks the server's
// time once per run and starts a new window when more than 86,400 s have passed since the
// stamp; every opening of the panel (a claim's refresh too) renews the stamp.
//
// An answer counts only when it is a finite number of seconds not earlier than the stamp: a
// server whose clock went back, an empty or malformed answer change nothing, as a failed
// request does. One request at a time: a newer one drops the answer of the older.
#include <memory>
#include <string>

namespace qm {

class DisplayObject;
class Economy;
class ServerTime;

class DailyReward {
public:
    static constexpr double kWindowSeconds = 86400;
    static constexpr double kRefreshDelayMs = 500;

    DailyReward(Economy& economy, std::unique_ptr<ServerTime> clock);
    ~DailyReward();

    // The start-up check ("preloader", once per run).
    void gettime();
    // Opens the panel, or refreshes it while it is open.
    void DailyRewardFun();
    // A press on claim button 1 (hint), 2 (skip) or 3 (key).
    void claimfunn(int button);
    void dailyrewardclose();

    // Whether an answer of the server may be taken against the stamp.
    static bool acceptable(double seconds, double stamp);

private:
    std::shared_ptr<DisplayObject> panel() const;
    void htmlLoaded(double seconds);
    void resetvalues();
    void gettime1();
    void htmlLoaded1(double seconds);
    void animendpopuphint();
    void showBalances();
    void fillPromotionSlots();

    Economy& e_;
    std::unique_ptr<ServerTime> clock_;
};

}  // namespace qm
