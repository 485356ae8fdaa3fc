/*
 * Lets the player open a locked level with keys. cantUsefun wires the buttons of the frame the
 * panel stands on, and openfunn takes the keys, records the level and starts it. When keys are
 * short, openfunn moves to the short frame and calls cantUsefun again, whose buttons lead to an
 * advert or the store. advertReward adds the key and goes back through openfunn.
 */
#include "economy/LockedLevelPanel.h"

#include <string>

#include "core/RootFrames.h"
#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "core/subsystems/CatalogueServices.h"
#include "core/subsystems/OnlineServices.h"
#include "economy/Economy.h"
#include "economy/StorePage.h"
#include "economy/Wallet.h"
#include "level_runtime/Art.h"

namespace qm {

namespace {

std::shared_ptr<DisplayObject> lockedPanel(RootHost& host) {
    return host.instance("cantUse_Panel");
}

void addOnce(Value& list, int level) {
    // A value that is not an array yet is replaced by an empty one, so the first opened level can
    // be added.
    if (!list.isArray()) list = Value::array();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list.at(i).asInt() == level) return;
    list.push(Value(level));
}

}  // namespace

bool LockedLevelPanel::shown() const {
    return art::shown(lockedPanel(e_.host()));
}

void LockedLevelPanel::cantUsefun() {
    auto p = lockedPanel(e_.host());
    if (!p) return;
    const RootFields& f = e_.fields();
    const std::string price = std::to_string(f.REQUIRED_OPEN_LEVEL_KEYS);
    // Wired ahead of the switch, so the panel can be closed on whichever frame it stands.
    art::onPress(art::at(p, "closeBtn"), "closepanel", [this] { closepanel(); });
    switch (art::currentFrame(p)) {
        case kNotReleasedFrame:
            art::label(art::at(p, "mc"), f.Language);
            break;
        case kOfferFrame:
            for (const char* name : {"txt1", "txt2", "mc"}) art::label(art::at(p, name), f.Language);
            art::counterText(art::at(p, "txt1.ktxt"), price);
            art::onPress(art::at(p, "cbtn"), "openfunn", [this] { openfunn(); });
            break;
        case kShortFrame:
            for (const char* name : {"mc", "txt1", "txt2", "txt3", "txt4", "txt5", "txt7"})
                art::label(art::at(p, name), f.Language);
            art::counterText(art::at(p, "txt5.ktxt"), price);
            // Also stops the spinner wadfub started, when an advert's key was not enough and
            // openfunn comes back here.
            art::spinner(art::at(p, "pros1"), false);
            art::visible(art::at(p, "pros1"), true);
            // One key per advert: the reward multiplier of the store's offers is not the game's.
            art::frame(art::at(p, "Vcash"), 1);
            art::frame(art::at(p, "xreward"), 1);
            art::onPress(art::at(p, "wad"), "wadfub", [this] { wadfub(); });
            art::onPress(art::at(p, "rbtn"), "refifub", [this] { refifub(); });
            break;
        default:
            break;
    }
}

void LockedLevelPanel::openfunn() {
    RootHost& host = e_.host();
    RootFields& f = host.fields();
    auto p = lockedPanel(host);
    const int level = f.ssst;
    // Checked before the charge, so a level outside 1 to 50 costs no keys.
    if (level < 1 || level > 50) return;
    if (!e_.wallet().take(Currency::Keys, f.REQUIRED_OPEN_LEVEL_KEYS)) {
        // The frame must change first, because cantUsefun wires whatever frame is current.
        art::frame(p, kShortFrame);
        cantUsefun();
        return;
    }
    art::visible(p, false);
    e_.wallet().updateCoins();
    host.online().CheckNetBeforeSave();
    host.MainStorage();
    addOnce(f.RarrWaitingRemove, level);
    addOnce(f.LevelOpenedArr, level);
    host.store(f.RarrWaitingRemove);
    host.store(f.LevelOpenedArr);
    CatalogueServices& catalogue = host.catalogue();
    // On the level selection the level is started from there; from any other root frame the way
    // goes through MainMenu and GameLoadfun.
    if (host.rootFrame() == root_frame::SelectionLevel) {
        catalogue.setSt1(level);
        catalogue.levelCheck_fun2();
        catalogue.LoadCheck2();
        return;
    }
    catalogue.MainMenu();
    catalogue.GameLoadfun();
}

void LockedLevelPanel::wadfub() {
    art::spinner(art::at(lockedPanel(e_.host()), "pros1"), true);
    e_.displayIncentivizedAd();
}

void LockedLevelPanel::refifub() {
    // The panel is hidden before the store opens, so unlike the hint offer it does not wait
    // underneath.
    art::visible(lockedPanel(e_.host()), false);
    e_.store().earnCoins(0);
    e_.store().visiblekeypanell();
}

void LockedLevelPanel::closepanel() {
    art::visible(lockedPanel(e_.host()), false);
    e_.host().ClickSound();
}

void LockedLevelPanel::advertReward() {
    RootHost& host = e_.host();
    RootFields& f = host.fields();
    f.NewTotalKeyCount += 1;
    host.store(f.NewTotalKeyCount);
    host.MainStorage();
    e_.wallet().updateCoins();
    // The key is already added and stored here, so it is kept even though this frame opens
    // nothing.
    if (art::currentFrame(lockedPanel(host)) == kNotReleasedFrame) return;
    // At a price of 2, a player with 0 keys has 1 after the first advert and stays on the short
    // frame; the second makes 2 and the level opens.
    openfunn();
}

}  // namespace qm
