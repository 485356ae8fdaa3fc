/*
 * Offers three daily gifts in a panel and uses server time to decide when they open again.
 * gettime() measures the time since the stored stamp and clears the flags once the window has
 * passed, while DailyRewardFun() opens the panel and asks for the time again to renew the stamp.
 * claimfunn() marks a gift and credits it, and the end of its animation leads back to
 * DailyRewardFun() for a refresh. Flags, amounts and the stamp live in the root fields.
 */
#include "economy/DailyReward.h"

#include <cmath>

#include "core/RootHost.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/RootFields.h"
#include "core/subsystems/OnlineServices.h"
#include "economy/Economy.h"
#include "economy/ServerTime.h"
#include "economy/Wallet.h"
#include "level_runtime/Art.h"

namespace qm {

namespace {

constexpr int kShownFrame = 2;

struct Claim {
    const char* item;  // the analytics item
    bool RootFields::*claimed;
    const char* flagKey;
    const char* animation;
    Currency currency;
    std::int32_t RootFields::*amount;
};

// The order matters: entry 0 belongs to the panel's "p1" and "c1", entry 1 to "p2" and "c2", entry
// 2 to "p3" and "c3".
const Claim kClaims[3] = {
    {"DAILYREWARD_FREEHINT", &RootFields::hintcollect, "hintcollect", "anim", Currency::Hints,
     &RootFields::RewardCountHint},
    {"DAILYREWARD_FREESKIP", &RootFields::skipcollect, "skipcollect", "anim1", Currency::Skips,
     &RootFields::RewardCountSkip},
    {"DAILYREWARD_FREEKEY", &RootFields::keycollect, "keycollect", "anim2", Currency::Keys,
     &RootFields::RewardCountKey},
};

const char* boolText(bool b) {
    return b ? "true" : "false";
}

}  // namespace

DailyReward::DailyReward(Economy& economy, std::unique_ptr<ServerTime> clock) : e_(economy), clock_(std::move(clock)) {}
// Defined here, where ServerTime is a complete type, as destroying the unique_ptr requires.
DailyReward::~DailyReward() = default;

std::shared_ptr<DisplayObject> DailyReward::panel() const {
    return e_.host().instance("dailyreward");
}

#ifndef QM_BUILD_SECONDS
#error "the build sets QM_BUILD_SECONDS, the day of the build in seconds since 1970"
#endif

// The accepted era reaches kEraSeconds to either side of the build day, so a build also moves the
// range of times it accepts.
double DailyReward::eraFirst() {
    return static_cast<double>(QM_BUILD_SECONDS) - kEraSeconds;
}
double DailyReward::eraLast() {
    return static_cast<double>(QM_BUILD_SECONDS) + kEraSeconds;
}

bool DailyReward::inEra(double seconds) {
    return seconds >= eraFirst() && seconds <= eraLast();
}

// Gives 0, meaning no earlier stamp, when the stamp lies outside the era or too far ahead of the
// clock. Otherwise one wrong future stamp would have every later time refused until the clock
// caught up.
double DailyReward::usableStamp(double stamp, double seconds) {
    return inEra(stamp) && stamp <= seconds + kStampSlackSeconds ? stamp : 0;
}

// A stamp ahead of the clock by no more than the slack stays in force, so this time is refused.
// One further ahead counts as 0, and the time is accepted.
bool DailyReward::acceptable(double seconds, double stamp) {
    return inEra(seconds) && seconds >= usableStamp(stamp, seconds);
}

// ---- the start-up check

void DailyReward::gettime() {
    // The second callback is empty: when it is the one called, flags and stamp stay as they were.
    clock_->ask([this](double seconds) { htmlLoaded(seconds); }, [] {});
}

void DailyReward::htmlLoaded(double seconds) {
    RootFields& f = e_.fields();
    if (!acceptable(seconds, f.gift_opened_server_Time)) return;
    f.numCurrentTime = seconds;
    // Without a usable stamp the subtraction takes away 0, so the waiting time becomes the whole
    // server time.
    f.check_gift_waiting_Time = seconds - usableStamp(f.gift_opened_server_Time, seconds);
    // The window must be exceeded: a wait of exactly kWindowSeconds resets nothing.
    if (f.check_gift_waiting_Time > kWindowSeconds) resetvalues();
}

void DailyReward::resetvalues() {
    RootFields& f = e_.fields();
    f.isDailyRewardShow = false;
    f.hintcollect = false;
    f.skipcollect = false;
    f.keycollect = false;
    e_.host().store(f.isDailyRewardShow);
    e_.host().store(f.hintcollect);
    e_.host().store(f.skipcollect);
    e_.host().store(f.keycollect);
}

// ---- the stamp

void DailyReward::gettime1() {
    clock_->ask([this](double seconds) { htmlLoaded1(seconds); }, [] {});
}

void DailyReward::htmlLoaded1(double seconds) {
    RootFields& f = e_.fields();
    if (!acceptable(seconds, f.gift_opened_server_Time)) return;
    f.numCurrentTime = seconds;
    // DailyRewardFun() leads here at each opening and at the refresh after a claim, so the window
    // counts from the latest accepted answer.
    f.gift_opened_server_Time = seconds;
    e_.host().store(f.gift_opened_server_Time);
}

// ---- the panel

void DailyReward::DailyRewardFun() {
    auto p = panel();
    if (!p) return;
    RootFields& f = e_.fields();
    // The title opens the panel by itself only while this flag is false; it stays set until
    // resetvalues() clears it.
    if (!f.isDailyRewardShow) {
        f.isDailyRewardShow = true;
        e_.host().store(f.isDailyRewardShow);
    }
    gettime1();
    p->setVisible(true);
    art::frame(p, kShownFrame);
    art::label(art::at(p, "rtxt"), f.Language);
    art::onPress(art::at(p, "btnclose"), "dailyrewardclose", [this] { dailyrewardclose(); });
    art::visible(art::at(p, "ss"), false);
    showBalances();
    fillPromotionSlots();
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        auto picture = art::at(p, "p" + n);
        auto button = art::at(p, "c" + n);
        // Full opacity comes back first, so gifts freed by resetvalues() lose the dimming of an
        // earlier opening.
        if (picture) picture->setAlpha(1);
        if (button) button->setAlpha(1);
        // A claimed gift says so and takes no more presses (a press would do nothing).
        const bool claimed = f.*kClaims[k - 1].claimed;
        art::frame(button, claimed ? 2 : 1);
        if (button) button->setMouseEnabled(!claimed);
        art::onPress(button, "claimfunn", [this, k] { claimfunn(k); });
        auto label = art::at(button, "txt");
        art::label(label, f.Language);
        art::noInput(label, true);
    }
    for (const Claim& claim : kClaims) {
        auto fly = art::at(p, claim.animation);
        art::frame(fly, 1);
        art::noInput(fly, true);
    }
    // Runs after the loop above, which would otherwise set the claimed gifts back to full opacity.
    for (int k = 1; k <= 3; ++k)
        if (f.*kClaims[k - 1].claimed) {
            const std::string n = std::to_string(k);
            for (const std::string& name : {"p" + n, "c" + n})
                if (auto o = art::at(p, name)) o->setAlpha(0.5);
        }
}

