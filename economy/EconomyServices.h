#pragma once
// What the core asks of the economy: the daily reward's bookkeeping, the one-time legacy
// coin conversion, the server time, the player-type offer, the store page and the locked-level
// panel, and the refresh of every balance display.
#include <functional>
#include <memory>

namespace qm {

class DisplayObject;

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

    // ---- what the title opens and shows
    // The star track, made on first use.
    virtual void piggyfun() = 0;
    // The free spin wheel's icon goes into its title holder, shown while free spins are
    // left; a press on it opens the wheel's panel, whose close button closes it.
    virtual void spinvisiblefree(const std::shared_ptr<DisplayObject>& icon,
                                 const std::shared_ptr<DisplayObject>& panel) = 0;
    // The wheel's draws over originalArrayfreeh / originalArrayfreem: each call takes the
    // last angle of the working bag (shuffledArrayfreeh / ...m), refilled with the whole set
    // in a new random order when empty, so every angle comes once in each round of draws.
    virtual std::function<double()> createRandomNumberGeneratorfreeh() = 0;
    virtual std::function<double()> createRandomNumberGeneratorfreem() = 0;
    // The daily-reward panel, marked shown.
    virtual void DailyRewardFun() = 0;
    // The help prices for the player's progress (and the puzzle screen a level shows).
    virtual void initValue() = 0;
    // The store page's texts on the current language.
    virtual void LanSet() = 0;
    // The store page on the section gemsvalue selects (1 skips, 2 videos, 3 keys, else hints);
    // code is the spend waiting for the page (0: none), kept unless LevelID names one.
    virtual void earnCoins(int code) = 0;
    virtual void showCoinsPanel(bool shown) = 0;
};

}  // namespace qm
