#pragma once
// The economy as far as start-up needs it: the daily reward's day stamp, the one-time
// conversion of a legacy coin balance, the server time that opens a new daily-reward
// window, the player-type offer, the store page built hidden, the locked-level panel's close
// button, and the wallet refresh that copies the balances into the save record. The store
// page's sections, the spends and the reward panels belong to the economy's own screens.
#include <memory>

#include "economy/EconomyServices.h"

namespace qm {

class DisplayObject;
class RootHost;

class StartupEconomy final : public EconomyServices {
public:
    explicit StartupEconomy(RootHost& host) : host_(host) {}

    void DailyRewardCheck() override;
    void hintchange() override;
    void gettime() override;
    void playerfun() override;
    void claimPanel() override;
    void claimPanel1() override {}
    void calEarnPage() override;
    void closepanel() override;
    void updateCoins() override;

    // The player-type pop-up's choice: 1 for p1 (expert), anything else beginner.
    void Selecttypefun(int stt);

    // The store page built by calEarnPage: the holder in Emc1 and the page in it.
    const std::shared_ptr<DisplayObject>& mcEarnCoins() const { return page_; }

private:
    RootHost& host_;
    std::shared_ptr<DisplayObject> holder_;
    std::shared_ptr<DisplayObject> page_;
};

}  // namespace qm
