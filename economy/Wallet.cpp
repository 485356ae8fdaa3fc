#include "economy/Wallet.h"

#include <cmath>

#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "economy/PanelArt.h"
#include "level_runtime/HostedLevel.h"
#include "core/subsystems/OnlineServices.h"

namespace qm {

namespace {

constexpr int kPopUpsFromFrame = 9;  // start-up has passed "Maintitle"

}  // namespace

double& Wallet::field(Currency currency) const {
    RootFields& f = host_.fields();
    switch (currency) {
    case Currency::Hints: return f.NewTotalHintCount;
    case Currency::Skips: return f.NewTotalSkipCount;
    case Currency::Videos: return f.TotalGemCount;
    case Currency::Keys: break;
    }
    return f.NewTotalKeyCount;
}

const char* Wallet::key(Currency currency) {
    switch (currency) {
    case Currency::Hints: return "NewTotalHintCount";
    case Currency::Skips: return "NewTotalSkipCount";
    case Currency::Videos: return "TotalGemCount";
    case Currency::Keys: break;
    }
    return "NewTotalKeyCount";
}

double Wallet::balance(Currency currency) const { return field(currency); }

bool Wallet::grant(Currency currency, double n) {
    if (!std::isfinite(n) || !std::isfinite(field(currency) + n)) return false;
    field(currency) += n;
    host_.storeKey(key(currency));
    if (host_.levelAttached() && resume_) resume_();
    updateCoins();
    host_.online().CheckNetBeforeSave();
    host_.MainStorage();
    return true;
}

bool Wallet::add(Currency currency, double n) {
    const double after = field(currency) + n;
    if (!std::isfinite(n) || !std::isfinite(after) || after < 0) return false;
    field(currency) = after;
    host_.storeKey(key(currency));
    updateCoins();
    return true;
}

bool Wallet::take(Currency currency, double price) {
    double& balance = field(currency);
    // Tested again here, at the moment of the charge: whatever the offer saw, a charge the
    // balance cannot cover takes nothing.
    if (!std::isfinite(price) || price <= 0 || !(balance >= price)) return false;
    balance -= price;
    host_.storeKey(key(currency));
    return true;
}

void Wallet::funDetCoinHInt1(double n) {
    RootFields& f = host_.fields();
    const double after = f.TotalGemCount - n;
    if (!std::isfinite(n) || !std::isfinite(after) || after < 0) return;
    f.TotalGemCount = after;
    host_.storeKey("TotalGemCount");
    host_.MainStorage();
    updateCoins();
}

void Wallet::showOnHud(HostedLevel& level) const {
    const RootFields& f = host_.fields();
    auto hud = level.hud();
    panel::text(panel::at(hud, "store1"), panel::number(f.TotalGemCount));
    panel::text(panel::at(hud, "vcount"), panel::number(f.TotalGemCount));
    panel::text(panel::at(hud, "hcount"), panel::number(f.NewTotalHintCount));
    panel::text(panel::at(hud, "scount"), panel::number(f.NewTotalSkipCount));
    level.updateCoins();
}

void Wallet::updateCoins() {
    RootFields& f = host_.fields();
    const std::string hints = panel::number(f.NewTotalHintCount);
    const std::string skips = panel::number(f.NewTotalSkipCount);
    const std::string videos = panel::number(f.TotalGemCount);
    const std::string keys = panel::number(f.NewTotalKeyCount);
    // The menus' four counters: the level page's and the title's, which only their screens
    // place.
    auto menuCounters = [&] {
        panel::text(host_.instance("coins_mc.txtCoins"), hints);
        panel::text(host_.instance("coins_mc1.txtCoins"), skips);
        panel::text(host_.instance("coins_mc2.txtCoins"), videos);
        panel::text(host_.instance("coins_mc3.txtCoins"), keys);
    };
    menuCounters();
    if (host_.rootFrame() >= kPopUpsFromFrame) {
        auto page = host_.instance("Emc1.mcEarnCoins.mcEarnCoins");
        if (panel::shown(host_.instance("Emc1.mcEarnCoins")) && panel::shown(page)) {
            panel::text(panel::at(page, "TtxtCoins1"), hints);
            panel::text(panel::at(page, "TtxtCoins2"), skips);
            panel::text(panel::at(page, "TtxtCoins3"), videos);
            panel::text(panel::at(page, "TtxtCoins4"), keys);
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
            auto cong = level->congPanel();
            panel::text(panel::at(cong, "starText"), hints);
            panel::text(panel::at(cong, "starTextgem"), videos);
            panel::text(panel::at(cong, "starTextskip"), skips);
            panel::text(panel::at(cong, "starTextkey"), keys);
        }
    }
    for (const char* k : {"tcoin", "TotalHintCount", "NewTotalHintCount", "TotalGemCount", "NewTotalSkipCount",
                          "NewTotalKeyCount"})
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
    f.NewTotalHintCount += f.TotalHintCount / 5;
    f.TotalHintCount = 0;
    for (const char* k : {"panelvis", "NewTotalHintCount", "TotalHintCount", "TotalGemCount"}) host_.storeKey(k);
    host_.MainStorage();
    updateCoins();
    host_.online().CheckNetBeforeSave();
}

}  // namespace qm
