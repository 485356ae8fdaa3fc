// The reward panels of start-up and the title (see RewardPanels.h).
#include "economy/RewardPanels.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "platform/device/Settings.h"
#include "platform/display/Clip.h"
#include "platform/net/Http.h"
#include "platform/values/ValueMap.h"

namespace qm {

namespace {

constexpr double kDaySeconds = 86400;

void onPress(const std::shared_ptr<DisplayObject>& o, const std::string& key, std::function<void()> fn) {
    if (o) o->addEventListener(EventType::PointerDown, key, [fn = std::move(fn)](Event&) { fn(); });
}

// One draw: the last angle of the bag, which is refilled with the whole set in a new order
// (a Fisher-Yates shuffle) whenever it runs empty.
double drawFrom(const Value& set, Value& bag, std::mt19937& random) {
    if (!bag.isArray()) bag = Value::array();
    if (bag.size() == 0) {
        std::vector<Value> angles;
        for (std::size_t i = 0; i < set.size(); ++i) angles.push_back(set.at(i));
        if (angles.empty()) return 0;
        for (std::size_t i = angles.size() - 1; i > 0; --i) {
            std::uniform_int_distribution<std::size_t> pick(0, i);
            std::swap(angles[i], angles[pick(random)]);
        }
        for (Value& a : angles) bag.push(a);
    }
    const Value angle = bag.at(bag.size() - 1);
    bag.asArray()->dense.pop_back();
    return angle.asNumber();
}

std::mt19937& wheelRandom() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

}  // namespace

void RewardPanels::DailyRewardCheck() {
    RootFields& f = host_.fields();
    if (!f.isDailyRewardShow || f.Dayvalue4) return;
    f.Dayvalue4 = true;
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm today{};
    localtime_r(&now, &today);
    f.rewarddays = today.tm_mday;
    f.rewardmonth = today.tm_mon + 1;
    f.rewardyear = today.tm_year + 1900;
    for (const char* key : {"Dayvalue4", "rewarddays", "rewardmonth", "rewardyear"}) host_.storeKey(key);
}

void RewardPanels::gettime() {
    const std::string script = host_.settings().endpoint("serverTime");
    if (script.empty()) return;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    HttpTextHandlers handlers;
    handlers.onComplete = [this](std::string body) {
        char* end = nullptr;
        const double seconds = std::strtod(body.c_str(), &end);
        if (end == body.c_str() || !std::isfinite(seconds)) return;  // not a time: ignored
        serverSeconds_ = seconds;
        RootFields& f = host_.fields();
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

void RewardPanels::playerfun() {
    if (host_.fields().playertype) return;
    auto popup = host_.instance("playerpopup");
    if (!popup) return;
    popup->setVisible(true);
    for (int stt : {1, 2}) {
        auto button = host_.instance("playerpopup.p" + std::to_string(stt));
        if (button) button->addEventListener(EventType::PointerDown, "Selecttypefun", [this, stt](Event&) { Selecttypefun(stt); });
    }
}

void RewardPanels::Selecttypefun(int stt) {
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

void RewardPanels::claimPanel() { host_.fields().ExtraGet = false; }

void RewardPanels::closepanel() {
    if (auto panel = host_.instance("cantUse_Panel")) panel->setVisible(false);
    host_.ClickSound();
}

// ---- star track

void RewardPanels::piggyfun() {
    if (!piggy_) {
        auto holder = host_.instance("Emc1");
        if (!holder) return;
        piggy_ = host_.getClass(kStarTrackSymbol);
        piggy_->setName("piggy");
        holder->addChild(piggy_);
        onPress(piggy_->find("closebtn"), "piggyclose", [this] {
            host_.ClickSound();
            piggy_->setVisible(false);
        });
    }
    piggy_->setVisible(true);
}

// ---- free spin wheel

void RewardPanels::spinvisiblefree(const std::shared_ptr<DisplayObject>& icon,
                                     const std::shared_ptr<DisplayObject>& panel) {
    if (!icon || !panel) return;
    // The title's holders are art of the title frames: a return to the title brings fresh
    // ones, and the icon and the panel move into them again.
    if (auto holder = host_.instance("spinmcfree"); holder && icon->parent() != holder.get()) holder->addChild(icon);
    if (auto holder = host_.instance("spinpackfree"); holder && panel->parent() != holder.get()) {
        holder->addChild(panel);
        panel->setVisible(false);
    }
    icon->setVisible(host_.fields().spincountfree > 0);
    std::weak_ptr<DisplayObject> weakPanel = panel;
    onPress(icon, "spinfree", [this, weakPanel] {
        auto p = weakPanel.lock();
        if (!p || !host_.fields().spincountfree) return;
        host_.panelSoundFun();
        p->setVisible(true);
    });
    onPress(panel->find("closebtn"), "spinclose", [this, weakPanel] {
        host_.ClickSound();
        if (auto p = weakPanel.lock()) p->setVisible(false);
    });
}

std::function<double()> RewardPanels::createRandomNumberGeneratorfreeh() {
    // The draw lives in a root field, so it holds the host (which outlives it), not this.
    RootHost* host = &host_;
    return [host] {
        RootFields& f = host->fields();
        return drawFrom(f.originalArrayfreeh, f.shuffledArrayfreeh, wheelRandom());
    };
}

std::function<double()> RewardPanels::createRandomNumberGeneratorfreem() {
    // The draw lives in a root field, so it holds the host (which outlives it), not this.
    RootHost* host = &host_;
    return [host] {
        RootFields& f = host->fields();
        return drawFrom(f.originalArrayfreem, f.shuffledArrayfreem, wheelRandom());
    };
}

// ---- daily reward

void RewardPanels::DailyRewardFun() {
    auto panel = host_.instance("dailyreward");
    if (!panel) return;
    RootFields& f = host_.fields();
    f.isDailyRewardShow = true;
    host_.storeKey("isDailyRewardShow");
    // The next window is 24 hours from the server's time, when the server has answered.
    if (serverSeconds_ >= 0) {
        f.gift_opened_server_Time = serverSeconds_;
        host_.storeKey("gift_opened_server_Time");
    }
    host_.MainStorage();
    host_.panelSoundFun();
    panel->setVisible(true);
    onPress(panel->find("closebtn"), "dailyclose", [this] {
        host_.ClickSound();
        if (auto p = host_.instance("dailyreward")) p->setVisible(false);
    });
}

}  // namespace qm
