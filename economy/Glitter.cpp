/*
 * Offers glitter for one level and carries out the choice. gliteronofffun puts the level in
 * gliter_levelNUM, deductGliterCoins picks the panel frame from what that level already holds, and
 * GliterMCAction turns the pressed button into a charge, a free switch-on, a switch-off or a
 * close. Later steps read the level back from that field, so it must be set first. Two lists carry
 * the outcome: arrGlitercoindeducted holds the paid levels, arrGliterEnabled the ones switched on.
 */
#include "economy/Glitter.h"

#include "core/RootHost.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/RootFields.h"
#include "economy/Economy.h"
#include "economy/PaidOnce.h"
#include "economy/SpendPanels.h"
#include "economy/StorePage.h"
#include "economy/Wallet.h"
#include "level_runtime/Art.h"
#include "level_runtime/HostedLevel.h"

namespace qm {

namespace {
constexpr int kGlitterPrice = 5;
}  // namespace

void Glitter::gliteronofffun(int level) {
    e_.fields().gliter_levelNUM = level;
    deductGliterCoins();
}

void Glitter::deductGliterCoins() {
    RootFields& f = e_.fields();
    SpendPanels& panels = e_.panels();
    auto clip = panels.panel(SpendKind::Glitter);
    const int level = f.gliter_levelNUM;
    panels.show(SpendKind::Glitter);
    art::frame(clip, 1);
    // Glitter leaves nothing to resume after the store page.
    f.selectedState = RootFields::JUST_EARN_COINS;
    e_.host().analytics().logGliterGlowClicked("Gliter Button Clicked " + std::to_string(level));
    f.REQUIRED_GLITER_COINS = kGlitterPrice;
    // Tested before the paid list, because a charged level enters both lists. In the other order,
    // a level that is on would be offered switching on again instead of frame 4.
    if (paid::holdsLevel(f.arrGliterEnabled, level)) {
        art::frame(clip, 4);
        panels.languageTexts(SpendKind::Glitter, {"txt1"});
    } else if (paid::holdsLevel(f.arrGlitercoindeducted, level) || f.freeGlow == level) {
        // A paid level, or the one in freeGlow, gets the enough flag without a look at the
        // balance, since its confirm goes to gotoGliterON and not to a charge.
        art::frame(clip, 3);
        panels.languageTexts(SpendKind::Glitter, {"txt1"});
        f.isEnoughCoinAvaiable_Gliter = true;
    } else if (f.NewTotalHintCount >= f.REQUIRED_GLITER_COINS) {
        // At a price of 5, a balance of 5 still lands here, while 4 goes to the store.
        art::frame(clip, 1);
        panels.languageTexts(SpendKind::Glitter, {"txt1", "txt2"});
        art::visible(art::at(clip, "txt1"), true);
        f.isEnoughCoinAvaiable_Gliter = true;
    } else {
        panels.hide(SpendKind::Glitter);
        e_.store().earnCoins(0);
    }
    panels.arm(SpendKind::Glitter, "GliterMCAction", [this](const std::string& pressed) { GliterMCAction(pressed); });
}

void Glitter::GliterMCAction(const std::string& pressed) {
    RootFields& f = e_.fields();
    const int level = f.gliter_levelNUM;
    if (pressed == "btnConfirm") {
        e_.host().ClickSound();
        if (f.isEnoughCoinAvaiable_Gliter) {
            // Repeats the offer's own test, so a level already paid for is switched on without a
            // second charge.
            if (paid::holdsLevel(f.arrGlitercoindeducted, level) || f.freeGlow == level)
                gotoGliterON();
            else
                deductCoinsGliter();
        } else {
            e_.panels().hide(SpendKind::Glitter);
            e_.store().earnCoins(0);
        }
    } else if (pressed == "btnConfirm3") {
        gotoGliterOFF();
    } else if (pressed == "btnClose") {
        e_.host().ClickSound();
        e_.panels().hide(SpendKind::Glitter);
        e_.host().analytics().logGliterGlowNO("Gliter Pop Closed " + std::to_string(level));
    }
}

void Glitter::deductCoinsGliter() {
    RootFields& f = e_.fields();
    const int level = f.gliter_levelNUM;
    // Tested again at the charge: hints spent since the offer send the player to the store.
    if (!e_.wallet().take(Currency::Hints, kGlitterPrice)) {
        e_.panels().hide(SpendKind::Glitter);
        e_.store().earnCoins(0);
        return;
    }
    // The paid entry is what makes later switch-ons free, so it is made before gotoGliterON runs.
    if (paid::addLevel(f.arrGlitercoindeducted, level)) e_.host().store(f.arrGlitercoindeducted);
    if (auto attached = e_.host().hostedLevel()) art::counterText(art::at(attached->hud(), "Glow_btn.txt"), "0");
    gotoGliterON();
    e_.host().analytics().logGliterGlowYES("Gliter On Level " + std::to_string(level));
}

void Glitter::showOnLevel(bool on) {
    auto level = e_.host().hostedLevel();
    // Without a hosted level there is nothing to draw on; the callers have set their fields by
    // then.
    if (!level) return;
    level->setGlitter(on);
    art::frame(art::at(level->hud(), "Glow_btn"), on ? 1 : 2);
}

void Glitter::gotoGliterON() {
    RootFields& f = e_.fields();
    paid::addLevel(f.arrGliterEnabled, f.gliter_levelNUM);
    e_.host().store(f.arrGliterEnabled);
    e_.host().MainStorage();
    e_.wallet().updateCoins();
    e_.panels().hide(SpendKind::Glitter);
    f.glitter_on = true;
    e_.host().store(f.glitter_on);
    showOnLevel(true);
}

void Glitter::gotoGliterOFF() {
    RootFields& f = e_.fields();
    e_.host().analytics().logGliterGlowOFF("Gliter OFF " + std::to_string(f.gliter_levelNUM));
    // Only the enabled list loses the level. Its paid entry stays, so the next offer shows frame 3
    // and costs nothing.
    paid::removeLevel(f.arrGliterEnabled, f.gliter_levelNUM);
    e_.host().store(f.arrGliterEnabled);
    e_.host().MainStorage();
    e_.wallet().updateCoins();
    e_.panels().hide(SpendKind::Glitter);
    f.glitter_on = false;
    e_.host().store(f.glitter_on);
    showOnLevel(false);
}

}  // namespace qm
