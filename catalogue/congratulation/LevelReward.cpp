#include "catalogue/congratulation/LevelReward.h"

#include <algorithm>
#include <string>

#include "catalogue/congratulation/CongratulationRules.h"
#include "catalogue/congratulation/PostLevelPopups.h"
#include "core/RootFrames.h"
#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "core/subsystems/EconomyServices.h"
#include "core/subsystems/OnlineServices.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelHost.h"
#include "platform/values/Value.h"

namespace qm {

LevelReward::LevelReward(RootHost& host, LevelHost& level, PostLevelPopups& popups)
    : host_(host), level_(level), popups_(popups), owner_(host.loop().newOwner()) {}

LevelReward::~LevelReward() {
    host_.loop().cancelOwner(owner_);
}

std::shared_ptr<DisplayObject> LevelReward::panel() const {
    return host_.instance("keyrewards");
}

void LevelReward::firstCompletion(int level) {
    RootFields& f = host_.fields();
    f.getkey = true;
    // Owed from this moment: whatever happens before the panel opens, the refund stays.
    f.LevelRewardHintPending += congratulation::NumofHintRewardsGiven(f.UseCoinCount, level);
    f.LevelRewardSkipPending += congratulation::NumofSkipRewardsGiven(f.UseCoinCount1, level);
    host_.store(f.LevelRewardHintPending);
    host_.store(f.LevelRewardSkipPending);
    keyanimation();
}

void LevelReward::keyanimation() {
    host_.loop().setTimeout(
        kCheckDelayMs, [this] { check(); }, owner_);
}

void LevelReward::check() {
    RootFields& f = host_.fields();
    if (!f.getkey) return;
    f.getkey = false;
    if (canShowNow()) open();
}

void LevelReward::offerPending() {
    // The title's chapter buttons are never covered: what is still owed waits for the level page.
    if (host_.rootFrame() == root_frame::Title) {
        art::visible(panel(), false);
        return;
    }
    // A check still on its way opens the panel itself.
    if (host_.fields().getkey) return;
    if (canShowNow()) open();
}

// Over the congratulation screen or the level page, never over the title or a level that is
// loading or being played.
bool LevelReward::canShowNow() const {
    if (!panel()) return false;
    const int frame = host_.rootFrame();
    if (frame == root_frame::SelectionLevel) return true;
    if (frame != root_frame::GamePage || !host_.levelAttached()) return false;
    auto timeline = host_.levelTimeline();
    return timeline && timeline->currentLabel() == "cong";
}

void LevelReward::open() {
    RootFields& f = host_.fields();
    auto p = panel();
    if (!p || (f.LevelRewardHintPending <= 0 && f.LevelRewardSkipPending <= 0)) return;
    f.getkey = false;
    f.g3 = false;
    // A row claimed at an earlier offer stays claimed.
    f.g1 = f.LevelRewardHintPending <= 0;
    f.g2 = f.LevelRewardSkipPending <= 0;
    art::frame(p, 1);
    p->setVisible(true);
    for (const char* caption : {"keytxt", "keytxt1", "keytxt2", "keytxt3"}) art::label(art::at(p, caption), f.Language);
    art::visible(art::at(p, "keytxt3"), true);
    fillPromotionSlots();

    f.numRewardsHint = std::max(0, f.LevelRewardHintPending);
    f.numRewardsSkip = std::max(0, f.LevelRewardSkipPending);
    art::counterText(art::at(p, "keytxt1.ctxt"), std::to_string(f.numRewardsHint));
    art::counterText(art::at(p, "keytxt2.ctxt"), std::to_string(f.numRewardsSkip));
    showBalances();

    art::onPress(art::at(p, "Claim1"), "claim11", [this] { claim11(); });
    art::onPress(art::at(p, "Claim2"), "claim22", [this] { claim22(); });
    art::onPress(art::at(p, "Claim3"), "claim33", [this] { claim33(); });
    art::onPress(art::at(p, "rewardclose"), "keyrewardsclose", [this] { close(); });
    for (int k = 1; k <= 3; ++k) {
        const std::string row = std::to_string(k);
        auto animation = art::at(p, "key" + row + row);
        art::frame(animation, 1);
        if (Clip* c = art::clip(animation); c && c->hasLabel("a2"))
            c->addFrameScript("a2", [this, k, c] {
                c->stop();
                if (k == 1)
                    keyrewardfun1();
                else if (k == 2)
                    keyrewardfun2();
                else
                    keyrewardfun3();
            });
        const bool claimed = (k == 1 && f.g1) || (k == 2 && f.g2);
        for (const std::string part : {"c", "Claim", "keytxt"}) art::visible(art::at(p, part + row), !claimed);
    }
}

void LevelReward::claim11() {
    claim(1);
}
void LevelReward::claim22() {
    claim(2);
}
// Row 3 claims at once whatever of rows 1 and 2 is still unclaimed; its own animation grants
// nothing more.
void LevelReward::claim33() {
    claim(3);
    const RootFields& f = host_.fields();
    if (!f.g1) claim(1);
    if (!f.g2) claim(2);
}

// Closing leaves what is unclaimed owed: the level page offers it again.
void LevelReward::close() {
    art::visible(panel(), false);
}

void LevelReward::claim(int row) {
    auto p = panel();
    if (!p) return;
    const std::string k = std::to_string(row);
    static const char* const keys[] = {"", "claim11", "claim22", "claim33"};
    // The button stops listening: a second tap does nothing.
    if (auto button = art::at(p, "Claim" + k)) button->removeEventListener(EventType::PointerDown, keys[row]);
    if (Clip* c = art::clip(art::at(p, "key" + k + k)); c && c->hasLabel("a1")) c->gotoAndPlay("a1");
}

void LevelReward::keyrewardfun1() {
    rowClaimed(1);
}
void LevelReward::keyrewardfun2() {
    rowClaimed(2);
}

void LevelReward::rowClaimed(int row) {
    RootFields& f = host_.fields();
    const int amount = row == 1 ? f.numRewardsHint : f.numRewardsSkip;
    if (row == 1) {
        f.LevelRewardHintPending = std::max(0, f.LevelRewardHintPending - amount);
        f.g1 = true;
    } else {
        f.LevelRewardSkipPending = std::max(0, f.LevelRewardSkipPending - amount);
        f.g2 = true;
    }
    host_.store(f.LevelRewardHintPending);
    host_.store(f.LevelRewardSkipPending);
    // The grant refreshes every balance display and writes the record, the row's part of
    // what is owed taken off with it.
    host_.economy().addToBalance(row == 1 ? Currency::Hints : Currency::Skips, amount);
    const std::string k = std::to_string(row);
    auto p = panel();
    for (const std::string part : {"c", "keytxt", "Claim"}) art::visible(art::at(p, part + k), false);
    showBalances();
    host_.loop().setTimeout(
        kCloseDelayMs, [this] { closeWhenBothClaimed(); }, owner_);
}

void LevelReward::closeWhenBothClaimed() {
    RootFields& f = host_.fields();
    if (!f.g1 || !f.g2) return;
    f.g1 = false;
    f.g2 = false;
    f.g3 = false;
    art::visible(panel(), false);
    popups_.congpanelvisible();
}

void LevelReward::showBalances() {
    auto p = panel();
    const RootFields& f = host_.fields();
    art::counterText(art::at(p, "htxt"), art::number(f.NewTotalHintCount));
    art::counterText(art::at(p, "stxt"), art::number(f.NewTotalSkipCount));
}

// The promotion slots: the reward module in promo_mc1, the exit module in promo_mc, else
// their offline buttons.
void LevelReward::fillPromotionSlots() {
    auto p = panel();
    host_.online().fillRewardPromotionSlot(art::at(p, "promo_mc1"));
    host_.online().fillPromotionSlot(art::at(p, "promo_mc"), PromotionPlace::RewardPanel);
}

}  // namespace qm
