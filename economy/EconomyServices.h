#pragma once
// What the core asks of the economy: the daily reward's bookkeeping, the one-time legacy
// coin conversion, the server time, the player-type offer, the store page and the locked-level
// panel, and the refresh of every balance display.
namespace qm {

class EconomyServices {
public:
    virtual ~EconomyServices() = default;

    virtual void DailyRewardCheck() = 0;
    virtual void hintchange() = 0;
    virtual void gettime() = 0;
    virtual void playerfun() = 0;
    virtual void claimPanel() = 0;
    virtual void claimPanel1() = 0;
    virtual void calEarnPage() = 0;
    virtual void closepanel() = 0;
    // Refreshes the balance displays that exist, copies the balances and tcoin into the save
    // record and writes it.
    virtual void updateCoins() = 0;
};

}  // namespace qm
