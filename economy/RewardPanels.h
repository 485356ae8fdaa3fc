#pragma once
// The reward panels as start-up and the title use them so far: the daily reward's day stamp,
// server time and panel, the player-type offer, the star track opened and closed, the free
// spin wheel's icon and panel with its draws, and the locked-level panel's close button. The
// claims, the spin itself and the star-track rewards come with their own screens.
#include <functional>
#include <memory>

namespace qm {

class DisplayObject;
class RootHost;

class RewardPanels {
public:
    explicit RewardPanels(RootHost& host) : host_(host) {}

    void DailyRewardCheck();
    void gettime();
    void DailyRewardFun();
    void playerfun();
    // The player-type pop-up's choice: 1 for p1 (expert), anything else beginner.
    void Selecttypefun(int stt);
    void claimPanel();
    void closepanel();
    void piggyfun();
    void spinvisiblefree(const std::shared_ptr<DisplayObject>& icon, const std::shared_ptr<DisplayObject>& panel);
    std::function<double()> createRandomNumberGeneratorfreeh();
    std::function<double()> createRandomNumberGeneratorfreem();

    // The star track's panel and the symbol it is made from.
    static constexpr const char* kStarTrackSymbol = "StarTrack";
    const std::shared_ptr<DisplayObject>& piggy() const { return piggy_; }

private:
    RootHost& host_;
    std::shared_ptr<DisplayObject> piggy_;
    // The server's time (seconds) of the last answer; the daily reward's window starts there.
    double serverSeconds_ = -1;
};

}  // namespace qm
