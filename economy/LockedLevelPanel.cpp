#include "economy/LockedLevelPanel.h"

#include <string>

#include "core/subsystems/CatalogueServices.h"
#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "economy/Economy.h"
#include "economy/PanelArt.h"
#include "economy/StorePage.h"
#include "economy/Wallet.h"
#include "core/subsystems/OnlineServices.h"

namespace qm {

namespace {

constexpr int kLevelPageFrame = 18;  // the root's "selectionLevel"

std::shared_ptr<DisplayObject> lockedPanel(RootHost& host) { return host.instance("cantUse_Panel"); }

void addOnce(Value& list, int level) {
    if (!list.isArray()) list = Value::array();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list.at(i).asInt() == level) return;
    list.push(Value(level));
}

}  // namespace

bool LockedLevelPanel::shown() const { return panel::shown(lockedPanel(e_.host())); }

void LockedLevelPanel::cantUsefun() {
    auto p = lockedPanel(e_.host());
    if (!p) return;
    const RootFields& f = e_.fields();
    const std::string price = std::to_string(f.REQUIRED_OPEN_LEVEL_KEYS);
    panel::onPress(panel::at(p, "closeBtn"), "closepanel", [this] { closepanel(); });
    switch (panel::frameOf(p)) {
    case kNotReleasedFrame: panel::language(panel::at(p, "mc"), f.Language); break;
    case kOfferFrame:
        for (const char* name : {"txt1", "txt2", "mc"}) panel::language(panel::at(p, name), f.Language);
        panel::text(panel::at(p, "txt1.ktxt"), price);
        panel::onPress(panel::at(p, "cbtn"), "openfunn", [this] { openfunn(); });
        break;
    case kShortFrame:
        for (const char* name : {"mc", "txt1", "txt2", "txt3", "txt4", "txt5", "txt7"})
            panel::language(panel::at(p, name), f.Language);
        panel::text(panel::at(p, "txt5.ktxt"), price);
        panel::spinner(panel::at(p, "pros1"), false);
        panel::visible(panel::at(p, "pros1"), true);
        // One key per advert: the reward multiplier of the store's offers is not the game's.
        panel::frame(panel::at(p, "Vcash"), 1);
        panel::frame(panel::at(p, "xreward"), 1);
        panel::onPress(panel::at(p, "wad"), "wadfub", [this] { wadfub(); });
        panel::onPress(panel::at(p, "rbtn"), "refifub", [this] { refifub(); });
        break;
    default: break;
    }
}

void LockedLevelPanel::openfunn() {
    RootHost& host = e_.host();
    RootFields& f = host.fields();
    auto p = lockedPanel(host);
    const int level = f.ssst;
    if (level < 1 || level > 50) return;
    if (!e_.wallet().take(Currency::Keys, f.REQUIRED_OPEN_LEVEL_KEYS)) {
        panel::frame(p, kShortFrame);
        cantUsefun();
        return;
    }
    panel::visible(p, false);
    e_.wallet().updateCoins();
    host.online().CheckNetBeforeSave();
    host.MainStorage();
    addOnce(f.RarrWaitingRemove, level);
    addOnce(f.LevelOpenedArr, level);
    host.storeKey("RarrWaitingRemove");
    host.storeKey("LevelOpenedArr");
    CatalogueServices& catalogue = host.catalogue();
    if (host.rootFrame() == kLevelPageFrame) {
        f.st1 = level;
        catalogue.levelCheck_fun2();
        catalogue.LoadCheck2();
        return;
    }
    catalogue.MainMenu();
    catalogue.GameLoadfun();
}

void LockedLevelPanel::wadfub() {
    panel::spinner(panel::at(lockedPanel(e_.host()), "pros1"), true);
    e_.displayIncentivizedAd();
}

void LockedLevelPanel::refifub() {
    panel::visible(lockedPanel(e_.host()), false);
    e_.store().earnCoins(0);
    e_.store().visiblekeypanell();
}

void LockedLevelPanel::closepanel() {
    panel::visible(lockedPanel(e_.host()), false);
    e_.host().ClickSound();
}

void LockedLevelPanel::advertReward() {
    RootHost& host = e_.host();
    RootFields& f = host.fields();
    f.NewTotalKeyCount += 1;
    host.storeKey("NewTotalKeyCount");
    host.MainStorage();
    e_.wallet().updateCoins();
    if (panel::frameOf(lockedPanel(host)) == kNotReleasedFrame) return;
    openfunn();
}

}  // namespace qm
