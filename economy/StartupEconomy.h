#pragma once
// The economy as far as start-up needs it: the daily reward's day stamp, the one-time
// conversion of a legacy coin balance, the server time that opens a new daily-reward
// window, the player-type offer, the store page built hidden, the locked-level panel's close
// button, and the wallet refresh that copies the balances into the save record; for the
// title: the store page opened on a section and closed again, the star track and the free
// spin wheel's panel opened and closed, the wheel's draws, the daily-reward panel marked
// shown, and the help prices. The store page's contents, the spends, the spin itself and the
// reward claims belong to the economy's own screens.
#include <functional>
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
    void piggyfun() override;
    void spinvisiblefree(const std::shared_ptr<DisplayObject>& icon,
                         const std::shared_ptr<DisplayObject>& panel) override;
    std::function<double()> createRandomNumberGeneratorfreeh() override;
    std::function<double()> createRandomNumberGeneratorfreem() override;
    void DailyRewardFun() override;
    void initValue() override;
    void LanSet() override;
    void earnCoins(int code) override;
    void showCoinsPanel(bool shown) override;

    // The star track's panel and the symbol it is made from.
    static constexpr const char* kStarTrackSymbol = "StarTrack";
    const std::shared_ptr<DisplayObject>& piggy() const { return piggy_; }

    // The player-type pop-up's choice: 1 for p1 (expert), anything else beginner.
    void Selecttypefun(int stt);

    // The store page built by calEarnPage: the holder in Emc1 and the page in it.
    const std::shared_ptr<DisplayObject>& mcEarnCoins() const { return page_; }

private:
    RootHost& host_;
    std::shared_ptr<DisplayObject> holder_;
    std::shared_ptr<DisplayObject> page_;
    std::shared_ptr<DisplayObject> piggy_;
    // The server's time (seconds) of the last answer; the daily reward's window starts there.
    double serverSeconds_ = -1;
};

}  // namespace qm
