/*
 * Sells the solution of a puzzle for skips. Both entry points end in offer, which remembers the
 * caller's callback and puzzle number, shows the pop-up and either charges at once or waits for a
 * button. Presses arrive in mcSkipPuzzleAction, which leads to deductCoins, the store page, a
 * rewarded video or a refusal. The callback and SpuzzNo stay set between these steps, so
 * updatePanel can make the offer again after a detour.
 */
#include "economy/PuzzleSkip.h"

#include "core/RootHost.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/RootFields.h"
#include "core/subsystems/CatalogueServices.h"
#include "economy/Economy.h"
#include "economy/PaidOnce.h"
#include "economy/SpendCore.h"
#include "economy/SpendPanels.h"
#include "economy/StorePage.h"
#include "economy/Wallet.h"
#include "level_runtime/Art.h"
#include "level_runtime/HostedLevel.h"

namespace qm {

// Calls a copy, because the callback may itself start a new offer or call drop, which would
// replace the function while it runs. funSuccess is not cleared here, so a later answer reaches
// the same caller.
void PuzzleSkip::answer(bool granted) {
    EconomyServices::Granted call = funSuccess;
    if (call) call(granted);
}

// The level argument is ignored; the charge takes the level from the ssst field instead.
void PuzzleSkip::deductSkipPuzzleCoins(EconomyServices::Granted answer, int, int puzzleNo) {
    offer(std::move(answer), puzzleNo, false);
}

void PuzzleSkip::deductSkipMiniCoins(EconomyServices::Granted answer, int, int puzzleNo) {
    offer(std::move(answer), puzzleNo, true);
}

void PuzzleSkip::offer(EconomyServices::Granted answer, int puzzleNo, bool miniGame) {
    RootFields& f = e_.fields();
    SpendPanels& panels = e_.panels();
    funSuccess = std::move(answer);
    f.SpuzzNo = puzzleNo;
    // The mini-game layout is the holder's frame 2; the puzzle offer keeps the layout showing.
    if (miniGame) panels.containerFrame(SpendKind::PuzzleSkip, 2);
    panels.show(SpendKind::PuzzleSkip);
    if (!miniGame) e_.core().initValue();
    auto clip = panels.panel(SpendKind::PuzzleSkip);
    const int price = f.REQUIRED_SKIP_PUZZLE_COINS;
    const std::string& language = f.Language;
    // Exactly the price is enough: with a price of 5, holding 5 passes and holding 4 leads to the
    // not-enough layout.
    if (f.NewTotalSkipCount >= price) {
        // A set videoseen is used up here: the pop-up is hidden again and this branch neither
        // charges nor answers.
        if (f.videoseen) {
            f.videoseen = false;
            panels.hide(SpendKind::PuzzleSkip);
        } else if (f.dontshow_skipvar) {
            f.isEnoughCoinAvaiable = true;
            // With the question switched off the charge follows at once, and deductCoins hides the
            // pop-up that was shown above.
            deductCoins();
            if (!miniGame) e_.host().analytics().logHintcoinUsedEvent("skip_puzzle");
        } else {
            art::frame(clip, 1);
            if (miniGame) {
                auto caption = art::at(clip, "mc");
                art::frame(caption, 2);
                art::label(art::at(caption, "txt1"), language);
                panels.languageTexts(SpendKind::PuzzleSkip, {"txt1", "txt4"});
            } else {
                art::counterText(art::at(clip, "txtb1.txt"), std::to_string(price));
            }
            f.isEnoughCoinAvaiable = true;
        }
    } else {
        // Frame 2 is the not-enough layout. RewardedAdverts tests for this frame number to find
        // the panel that asked for a video, so the two must stay in step.
        art::frame(clip, 2);
        if (miniGame) {
            panels.languageTexts(SpendKind::PuzzleSkip, {"txt1", "txt2", "txt3", "txt4"});
        } else {
            e_.host().ClickSound();
            art::spinner(art::at(clip, "pros1"), false);
            art::counterText(art::at(clip, "txtb1.txt"), std::to_string(price));
            panels.languageTexts(SpendKind::PuzzleSkip, {"txtb1", "stxt1", "txt1", "txt2", "txt3", "txt4"});
        }
        f.isEnoughCoinAvaiable = false;
    }
    // "You have": the skips held now, beside the price.
    art::counterText(art::at(clip, "txt4.num"), art::number(f.NewTotalSkipCount));
    panels.arm(SpendKind::PuzzleSkip, "mcSkipPuzzleAction",
               [this](const std::string& pressed) { mcSkipPuzzleAction(pressed); });
}

// Grants the skip without touching the balance or the paid list. The parameter hides the method of
// the same name, hence the explicit this.
void PuzzleSkip::reduceSkip(EconomyServices::Granted answer) {
    RootFields& f = e_.fields();
    f.videoseen = false;
    funSuccess = std::move(answer);
    if (auto level = e_.host().hostedLevel()) level->setPaused(false);
    e_.host().MainStorage();
    this->answer(true);
}

// funSuccess is passed by value, so the callback survives while offer writes it back into the same
// field.
void PuzzleSkip::updatePanel() {
    deductSkipPuzzleCoins(funSuccess, e_.fields().ssst, e_.fields().SpuzzNo);
}

void PuzzleSkip::toStore() {
    RootFields& f = e_.fields();
    // The pop-up stays under the store page, so the resume offers the skip again.
    f.LevelID = RootFields::SKIP_PUZZLE_EARN_COINS;
    f.selectedState = RootFields::SKIP_PUZZLE_EARN_COINS;
    e_.store().earnCoins(RootFields::SKIP_PUZZLE_EARN_COINS);
    e_.store().visibleskippanell();
}

void PuzzleSkip::mcSkipPuzzleAction(const std::string& pressed) {
    RootFields& f = e_.fields();
    SpendPanels& panels = e_.panels();
    auto clip = panels.panel(SpendKind::PuzzleSkip);
    if (pressed == "btnConfirm") {
        e_.host().ClickSound();
        // This flag is what the last offer found, not a fresh look at the balance; deductCoins
        // tests the balance itself.
        if (f.isEnoughCoinAvaiable)
            deductCoins();
        else
            toStore();
    } else if (pressed == "btnConfirm7") {
        e_.host().ClickSound();
        toStore();
    } else if (pressed == "btnConfirm1") {
        f.videoseen = false;
        e_.host().ClickSound();
        if (art::currentFrame(clip) == 2) art::spinner(art::at(clip, "pros1"), true);
        e_.displayIncentivizedAd();
    } else if (pressed == "btnClose") {
        e_.host().ClickSound();
        panels.hide(SpendKind::PuzzleSkip);
        // Closing resumes the level before the refusal is reported, so the callback runs with the
        // level already unpaused.
        if (auto level = e_.host().hostedLevel()) {
            level->setPaused(false);
            level->SupFun();
        }
        answer(false);
    } else if (pressed == "chk_box") {
        e_.host().ClickSound();
        auto box = art::at(clip, "chk_box");
        // Frame 2 is the ticked box. The new state is copied to the level's settings box and the
        // settings panel, so that all three agree, and a tick makes the next affordable offer
        // charge without asking.
        const bool tick = art::currentFrame(box) != 2;
        art::frame(box, tick ? 2 : 1);
        f.dontshow_skipvar = tick;
        if (auto level = e_.host().hostedLevel()) art::frame(level->settingsCheckBox(), tick ? 2 : 1);
        art::frame(e_.host().instance("settingPanels.chk_box"), tick ? 2 : 1);
        e_.host().store(f.dontshow_skipvar);
        e_.host().MainStorage();
    }
}

// Charges for the puzzle in SpuzzNo, or grants it free when its key is already in the list of the
// current difficulty. The grant is reported on both of those paths; a balance that is too small
// leads back to the offer with no answer given.
void PuzzleSkip::deductCoins() {
    RootFields& f = e_.fields();
    RootHost& host = e_.host();
    auto level = host.hostedLevel();
    const std::string label = level ? level->screenLabel() : std::string();
    std::string tail = " Solving Skippped";
    // The label picks the wording of the event: on level 4, "zoom53" gives "Level 4 Puzzle 3
    // Skiped", and other labels keep the general ending.
    for (int k = 1; k <= 5; ++k)
        if (label == "zoom5" + std::to_string(k)) tail = " Puzzle " + std::to_string(k) + " Skiped";
    host.analytics().log_LEVEL_EVENT("Level " + std::to_string(f.ssst) + tail, f.ssst);
    if (level) level->setPaused(false);
    const std::string key = paid::key(f.ssst, f.SpuzzNo);
    Value& list = paid::ofDifficulty(f, paid::List::Skips);
    const std::string skipName = "level" + std::to_string(f.ssst) + " puzzle" + std::to_string(f.SpuzzNo);
    if (paid::holdsKey(list, key)) {
        f.videoseen = false;
        e_.panels().hide(SpendKind::PuzzleSkip);
        answer(true);
        host.analytics().logPuzzleSkipEvent(skipName);
        return;
    }
    const int price = f.REQUIRED_SKIP_PUZZLE_COINS;
    // Tested again at the charge: what the offer saw may have been spent since.
    if (!(f.NewTotalSkipCount >= price)) {
        // offer tests the balance again and, if it is still short, shows the not-enough layout
        // instead of charging.
        updatePanel();
        return;
    }
    f.videoseen = false;
    // The paid entry and the reduced balance are both in place before MainStorage is called, so
    // the purchase and its price go into the same save.
    paid::addKey(list, key);
    host.storeKey(paid::keyOfDifficulty(f, paid::List::Skips));
    e_.wallet().take(Currency::Skips, price);
    host.analytics().logPuzzleSkipEvent(skipName);
    if (level && isPlayLabel(label)) {
        e_.wallet().showOnHud(*level);
    }
    host.MainStorage();
    e_.panels().hide(SpendKind::PuzzleSkip);
    if (level) level->SupFun();
    answer(true);
    host.catalogue().CalculateCoinsSpentSkip(price);
}

}  // namespace qm
