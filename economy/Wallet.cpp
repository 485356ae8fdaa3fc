/*
 * Changes and shows the four balances, which live in the host's RootFields and not here. One
 * switch maps a currency to its field, another to its name in the record, and grants, additions
 * and charges use both. updateCoins then redraws the counters of the screen showing and writes the
 * record. A charge through take stops before that step, so its caller has to redraw and write.
 */
#include "economy/Wallet.h"

#include <cmath>

#include "core/RootFrames.h"
#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "core/subsystems/OnlineServices.h"
#include "level_runtime/Art.h"
#include "level_runtime/HostedLevel.h"

namespace qm {

namespace {

constexpr int kPopUpsFromFrame = root_frame::Maintitle;  // start-up has passed "Maintitle"

}  // namespace

// Returns a reference into RootFields, so assigning through it changes the balance itself. This
// switch and the one in key() have to stay paired, or storeKey would be given the name of another
// balance.
double& Wallet::field(Currency currency) const {
    RootFields& f = host_.fields();
    switch (currency) {
        case Currency::Hints:
            return f.NewTotalHintCount;
        case Currency::Skips:
            return f.NewTotalSkipCount;
        case Currency::Videos:
            return f.TotalGemCount;
        case Currency::Keys:
            break;
    }
    return f.NewTotalKeyCount;
}

const char* Wallet::key(Currency currency) {
    switch (currency) {
        case Currency::Hints:
            return "NewTotalHintCount";
        case Currency::Skips:
            return "NewTotalSkipCount";
        case Currency::Videos:
            return "TotalGemCount";
        case Currency::Keys:
            break;
    }
    return "NewTotalKeyCount";
}

double Wallet::balance(Currency currency) const {
    return field(currency);
}

bool Wallet::grant(Currency currency, double n) {
    // The sum is tested as well as n, before anything changes: 1e308 and 1e308 are both finite,
    // yet add up to infinity.
    if (!std::isfinite(n) || !std::isfinite(field(currency) + n)) return false;
    field(currency) += n;
    host_.storeKey(key(currency));
    // The resume runs with the new balance in place and before updateCoins, so the counters show
    // what is left after anything it spends.
    if (host_.levelAttached() && resume_) resume_();
    updateCoins();
    host_.online().CheckNetBeforeSave();
    host_.MainStorage();
    return true;
}

// n may be negative as far as the balance reaches: from 3, adding -3 leaves 0, while -5 would give
// -2 and is refused with the balance untouched.
bool Wallet::add(Currency currency, double n) {
    const double after = field(currency) + n;
    if (!std::isfinite(n) || !std::isfinite(after) || after < 0) return false;
    field(currency) = after;
    host_.storeKey(key(currency));
    updateCoins();
    return true;
}

// From a balance of 5, a price of 5 leaves 0 and a price of 6 returns false. The negated
// comparison also refuses when the balance is NaN.
bool Wallet::take(Currency currency, double price) {
    double& balance = field(currency);
    // Tested again here, at the moment of the charge: whatever the offer saw, a charge the
    // balance cannot cover takes nothing.
    if (!std::isfinite(price) || price <= 0 || !(balance >= price)) return false;
    balance -= price;
    host_.storeKey(key(currency));
    return true;
}

// An amount the videos cannot cover is dropped silently, as nothing is returned to the caller.
void Wallet::funDetCoinHInt1(double n) {
    RootFields& f = host_.fields();
    const double after = f.TotalGemCount - n;
    if (!std::isfinite(n) || !std::isfinite(after) || after < 0) return;
    f.TotalGemCount = after;
    host_.store(f.TotalGemCount);
    host_.MainStorage();
    updateCoins();
}

void Wallet::showOnHud(HostedLevel& level) const {
    if (auto hud = level.hud()) showHudCounters(*hud);
    level.updateCoins();
}

void Wallet::showHudCounters(DisplayObject& hud) const {
    const RootFields& f = host_.fields();
    art::counterText(hud.find("store1"), art::number(f.TotalGemCount));
    art::counterText(hud.find("vcount"), art::number(f.TotalGemCount));
    art::counterText(hud.find("hcount"), art::number(f.NewTotalHintCount));
    art::counterText(hud.find("scount"), art::number(f.NewTotalSkipCount));
}

void Wallet::showMenuCounters() const {
    const RootFields& f = host_.fields();
    art::counterText(host_.instance("coins_mc.txtCoins"), art::number(f.NewTotalHintCount));
    art::counterText(host_.instance("coins_mc1.txtCoins"), art::number(f.NewTotalSkipCount));
    art::counterText(host_.instance("coins_mc2.txtCoins"), art::number(f.TotalGemCount));
    art::counterText(host_.instance("coins_mc3.txtCoins"), art::number(f.NewTotalKeyCount));
}

void Wallet::showCongCounters(const std::shared_ptr<DisplayObject>& panel) const {
    const RootFields& f = host_.fields();
    art::counterText(art::at(panel, "starText"), art::number(f.NewTotalHintCount));
    art::counterText(art::at(panel, "starTextgem"), art::number(f.TotalGemCount));
    art::counterText(art::at(panel, "starTextskip"), art::number(f.NewTotalSkipCount));
    art::counterText(art::at(panel, "starTextkey"), art::number(f.NewTotalKeyCount));
}

void Wallet::updateCoins() {
    RootFields& f = host_.fields();
    const std::string hints = art::number(f.NewTotalHintCount);
    const std::string skips = art::number(f.NewTotalSkipCount);
    const std::string videos = art::number(f.TotalGemCount);
    const std::string keys = art::number(f.NewTotalKeyCount);
    showMenuCounters();
    // On earlier frames the store page and panelCounters_ are left alone, while the menu counters
    // and the record are still brought up to date.
    if (host_.rootFrame() >= kPopUpsFromFrame) {
        auto page = host_.instance("Emc1.mcEarnCoins.mcEarnCoins");
        if (art::shown(host_.instance("Emc1.mcEarnCoins")) && art::shown(page)) {
            art::counterText(art::at(page, "TtxtCoins1"), hints);
            art::counterText(art::at(page, "TtxtCoins2"), skips);
            art::counterText(art::at(page, "TtxtCoins3"), videos);
            art::counterText(art::at(page, "TtxtCoins4"), keys);
        }
        // The free wheel's and the star track's counters, while they show.
        if (panelCounters_) panelCounters_();
    }
    if (auto level = host_.hostedLevel()) {
        const std::string label = level->screenLabel();
        if (isPlayLabel(label)) {
            level->SupFun();
            showOnHud(*level);
        } else if (label == "cong") {
            showCongCounters(level->congPanel());
        }
    }
    // All six names are recorded whichever balance changed, so each call is a save as well as a
    // redraw.
    for (const char* k :
         {"tcoin", "TotalHintCount", "NewTotalHintCount", "TotalGemCount", "NewTotalSkipCount", "NewTotalKeyCount"})
        host_.storeKey(k);
    host_.MainStorage();
}

void Wallet::hintchange() {
    RootFields& f = host_.fields();
    if (!(f.TotalHintCount >= 5) || !std::isfinite(f.TotalHintCount)) return;
    // Five legacy coins make a hint. The converted hints are added to what the player holds,
    // and the videos stay as they are: replacing the hints and dividing the videos would take
    // from the player what they had earned since.
    f.panelvis = 1;
    // With 12 legacy coins and 3 hints this gives 3 + 12 / 5 = 5.4. Setting the coins to 0
    // afterwards keeps a second call from converting them again.
    f.NewTotalHintCount += f.TotalHintCount / 5;
    f.TotalHintCount = 0;
    host_.store(f.panelvis);
    host_.store(f.NewTotalHintCount);
    host_.store(f.TotalHintCount);
    host_.store(f.TotalGemCount);
    host_.MainStorage();
    updateCoins();
    host_.online().CheckNetBeforeSave();
}

}  // namespace qm
