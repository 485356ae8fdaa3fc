/*
 * Handles one hint request from offer to answer. deductHintPuzzleCoins remembers the callback,
 * hint id and kind, then shows the offer, the short-of-hints frame, or charges at once when the
 * player has turned the question off. mcHintPuzzleAction handles the buttons, and HintdeductCoins
 * charges or recognises a hint already paid for, then answers through HintfunSuccess. The request
 * lives in that callback and in HpuzzNo and BZoomID, which is how HintupdatePanel can repeat it.
 */
#include "economy/HintCharge.h"

#include "core/RootHost.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/RootFields.h"
#include "core/subsystems/CatalogueServices.h"
#include "economy/Economy.h"
#include "economy/PaidOnce.h"
#include "economy/SpendCore.h"
#include "economy/SpendCosts.h"
#include "economy/SpendPanels.h"
#include "economy/StorePage.h"
#include "economy/Wallet.h"
#include "level_runtime/Art.h"
#include "level_runtime/HostedLevel.h"

namespace qm {

namespace {

// " Puzzle <k> Hint" on the puzzle screens zoom51 to zoom54, " Hint" elsewhere (zoom55 too).
std::string hintTail(const std::string& label) {
    for (int k = 1; k <= 4; ++k)
        if (label == "zoom5" + std::to_string(k)) return " Puzzle " + std::to_string(k) + " Hint";
    return " Hint";
}

}  // namespace

void HintCharge::answer(bool granted) {
    // A copy: the answer may start a new offer, which replaces the remembered one.
    EconomyServices::Granted call = HintfunSuccess;
    // An empty callback, as drop leaves it, is passed over. The member is not cleared after the
    // call, so a later re-offer still has it.
    if (call) call(granted);
}

void HintCharge::deductHintPuzzleCoins(EconomyServices::Granted answer, int, int hintId, int kind) {
    RootFields& f = e_.fields();
    SpendPanels& panels = e_.panels();
    e_.core().initValue();
    // Remembered before any branch, because the path without a question reaches HintdeductCoins,
    // and so the answer, inside this very call.
    HintfunSuccess = std::move(answer);
    f.HpuzzNo = hintId;
    f.BZoomID = kind;
    panels.containerFrame(SpendKind::Hint, 2);
    panels.show(SpendKind::Hint);
    f.selectedState = RootFields::HINT_PUZZLE_EARN_COINS;
    auto clip = panels.panel(SpendKind::Hint);
    const int price = f.REQUIRED_HINT_PUZZLE_COINS;
    if (f.NewTotalHintCount >= price) {
        // An affordable offer with videoseen set uses up that flag and closes the panel without
        // charging.
        if (f.videoseen) {
            f.videoseen = false;
            panels.hide(SpendKind::Hint);
        } else if (!f.dontshow_hintvar2) {
            art::frame(clip, 1);
            panels.languageTexts(SpendKind::Hint, {"txt1", "txt2"});
            art::counterText(art::at(clip, "txt2.num"), std::to_string(price));
            f.isHintEnoughCoinAvaiable = true;
        } else {
            // The player ticked the box on an earlier offer, so the charge runs here without a
            // button press.
            f.isHintEnoughCoinAvaiable = true;
            HintdeductCoins();
            e_.host().analytics().logHintcoinUsedEvent("video_hint");
        }
    } else {
        art::frame(clip, 2);
        art::spinner(art::at(clip, "pros1"), false);
        panels.languageTexts(SpendKind::Hint, {"txt1", "txt2", "txt3"});
        // The price the player is short of stays beside its label.
        art::counterText(art::at(clip, "txt2.num"), std::to_string(price));
        f.isHintEnoughCoinAvaiable = false;
    }
    panels.arm(SpendKind::Hint, "mcHintPuzzleAction",
               [this](const std::string& pressed) { mcHintPuzzleAction(pressed); });
}

void HintCharge::reduceHint(EconomyServices::Granted answer) {
    HintfunSuccess = std::move(answer);
    e_.host().MainStorage();
    // The parameter hides the method of the same name, hence the explicit this.
    this->answer(true);
}

void HintCharge::HintupdatePanel() {
    const RootFields& f = e_.fields();
    // The callback is passed by value, so the member is copied first and then set again from that
    // copy.
    deductHintPuzzleCoins(HintfunSuccess, f.ssst, f.HpuzzNo, f.BZoomID);
}

void HintCharge::mcHintPuzzleAction(const std::string& pressed) {
    RootFields& f = e_.fields();
    SpendPanels& panels = e_.panels();
    auto clip = panels.panel(SpendKind::Hint);
    if (pressed == "btnConfirm") {
        e_.host().ClickSound();
        // The flag only tells which frame the offer chose; HintdeductCoins compares the balance
        // itself.
        if (f.isHintEnoughCoinAvaiable) {
            HintdeductCoins();
        } else {
            // The panel stays shown under the store page, so the resume knows what waits.
            f.LevelID = RootFields::HINT_PUZZLE_EARN_COINS;
            e_.store().earnCoins(RootFields::HINT_PUZZLE_EARN_COINS);
        }
    } else if (pressed == "btnConfirm1") {
        art::spinner(art::at(clip, "pros1"), true);
        f.videoseen = false;
        e_.host().ClickSound();
        WatchHintAd();
    } else if (pressed == "btnClose") {
        e_.host().ClickSound();
        panels.hide(SpendKind::Hint);
        // Closing counts as a refusal, and the level is told so; going to the store or to an
        // advert gives no answer yet.
        answer(false);
    } else if (pressed == "chk_box") {
        e_.host().ClickSound();
        e_.host().panelsoundcheck();
        // The panel's own box decides.
        auto box = art::at(clip, "chk_box");
        // Frame 2 is the ticked box: a press on frame 1 moves it to 2 and sets dontshow_hintvar2,
        // a press on frame 2 moves it back to 1 and clears it.
        const bool tick = art::currentFrame(box) != 2;
        art::frame(box, tick ? 2 : 1);
        f.dontshow_hintvar2 = tick;
        e_.host().store(f.dontshow_hintvar2);
        e_.host().MainStorage();
    }
}

void HintCharge::WatchHintAd() {
    e_.displayIncentivizedAd();
}

void HintCharge::HintdeductCoins() {
    RootFields& f = e_.fields();
    SpendPanels& panels = e_.panels();
    RootHost& host = e_.host();
    f.videoseen = false;
    auto level = host.hostedLevel();
    // Read before the answer is given, because the callback may change the screen; the label later
    // decides whether the hint is remembered as paid.
    const std::string label = level ? level->screenLabel() : std::string();
    host.analytics().log_LEVEL_EVENT("Level " + std::to_string(f.ssst) + hintTail(label), f.ssst);
    const std::string key = paid::key(f.ssst, f.HpuzzNo);
    // Kind 0 uses the one list SarrShownHint, other kinds the list of the difficulty. The list and
    // its storage key must be chosen by the same test, or the wrong list would be stored.
    const bool sceneKind = f.BZoomID == 0;
    Value& list = sceneKind ? f.SarrShownHint : paid::ofDifficulty(f, paid::List::Hints);
    const std::string listKey = sceneKind ? "SarrShownHint" : paid::keyOfDifficulty(f, paid::List::Hints);
    // A hint already in the list is granted again with no charge.
    if (paid::holdsKey(list, key)) {
        panels.hide(SpendKind::Hint);
        answer(true);
        if (auto now = host.hostedLevel()) now->rearmHintButtons();
    } else {
        const int price = f.REQUIRED_HINT_PUZZLE_COINS;
        // The balance is tested again at the charge; whatever changed since the offer, a
        // charge never takes a balance below 0: the offer runs again and shows what it finds.
        if (!(f.NewTotalHintCount >= price)) {
            // Nothing is charged or answered on this path; the request stays open with the new
            // offer.
            HintupdatePanel();
            return;
        }
        panels.hide(SpendKind::Hint);
        // Hints bought on other screens are not entered, so asking for them again costs the price
        // again.
        if (isPuzzleScreen(label)) paid::addKey(list, key);
        host.storeKey(listKey);
        e_.core().TweencoinDecrese(price);
        e_.wallet().take(Currency::Hints, price);
        if (level && isPlayLabel(label)) {
            e_.wallet().showOnHud(*level);
        }
        host.MainStorage();
        answer(true);
        // Fetched again because the callback has run in between and the level held above may no
        // longer be the hosted one.
        if (auto now = host.hostedLevel()) {
            now->SupFun();
            now->rearmHintButtons();
            now->enabletrueAfter(200);
        }
        if (!sceneKind) host.catalogue().CalculateCoinsSpent(price);
    }
    // The re-offer has returned earlier, so its panel is not affected by this.
    panels.hideFour();
}

}  // namespace qm
