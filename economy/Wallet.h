#pragma once
// The player's purse: hints, skips, videos and keys (reals, as the legacy conversion can
// leave a fraction), the legacy coin balances, and the one sequence every change of a balance
// follows: the field, the save record under the field's name, every balance display on screen
// (updateCoins), the record written.
//
// Grants refuse an amount that is not a finite number, and nothing here ever takes a balance
// below 0: a NaN that got into a balance would make every later price test false and every
// counter show "NaN" for good.
#include <functional>
#include <string>

#include "core/subsystems/EconomyServices.h"

namespace qm {

class DisplayObject;
class HostedLevel;

class RootHost;

class Wallet {
public:
    // resume: the waiting spend's resume (checkYouHaveEnoughCoins), run by the grants while a
    // level is attached. panelCounters: the counters of the reward panels that show (the free
    // wheel, the star track), refreshed by updateCoins.
    Wallet(RootHost& host, std::function<void()> resume, std::function<void()> panelCounters = {})
        : host_(host), resume_(std::move(resume)), panelCounters_(std::move(panelCounters)) {}

    // The grant sequence: balance += n, record; with a level attached the resume; updateCoins;
    // the cloud copy; the record written. False for a refused amount.
    bool grant(Currency currency, double n);
    // The plain sequence: balance += n, record, updateCoins (which writes). False when refused
    // (not finite, or a result below 0).
    bool add(Currency currency, double n);
    // Takes price from a balance when it covers it, at the moment of the charge; the record
    // gets the new value (written by the caller's next write). False and nothing taken when
    // the balance is short or the price is not a positive finite number.
    bool take(Currency currency, double price);

    double balance(Currency currency) const;
    static const char* key(Currency currency);

    // Every balance display on screen, then the purse into the record, and the record written.
    void updateCoins();
    // The attached level's heads-up counters (hints, skips, videos twice) and its own
    // legacy counters, after a spend or grant changed them.
    void showOnHud(HostedLevel& level) const;
    // The wallet's counters, drawn only here: the menus' four (where the screen shown places
    // them), a heads-up display's (hints, skips, videos twice) and a congratulation panel's
    // four. Drawing saves nothing.
    void showMenuCounters() const;
    void showHudCounters(DisplayObject& hud) const;
    void showCongCounters(const std::shared_ptr<DisplayObject>& panel) const;
    // The one-time conversion of legacy coins (5 coins make a hint), at start-up.
    void hintchange();
    // videos -= n without resume or cloud copy.
    void funDetCoinHInt1(double n);

private:
    double& field(Currency currency) const;

    RootHost& host_;
    std::function<void()> resume_;
    std::function<void()> panelCounters_;
};

}  // namespace qm
