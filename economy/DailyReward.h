#pragma once
// The daily reward: once in every window of 24 hours of the server's clock the title offers a
// panel with three free claims (a hint, a skip, a key). The start-up check asks the server's
// time once per run and starts a new window when more than 86,400 s have passed since the
// stamp; every opening of the panel (a claim's refresh too) renews the stamp.
//
// An answer counts only when it is a time of this era (within kEraSeconds of the build's
// day) not earlier than the stamp: a server whose clock went back, one that answered in
// milliseconds or with 1e300, an empty or malformed answer change nothing, as a failed
// request does. A stamp outside the era (saved by an earlier version that took any answer)
// counts as no stamp, so the next true time opens a new window and stamps again; so does a
// stamp more than kStampSlackSeconds ahead of the answer (one wrong answer of this era): no
// answer once taken locks the reward for good, for longer than that slack. An answer a
// little earlier than the stamp is the server's clock going back, and changes nothing.
// One request at a time: a newer one drops the answer of the older.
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

    // About thirty years each side of the build's day: no server clock of this era answers
    // outside them.
    static constexpr double kEraSeconds = 30 * 365.25 * 86400;
    // The first and last second of the era: the build's day (seconds since 1970, UTC) less
    // and plus kEraSeconds.
    static double eraFirst();
    static double eraLast();
    static bool inEra(double seconds);
    // How far the server's clock may go back behind the stamp before the stamp, not the
    // clock, is taken to be wrong.
    static constexpr double kStampSlackSeconds = 30 * 86400.0;
    // Whether an answer of the server may be taken against the stamp.
    static bool acceptable(double seconds, double stamp);
    // The stamp a window is measured from when this answer came: 0 for one outside the era
    // or more than kStampSlackSeconds ahead of the answer.
    static double usableStamp(double stamp, double seconds);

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
