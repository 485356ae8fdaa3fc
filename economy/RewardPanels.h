#pragma once
// What is left of the reward panels outside their own parts: the day stamp of the daily
// reward's first showing, the extra-reward flag of "Maintitle", and the second set of wheel
// angles with its draw.
#include <functional>

namespace qm {

class RootHost;

class RewardPanels {
public:
    explicit RewardPanels(RootHost& host) : host_(host) {}

    void DailyRewardCheck();
    void claimPanel();
    std::function<double()> createRandomNumberGeneratorfreem();

private:
    RootHost& host_;
};

}  // namespace qm
