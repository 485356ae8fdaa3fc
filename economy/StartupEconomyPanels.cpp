// The economy's panels as the title opens them: the store page on a section, the star track,
// the free spin wheel's icon and panel with its draws, the daily-reward panel, and the help
// prices that every spend reads.
#include <algorithm>
#include <random>
#include <vector>

#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "economy/SpendCosts.h"
#include "economy/StartupEconomy.h"
#include "platform/display/Clip.h"

namespace qm {

namespace {

Clip* asClip(const std::shared_ptr<DisplayObject>& o) { return o ? o->asClip() : nullptr; }

void onPress(const std::shared_ptr<DisplayObject>& o, const std::string& key, std::function<void()> fn) {
    if (o) o->addEventListener(EventType::PointerDown, key, [fn = std::move(fn)](Event&) { fn(); });
}

// Every language-framed clip at or below `o` shown on the frame of `language`.
void putOnLanguage(DisplayObject& o, const std::string& language) {
    if (Clip* c = o.asClip(); c && c->hasLabel(language)) c->gotoAndStop(language);
    // A copy: moving a clip may change the children it holds.
    for (const auto& child : std::vector(o.children())) putOnLanguage(*child, language);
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

// ---- store page

void StartupEconomy::earnCoins(int code) {
    RootFields& f = host_.fields();
    f.selectedState = f.LevelID != 0 ? f.LevelID : code;
    showCoinsPanel(true);
}

void StartupEconomy::showCoinsPanel(bool shown) {
    if (!holder_ || !page_) return;
    holder_->setVisible(shown);
    page_->setVisible(shown);
    if (!shown) return;
    // Frame 1 is the hints section; 2 to 4 skips, videos and keys.
    const std::int32_t section = host_.fields().gemsvalue;
    if (Clip* page = asClip(page_)) page->gotoAndStop(section >= 1 && section <= 3 ? section + 1 : 1);
    onPress(page_->find("closebtn"), "showCoinsPanel", [this] {
        host_.ClickSound();
        showCoinsPanel(false);
    });
}

void StartupEconomy::LanSet() {
    if (page_) putOnLanguage(*page_, host_.fields().Language);
}

// ---- star track

void StartupEconomy::piggyfun() {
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

void StartupEconomy::spinvisiblefree(const std::shared_ptr<DisplayObject>& icon,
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

std::function<double()> StartupEconomy::createRandomNumberGeneratorfreeh() {
    // The draw lives in a root field, so it holds the host (which outlives it), not this.
    RootHost* host = &host_;
    return [host] {
        RootFields& f = host->fields();
        return drawFrom(f.originalArrayfreeh, f.shuffledArrayfreeh, wheelRandom());
    };
}

std::function<double()> StartupEconomy::createRandomNumberGeneratorfreem() {
    // The draw lives in a root field, so it holds the host (which outlives it), not this.
    RootHost* host = &host_;
    return [host] {
        RootFields& f = host->fields();
        return drawFrom(f.originalArrayfreem, f.shuffledArrayfreem, wheelRandom());
    };
}

// ---- daily reward

void StartupEconomy::DailyRewardFun() {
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

// ---- prices

void StartupEconomy::initValue() {
    RootFields& f = host_.fields();
    auto timeline = host_.levelTimeline();
    const bool puzzle = timeline && isPuzzleScreen(timeline->currentLabel());
    const SpendCosts costs = spendCosts(f.LearderValue, puzzle);
    f.REQUIRED_WALKTHROUGH_COINS = costs.walkthrough;
    f.REQUIRED_VIDEO_PUZZLE_COINS = costs.videoPuzzle;
    f.REQUIRED_HINT_PUZZLE_COINS = costs.hint;
    // The puzzle skip is priced only while a level is there to skip in.
    if (host_.levelAttached()) f.REQUIRED_SKIP_PUZZLE_COINS = costs.skipPuzzle;
}

}  // namespace qm
