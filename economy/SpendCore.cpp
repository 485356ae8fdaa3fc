/*
 * Sets the prices of help, picks up an interrupted spend once the balance suffices, and pays
 * advert rewards to whichever panel is open. An advert reward goes from doWatchVideoAction to
 * payPanel, which adds one unit and runs checkYouHaveEnoughCoins, and that may offer the waiting
 * spend again. The state shared with the spend classes lies in the root fields: selectedState,
 * LevelID, videoseen and the balances. The label of a charge is animated separately and depends on
 * an attached level.
 */
#include "economy/SpendCore.h"

#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "economy/Economy.h"
#include "economy/FreeSpinWheel.h"
#include "economy/LevelSkip.h"
#include "economy/LockedLevelPanel.h"
#include "economy/PuzzleSkip.h"
#include "economy/SpecialHints.h"
#include "economy/SpendCosts.h"
#include "economy/SpendPanels.h"
#include "economy/StorePage.h"
#include "economy/VideoPurchases.h"
#include "economy/Wallet.h"
#include "level_runtime/Art.h"
#include "level_runtime/HostedLevel.h"

namespace qm {

void SpendCore::initValue() {
    RootFields& f = e_.fields();
    auto level = e_.host().hostedLevel();
    const bool puzzle = level && isPuzzleScreen(level->screenLabel());
    // With 12 completed levels on "zoom51", the band is 2 and the puzzle skip costs 4 rather than
    // 2. Without a level the ordinary prices apply.
    const SpendCosts costs = spendCosts(f.LearderValue, puzzle);
    f.REQUIRED_WALKTHROUGH_COINS = costs.walkthrough;
    f.REQUIRED_VIDEO_PUZZLE_COINS = costs.videoPuzzle;
    f.REQUIRED_HINT_PUZZLE_COINS = costs.hint;
    // The puzzle skip is priced only while a level is there to skip in.
    if (level) f.REQUIRED_SKIP_PUZZLE_COINS = costs.skipPuzzle;
}

void SpendCore::checkYouHaveEnoughCoins() {
    RootFields& f = e_.fields();
    SpendPanels& panels = e_.panels();
    // A pending store code overrides selectedState, but a panel still showing overrides both in
    // the tests that follow.
    if (f.LevelID != 0) f.selectedState = f.LevelID;
    e_.wallet().updateCoins();
    // The panel left open under the store page says what waits; the last one shown wins.
    if (panels.shown(SpendKind::Hint)) f.selectedState = kResumeHint;
    if (panels.shown(SpendKind::SpecialHint)) f.selectedState = RootFields::NEWHINT_PUZZLE_EARN_COINS;
    if (panels.shown(SpendKind::PuzzleSkip)) f.selectedState = kResumePuzzleSkip;
    if (panels.shown(SpendKind::LevelSkip)) f.selectedState = kResumeLevelSkip;
    if (f.selectedState == kLevelSkipStore)
        art::counterText(art::at(panels.panel(SpendKind::LevelSkip), "Kpanel.txtCoins"), art::number(f.totalCoins));
    // The special hint is handled ahead of the switch because its offer hides and shows its own
    // panel. The clip is hidden along with the container, and begin makes both visible again if
    // the offer goes ahead. With too few hints, control falls through to the switch.
    if (f.selectedState == RootFields::NEWHINT_PUZZLE_EARN_COINS &&
        f.NewTotalHintCount >= f.REQUIRED_NEWHINT_PUZZLE_COINS1) {
        f.selectedState = 0;
        panels.hideSix();
        art::visible(panels.panel(SpendKind::SpecialHint), false);
        e_.host().MainStorage();
        e_.specialHints().HintupdatePanel1();
        e_.store().showCoinsPanel(false);
        return;
    }
    // The panels are hidden before the new offer, since hiding them afterwards would close the
    // panel that the offer opens. Clearing LevelID ends the pending spend, so the next check
    // doesn't resume it again.
    auto resumed = [&](auto&& reoffer) {
        panels.hideSix();
        reoffer();
        e_.store().showCoinsPanel(false);
        f.LevelID = 0;
    };
    switch (f.selectedState) {
        // A visit to the store with no spend waiting has nothing to offer again, so the level is
        // simply unpaused and resumed.
        case RootFields::JUST_EARN_COINS:
            e_.wallet().updateCoins();
            if (auto level = e_.host().hostedLevel()) {
                level->setPaused(false);
                level->SupFun();
            }
            break;
        case kResumeHint:
            // The hint is not offered again and the level is not answered: the player asks again.
            // The advert's grant ends here with its panel, so the player's next ask is offered
            // rather than swallowed as if it answered the advert.
            if (f.NewTotalHintCount >= f.REQUIRED_HINT_PUZZLE_COINS) {
                resumed([] {});
                f.videoseen = false;
            }
            break;
        case RootFields::ENABLE_WALKTHROUGH_COINS:
            if (f.TotalGemCount >= f.REQUIRED_WALKTHROUGH_COINS) resumed([&] { e_.videos().deductWalkthroughCoins(); });
            break;
        case RootFields::VIDEO_PUZZLE_EARN_COINS:
            if (f.TotalGemCount >= f.REQUIRED_VIDEO_PUZZLE_COINS)
                resumed([&] { e_.videos().deductvideoPuzzleCoins(); });
            break;
        case kResumePuzzleSkip:
            // With 3 skips against a price of 4 nothing is resumed: the panel stays as it is and
            // LevelID is kept for the next check.
            if (f.NewTotalSkipCount >= f.REQUIRED_SKIP_PUZZLE_COINS) resumed([&] { e_.puzzleSkip().updatePanel(); });
            break;
        case kResumeLevelSkip:
            if (f.NewTotalSkipCount >= f.REQUIRED_SKIP_LEVEL_COINS) resumed([&] { e_.levelSkip().updatelevelPanel(); });
            break;
        default:
            break;
    }
    e_.host().MainStorage();
}

void SpendCore::payPanel(int currency) {
    RootFields& f = e_.fields();
    // Set before the check below, whose resumed offer reads it. With 9 hints and a special hint
    // price of 10, the payout makes 10, the resume offers the hint, and the flag closes the panel
    // instead of charging; the player then asks again.
    f.videoseen = true;
    const Currency c = static_cast<Currency>(currency);
    // A reference, so the increment changes the field itself, which must happen before storeKey
    // records it. Any currency other than hints or skips pays into TotalGemCount.
    double& balance = c == Currency::Hints   ? f.NewTotalHintCount
                      : c == Currency::Skips ? f.NewTotalSkipCount
                                             : f.TotalGemCount;
    balance += 1;
    e_.host().storeKey(Wallet::key(c));
    e_.host().MainStorage();
    e_.wallet().updateCoins();
    checkYouHaveEnoughCoins();
}

void SpendCore::doWatchVideoAction() {
    SpendPanels& panels = e_.panels();
    // An open store page takes the reward even when a spend panel is still showing beneath it.
    // Otherwise the order is the locked-level panel, the six spend panels, then the wheel, with
    // the store as the fallback.
    if (!e_.store().shown()) {
        if (e_.locked().shown()) {
            e_.locked().advertReward();
            return;
        }
        const struct {
            SpendKind kind;
            Currency currency;
        } rows[] = {
            {SpendKind::Hint, Currency::Hints},         {SpendKind::SpecialHint, Currency::Hints},
            {SpendKind::PuzzleSkip, Currency::Skips},   {SpendKind::LevelSkip, Currency::Skips},
            {SpendKind::Walkthrough, Currency::Videos}, {SpendKind::PuzzleVideo, Currency::Videos},
        };
        for (const auto& row : rows)
            if (panels.shown(row.kind)) {
                payPanel(static_cast<int>(row.currency));
                // One advert pays one panel. Going on would also be wrong because the resume
                // inside payPanel may have changed which panels are showing.
                return;
            }
        if (e_.wheel().shown()) {
            e_.wheel().advertSpin();
            return;
        }
    }
    e_.store().WatchVideoSuccess();
}

void SpendCore::TweencoinDecrese(int amount) {
    auto level = e_.host().hostedLevel();
    if (!level) return;
    e_.panels().hideFour();
    auto label = art::at(level->hud(), "num_text");
    if (!label) return;
    // An earlier flight may have left the label moved or faded, so each charge starts it again
    // from the top, visible and opaque.
    label->setY(0);
    label->setVisible(true);
    label->setAlpha(1);
    art::counterText(label, std::to_string(amount));
    level->tweenPanel(label, 1000, 130, 0.5, [this] { OncompleteFun(); });
}

void SpendCore::OncompleteFun() {
    // The level is looked up afresh because this runs when the tween ends, not when the charge was
    // made.
    auto level = e_.host().hostedLevel();
    if (!level) return;
    if (auto label = art::at(level->hud(), "num_text")) {
        label->setY(0);
        label->setVisible(true);
    }
    // The charge closed the panels as the label took off; one the player opened during its
    // flight (a puzzle's skip asked for right after a hint) is a new offer and stays.
}

}  // namespace qm
