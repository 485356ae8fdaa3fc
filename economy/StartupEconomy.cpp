/*
 * Keeps the daily-reward state, converts an old balance, offers the player type, builds the hidden
 * store page and refreshes the balances. The methods share no call chain but the root fields: each
 * change is made there first and then stored by key name. The daily reward runs in a circle:
 * DailyRewardFun marks the panel shown, DailyRewardCheck stamps the date once, and the answer to
 * gettime clears both marks when more than a day has passed.
 */
#include "economy/StartupEconomy.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "online/AnalyticsCatalogue.h"
#include "online/OnlineServices.h"
#include "platform/device/Settings.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/net/Http.h"

namespace qm {

namespace {

constexpr double kDaySeconds = 86400;

Clip* asClip(const std::shared_ptr<DisplayObject>& o) { return o ? o->asClip() : nullptr; }

void showBalance(RootHost& host, const char* counter, double value) {
    // A screen without this counter is skipped, so updateCoins can run wherever the player is.
    auto text = std::dynamic_pointer_cast<TextField>(host.instance(std::string(counter) + ".txtCoins"));
    if (!text) return;
    // As the game writes numbers everywhere (10, 2.5, 1000000), whichever screen fills it.
    text->setText(Value(value).asText());
}

}  // namespace

// Dayvalue4 is the latch: the local date is stamped at the first check after the panel was shown,
// and not again until gettime clears it.
void StartupEconomy::DailyRewardCheck() {
    RootFields& f = host_.fields();
    if (!f.isDailyRewardShow || f.Dayvalue4) return;
    f.Dayvalue4 = true;
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm today{};
    localtime_r(&now, &today);
    f.rewarddays = today.tm_mday;
    // tm_mon counts from 0 and tm_year from 1900, so March 2024 arrives as 2 and 124 and is kept
    // as 3 and 2024.
    f.rewardmonth = today.tm_mon + 1;
    f.rewardyear = today.tm_year + 1900;
    for (const char* key : {"Dayvalue4", "rewarddays", "rewardmonth", "rewardyear"}) host_.storeKey(key);
}

// Setting TotalHintCount to 0 is what makes this happen once. A count of 20 becomes 4 in
// NewTotalHintCount; a count of 4 leaves everything alone, TotalGemCount included.
void StartupEconomy::hintchange() {
    RootFields& f = host_.fields();
    if (!(f.TotalHintCount >= 5)) return;
    f.panelvis = 1;
    f.NewTotalHintCount = f.TotalHintCount / 5;
    f.TotalHintCount = 0;
    f.TotalGemCount = f.TotalGemCount / 5;
    for (const char* key : {"panelvis", "NewTotalHintCount", "TotalHintCount", "TotalGemCount"}) host_.storeKey(key);
    host_.MainStorage();
    updateCoins();
    host_.online().CheckNetBeforeSave();
}

void StartupEconomy::gettime() {
    const std::string script = host_.settings().endpoint("serverTime");
    if (script.empty()) return;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    HttpTextHandlers handlers;
    handlers.onComplete = [this](std::string body) {
        char* end = nullptr;
        const double seconds = std::strtod(body.c_str(), &end);
        // strtod leaves end at the start when it finds no number, which tells a page of text from
        // a real 0.
        if (end == body.c_str() || !std::isfinite(seconds)) return;  // not a time: ignored
        // Kept before the day test, because DailyRewardFun needs the time even when no new window
        // opens.
        serverSeconds_ = seconds;
        RootFields& f = host_.fields();
        // Strictly more than a day: a difference of 86400 seconds changes nothing, 86401 opens the
        // window.
        if (!(seconds - f.gift_opened_server_Time > kDaySeconds)) return;
        f.gift_Timer_checked = true;
        f.Dayvalue4 = false;
        f.isDailyRewardShow = false;
        f.hintcollect = false;
        f.skipcollect = false;
        f.keycollect = false;
        for (const char* key :
             {"gift_Timer_checked", "Dayvalue4", "isDailyRewardShow", "hintcollect", "skipcollect", "keycollect"})
            host_.storeKey(key);
    };
    handlers.onError = [](const HttpError&) {};
    host_.http().getText(script + "?time=" + std::to_string(ms), std::move(handlers));
}

void StartupEconomy::playerfun() {
    if (host_.fields().playertype) return;
    auto popup = host_.instance("playerpopup");
    if (!popup) return;
    popup->setVisible(true);
    for (int stt : {1, 2}) {
        auto button = host_.instance("playerpopup.p" + std::to_string(stt));
        if (button) button->addEventListener(EventType::PointerDown, "Selecttypefun", [this, stt](Event&) { Selecttypefun(stt); });
    }
}

// playertype records just that a choice was made, which stops playerfun from asking again; which
// choice it was goes into sharedobj3, where exactly one of the two entries is true.
void StartupEconomy::Selecttypefun(int stt) {
    host_.panelSoundFun();
    const bool expert = stt == 1;
    RootFields& f = host_.fields();
    f.playertype = true;
    host_.storeKey("playertype");
    // Kept in the record for the reports; nothing in play reads them.
    f.sharedobj3.set("ExpertPlayer", expert);
    f.sharedobj3.set("BiginnerPlayer", !expert);
    if (auto popup = host_.instance("playerpopup")) popup->setVisible(false);
    host_.analytics().logPlayerTypeEvent(expert ? "EXPERT_PLAYER" : "BIGINNER_PLAYER");
}

void StartupEconomy::claimPanel() { host_.fields().ExtraGet = false; }

// A second call replaces the earlier page instead of stacking another on it. Holder and page are
// hidden separately, so both have to be made visible to show the page.
void StartupEconomy::calEarnPage() {
    auto holderArt = host_.instance("Emc1");
    if (!holderArt) return;
    if (holder_) holder_->removeFromParent();
    holder_ = std::make_shared<Clip>();
    holder_->setName("mcEarnCoins");
    page_ = host_.getClass("earncoin_mc");
    page_->setName("mcEarnCoins");
    holder_->addChild(page_);
    holderArt->addChild(holder_);
    holder_->setVisible(false);
    page_->setVisible(false);
    if (Clip* page = asClip(page_)) page->gotoAndStop(1);
}

void StartupEconomy::closepanel() {
    if (auto panel = host_.instance("cantUse_Panel")) panel->setVisible(false);
    host_.ClickSound();
}

void StartupEconomy::updateCoins() {
    RootFields& f = host_.fields();
    // The title's counters, where the title shows them.
    showBalance(host_, "coins_mc", f.NewTotalHintCount);
    showBalance(host_, "coins_mc1", f.NewTotalSkipCount);
    showBalance(host_, "coins_mc2", f.TotalGemCount);
    showBalance(host_, "coins_mc3", f.NewTotalKeyCount);
    for (const char* key : {"tcoin", "TotalHintCount", "NewTotalHintCount", "TotalGemCount", "NewTotalSkipCount",
                            "NewTotalKeyCount"})
        host_.storeKey(key);
    host_.MainStorage();
}

}  // namespace qm