void DailyReward::showBalances() {
    auto p = panel();
    const RootFields& f = e_.fields();
    art::counterText(art::at(p, "htxt"), art::number(f.NewTotalHintCount));
    art::counterText(art::at(p, "stxt"), art::number(f.NewTotalSkipCount));
    art::counterText(art::at(p, "ktxt"), art::number(f.NewTotalKeyCount));
}

// The promotion slots: the reward module in promo_mc1, the exit module in promo_mc, else
// their offline buttons.
void DailyReward::fillPromotionSlots() {
    auto p = panel();
    e_.host().online().fillRewardPromotionSlot(art::at(p, "promo_mc1"));
    e_.host().online().fillPromotionSlot(art::at(p, "promo_mc"), PromotionPlace::RewardPanel);
}

void DailyReward::claimfunn(int button) {
    if (button < 1 || button > 3) return;
    const Claim& claim = kClaims[button - 1];
    RootFields& f = e_.fields();
    auto p = panel();
    // The flag is set below before the gift is credited, so a second press during the animation
    // ends here and adds nothing.
    if (!p || f.*claim.claimed) return;
    e_.host().analytics().logDailyRewardAdEvent(claim.item);
    f.*claim.claimed = true;
    e_.host().storeKey(claim.flagKey);
    art::visible(art::at(p, "ss"), true);
    auto fly = art::at(p, claim.animation);
    e_.host().Playsound("coin");
    e_.wallet().add(claim.currency, f.*claim.amount);
    // A weak pointer keeps the callback from holding the panel alive; if the panel is gone when
    // the animation ends, the follow-up is skipped.
    std::weak_ptr<DisplayObject> weak = p;
    art::playToEnd(fly, [this, weak] {
        if (weak.lock()) animendpopuphint();
    });
}

void DailyReward::animendpopuphint() {
    auto p = panel();
    for (const Claim& claim : kClaims) art::frame(art::at(p, claim.animation), 1);
    // The wallet was credited at the press; this panel's own numbers are redrawn only now, as the
    // animation ends.
    showBalances();
    e_.wallet().updateCoins();
    e_.host().loop().setTimeout(
        kRefreshDelayMs,
        [this] {
            // The panel is looked up again because it may have gone or been closed during the
            // delay. Without the visibility test, DailyRewardFun() would reopen a panel the player
            // has just closed.
            auto p = panel();
            if (!p || !p->visible()) return;
            art::visible(art::at(p, "ss"), false);
            DailyRewardFun();
        },
        e_.owner());
}

void DailyReward::dailyrewardclose() {
    const RootFields& f = e_.fields();
    e_.host().analytics().logDailyRewardFreeClose(std::string("Free_Hint, ") + boolText(f.hintcollect) + "Free_Skip, " +
                                                  boolText(f.skipcollect) + "Free_Key, " + boolText(f.keycollect));
    e_.host().ClickSound();
    auto p = panel();
    // Closing leaves the claimed flags alone, so gifts not yet taken can still be claimed if the
    // panel is opened again.
    art::visible(p, false);
    art::frame(p, 1);
}

}  // namespace qm
