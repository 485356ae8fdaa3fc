// The rest of the reward panels (see RewardPanels.h).
#include "economy/RewardPanels.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>
#include <vector>

#include "core/RootHost.h"
#include "core/state/RootFields.h"

namespace qm {

namespace {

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
    host_.store(f.Dayvalue4);
    host_.store(f.rewarddays);
    host_.store(f.rewardmonth);
    host_.store(f.rewardyear);
}

void RewardPanels::claimPanel() {
    host_.fields().ExtraGet = false;
}

std::function<double()> RewardPanels::createRandomNumberGeneratorfreem() {
    // The draw lives in a root field, so it holds the host (which outlives it), not this.
    RootHost* host = &host_;
    return [host] {
        RootFields& f = host->fields();
        return drawFrom(f.originalArrayfreem, f.shuffledArrayfreem, wheelRandom());
    };
}

}  // namespace qm
