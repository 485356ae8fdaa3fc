#include "economy/LevelSkip.h"

#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "core/subsystems/CatalogueServices.h"
#include "economy/Economy.h"
#include "economy/SpendCore.h"
#include "economy/SpendPanels.h"
#include "economy/StorePage.h"
#include "economy/Wallet.h"
#include "level_runtime/Art.h"

namespace qm {

void LevelSkip::answer(bool granted) {
    EconomyServices::Granted call = funSuccesslevel;
    if (call) call(granted);
}

void LevelSkip::deductSkiplevelkeys(int, EconomyServices::Granted answer) {
    RootFields& f = e_.fields();
    SpendPanels& panels = e_.panels();
    // Frame 2 sends the container back to frame 1, where every offer starts with a fresh panel.
    panels.containerFrame(SpendKind::LevelSkip, 2);
    panels.containerFrame(SpendKind::LevelSkip, 1);
    panels.show(SpendKind::LevelSkip);
    funSuccesslevel = std::move(answer);
    f.selectedState = SpendCore::kLevelSkipOffer;
    auto clip = panels.panel(SpendKind::LevelSkip);
    if (f.NewTotalSkipCount >= f.REQUIRED_SKIP_LEVEL_COINS) {
        if (!f.videoseen) {
            art::frame(clip, 1);
            panels.languageTexts(SpendKind::LevelSkip, {"txt1"});
            f.isLevelEnoughCoinAvaiable = true;
        } else {
            f.videoseen = false;
            panels.hide(SpendKind::LevelSkip);
        }
    } else {
        art::frame(clip, 2);
        panels.languageTexts(SpendKind::LevelSkip, {"txt1", "txt2", "txt3"});
        f.isLevelEnoughCoinAvaiable = false;
    }
    panels.arm(SpendKind::LevelSkip, "mcSkiplevelAction",
               [this](const std::string& pressed) { mcSkiplevelAction(pressed); });
}

void LevelSkip::updatelevelPanel() {
    deductSkiplevelkeys(e_.fields().ssst, funSuccesslevel);
}

void LevelSkip::mcSkiplevelAction(const std::string& pressed) {
    RootFields& f = e_.fields();
    if (pressed == "btnConfirm") {
        e_.host().ClickSound();
        if (f.isLevelEnoughCoinAvaiable && f.NewTotalSkipCount >= f.REQUIRED_SKIP_LEVEL_COINS) {
            e_.host().catalogue().setLevelComplete(true);
            f.levelSkipCount += 1;
            e_.host().store(f.levelComplete);
            e_.host().store(f.levelSkipCount);
            e_.host().MainStorage();
            LeveldeductCoins();
        } else if (f.isLevelEnoughCoinAvaiable) {
            // Spent elsewhere since the offer: the offer shows what the balance is now.
            updatelevelPanel();
        } else {
            // The panel stays shown under the store page: the resume treats it as code 4.
            f.LevelID = SpendCore::kLevelSkipStore;
            e_.store().earnCoins(SpendCore::kLevelSkipStore);
            e_.store().visibleskippanell();
        }
    } else if (pressed == "btnClose") {
        e_.host().ClickSound();
        e_.panels().hide(SpendKind::LevelSkip);
        answer(false);
    }
}

void LevelSkip::LeveldeductCoins() {
    RootFields& f = e_.fields();
    f.videoseen = false;
    if (!e_.wallet().take(Currency::Skips, f.REQUIRED_SKIP_LEVEL_COINS)) return;
    e_.host().MainStorage();
    e_.panels().hide(SpendKind::LevelSkip);
    answer(true);
    // The answer has taken the level to its congratulation, whose counters show the skips left.
    e_.wallet().updateCoins();
}

}  // namespace qm
