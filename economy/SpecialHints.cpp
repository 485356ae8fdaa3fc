/*
 * Offers, charges and answers two paid hints that share one panel and one remembered callback. An
 * offer runs through begin, which answers at once for a scene already paid; otherwise the balance
 * decides between charging, a confirm frame, a not-enough frame and the store page. Button presses
 * come back through mcHintPuzzle1Action1, and both prices are taken in charge. The fields
 * selectedState, videoseen and isHintEnoughCoinAvaiable1 carry the state between these steps and
 * the resume in SpendCore.
 */
#include "economy/SpecialHints.h"

#include "core/RootHost.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/RootFields.h"
#include "economy/Economy.h"
#include "economy/PaidOnce.h"
#include "economy/SpendCore.h"
#include "economy/SpendPanels.h"
#include "economy/StorePage.h"
#include "economy/Wallet.h"
#include "level_runtime/Art.h"
#include "level_runtime/HostedLevel.h"

namespace qm {

namespace {

constexpr int kConfirmFrame = 1;
constexpr int kShortFrame = 2;

// The scene of "main<k>" for k up to lastScene; 0 for any other label.
int sceneOf(const std::string& label, int lastScene) {
    // The length test admits a single digit only: "main3" gives 3 when lastScene is at least 3,
    // while "main12" and "main0" give 0.
    if (label.size() != 5 || label.compare(0, 4, "main") != 0) return 0;
    const int k = label[4] - '0';
    return k >= 1 && k <= lastScene ? k : 0;
}

}  // namespace

void SpecialHints::answer(bool granted) {
    // Called through a copy, because the level's callback may start another offer or lead to
    // drop(), either of which replaces the member while the call is still running. The member is
    // kept after the answer, so a later offer can reuse it.
    EconomyServices::Granted call = HintfunSuccess1;
    if (call) call(granted);
}

std::string SpecialHints::sceneKey() const {
    const RootFields& f = e_.fields();
    return paid::key(f.ssst, f.HpuzzNo1);
}

bool SpecialHints::begin(EconomyServices::Granted answer, int hintKind, int lastScene) {
    RootFields& f = e_.fields();
    SpendPanels& panels = e_.panels();
    HintfunSuccess1 = std::move(answer);
    panels.show(SpendKind::SpecialHint);
    // On a label outside the range, HpuzzNo1 keeps its earlier value, and the paid key is then
    // built from that scene.
    if (auto level = e_.host().hostedLevel())
        if (const int scene = sceneOf(level->screenLabel(), lastScene)) f.HpuzzNo1 = scene;
    f.BZoomID1 = hintKind;
    // The container's frame decides which panel clip exists, so it is set before panel() is asked
    // for the clip.
    panels.containerFrame(SpendKind::SpecialHint, 2);
    // The panel clip may have been hidden by the resume of an earlier offer.
    art::visible(panels.panel(SpendKind::SpecialHint), true);
    f.selectedState = RootFields::NEWHINT_PUZZLE_EARN_COINS;
    // A paid scene costs nothing: the panel just shown is hidden again, the level resumes through
    // SupFun, and the true answer follows. Callers must stop on false, or they would charge for a
    // hint already granted.
    if (!paid::holdsKey(f.ZnewSarrShownHint, sceneKey())) return true;
    f.isHintEnoughCoinAvaiable1 = true;
    panels.hide(SpendKind::SpecialHint);
    if (auto level = e_.host().hostedLevel()) level->SupFun();
    this->answer(true);
    return false;
}

void SpecialHints::arm() {
    e_.panels().arm(SpendKind::SpecialHint, "mcHintPuzzle1Action1",
                    [this](const std::string& pressed) { mcHintPuzzle1Action1(pressed); });
}

// The level argument is ignored; the paid key takes its level from the ssst field instead.
void SpecialHints::deductnewHintPuzzleCoins(EconomyServices::Granted answer, int, int hintKind) {
    RootFields& f = e_.fields();
    SpendPanels& panels = e_.panels();
    if (!begin(std::move(answer), hintKind, 7)) return;
    auto clip = panels.panel(SpendKind::SpecialHint);
    const double price = f.REQUIRED_NEWHINT_PUZZLE_COINS1;
    if (f.NewTotalHintCount >= price) {
        // videoseen means that an advert has just paid into the balance. The offer made by that
        // resume only closes the panel, with no charge and no answer, and clears the flag so that
        // the next request is offered normally.
        if (f.videoseen) {
            f.videoseen = false;
            panels.hide(SpendKind::SpecialHint);
        } else if (f.dontshow_hintvar1) {
            f.isHintEnoughCoinAvaiable1 = true;
            HintdeductCoins1();
            e_.host().analytics().logHintcoinUsedEvent("special_hint");
        } else {
            art::frame(clip, kConfirmFrame);
            panels.languageTexts(SpendKind::SpecialHint, {"txt1", "txt2"});
            art::counterText(art::at(clip, "txt2.num"), std::to_string(f.REQUIRED_NEWHINT_PUZZLE_COINS1));
            f.isHintEnoughCoinAvaiable1 = true;
        }
    } else if (!(f.NewTotalHintCount > 0)) {
        // With nothing to spend, the store page replaces the panel, so no buttons are armed and
        // the level gets no answer here.
        panels.hide(SpendKind::SpecialHint);
        e_.store().earnCoins(RootFields::JUST_EARN_COINS);
        return;
    } else {
        // Some hints but too few, such as 4 against a price of 10: the panel offers the store or
        // an advert. The false flag below is what makes btnConfirm open the store instead of
        // charging.
        art::frame(clip, kShortFrame);
        art::spinner(art::at(clip, "pros1"), false);
        panels.languageTexts(SpendKind::SpecialHint, {"txt1", "txt2", "txt3", "txt4", "txt5"});
        art::counterText(art::at(clip, "txt2.num"), std::to_string(f.REQUIRED_NEWHINT_PUZZLE_COINS1));
        f.isHintEnoughCoinAvaiable1 = false;
    }
    arm();
}

void SpecialHints::deductnewvideohintCoins(EconomyServices::Granted answer, int, int hintKind) {
    RootFields& f = e_.fields();
    SpendPanels& panels = e_.panels();
    f.videoseen = false;
    if (!begin(std::move(answer), hintKind, 5)) return;
    // There is no confirm step here: a sufficient balance is charged during the request itself.
    if (f.NewTotalHintCount >= f.REQUIRED_NEWVIDEO_COINS) {
        HintdeductCoins2();
    } else {
        auto clip = panels.panel(SpendKind::SpecialHint);
        art::frame(clip, kShortFrame);
        art::spinner(art::at(clip, "pros1"), false);
        panels.languageTexts(SpendKind::SpecialHint, {"txt1", "txt2", "txt3", "txt4", "txt5", "txt6"});
        f.isHintEnoughCoinAvaiable1 = false;
    }
    arm();
}

// Grants the hint without touching the balance or the paid list; it only saves and answers true.
void SpecialHints::reduceHint1(EconomyServices::Granted answer) {
    HintfunSuccess1 = std::move(answer);
    e_.host().MainStorage();
    this->answer(true);
}

void SpecialHints::HintupdatePanel1() {
    const RootFields& f = e_.fields();
    // The callback is passed by value, so begin moves from a copy and never from the member it is
    // assigning to.
    deductnewHintPuzzleCoins(HintfunSuccess1, f.ssst, f.BZoomID1);
}

void SpecialHints::mcHintPuzzle1Action1(const std::string& pressed) {
    RootFields& f = e_.fields();
    SpendPanels& panels = e_.panels();
    RootHost& host = e_.host();
    auto clip = panels.panel(SpendKind::SpecialHint);
    if (pressed == "btnConfirm") {
        host.ClickSound();
        if (f.isHintEnoughCoinAvaiable1) {
            HintdeductCoins1();
        } else {
            // The panel stays shown under the store page; the resume offers the special hint
            // again when the store page closes with enough hints.
            f.LevelID = SpendCore::kSpecialHintStore;
            e_.store().earnCoins(RootFields::NEWHINT_PUZZLE_EARN_COINS);
        }
    } else if (pressed == "btnConfirm1") {
        host.ClickSound();
        art::spinner(art::at(clip, "pros1"), true);
        e_.displayIncentivizedAd();
    } else if (pressed == "btnClose") {
        host.ClickSound();
        panels.hide(SpendKind::SpecialHint);
        // Closing is the one button that answers false; the panel is hidden before the level hears
        // of it.
        answer(false);
    } else if (pressed == "chk_box") {
        host.ClickSound();
        auto box = art::at(clip, "chk_box");
        // Frame 2 is the ticked box, so a press on frame 1 ticks it and a press on frame 2 clears
        // it.
        const bool tick = art::currentFrame(box) != 2;
        art::frame(box, tick ? 2 : 1);
        f.dontshow_hintvar1 = tick;
        // The settings' boxes of the level and of the title show the same.
        if (auto level = host.hostedLevel()) art::frame(level->settingsCheckBox(), tick ? 2 : 1);
        art::frame(host.instance("settingPanels.chk_box"), tick ? 2 : 1);
        host.store(f.dontshow_hintvar1);
        host.MainStorage();
    }
}

void SpecialHints::HintdeductCoins1() {
    // Left set, the flag would make the next affordable special hint close itself as if an advert
    // had just paid.
    e_.fields().videoseen = false;
    charge(e_.fields().REQUIRED_NEWHINT_PUZZLE_COINS1);
}

void SpecialHints::HintdeductCoins2() {
    charge(e_.fields().REQUIRED_NEWVIDEO_COINS);
}

// Only kind kChargedKind pays, is recorded and is answered; for other kinds this just closes the
// four panels. The price also tells which of the two offers to repeat when the balance is short.
void SpecialHints::charge(int price) {
    RootFields& f = e_.fields();
    RootHost& host = e_.host();
    SpendPanels& panels = e_.panels();
    if (f.BZoomID1 == kChargedKind) {
        // Tested again at the charge: a charge never takes the balance below 0; the offer
        // then shows what it finds.
        if (!(f.NewTotalHintCount >= price)) {
            if (price == f.REQUIRED_NEWVIDEO_COINS)
                deductnewvideohintCoins(HintfunSuccess1, f.ssst, f.BZoomID1);
            else
                deductnewHintPuzzleCoins(HintfunSuccess1, f.ssst, f.BZoomID1);
            // Returning here skips hideFour, which would hide the panel just offered again. The
            // repeated offer can't loop back into a charge, since it finds the same short balance
            // and shows the not-enough frame or the store.
            return;
        }
        // The key is added once only. The scene is recorded as paid before the hints are taken and
        // before the level is answered, so a callback that asks again at once finds the scene
        // free.
        if (!paid::holdsKey(f.ZnewSarrShownHint, sceneKey())) paid::addKey(f.ZnewSarrShownHint, sceneKey());
        host.store(f.ZnewSarrShownHint);
        e_.core().TweencoinDecrese(price);
        e_.wallet().take(Currency::Hints, price);
        host.MainStorage();
        // TweencoinDecrese closes the panels only while a level is attached, so the panel is
        // hidden here in any case.
        panels.hide(SpendKind::SpecialHint);
        if (auto level = host.hostedLevel()) level->SupFun();
        answer(true);
    }
    panels.hideFour();
}

}  // namespace qm
