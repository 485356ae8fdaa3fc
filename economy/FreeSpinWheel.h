#pragma once
// The free spin wheel: eight segments paying hints, skips or videos. A first completion of
// level 1 and of every fifth level grants one spin (the wheel opens over the congratulation
// screen; a spin not taken waits behind the title's icon); a used spin offers one more for a
// rewarded advert. The stop comes from a shuffle bag of nine angles (two full turns, then
// every eighth of a turn, 0 twice), so each run of nine spins stops twice at position 0 and
// once at every other; the prize is the segment whose zone the fixed pointer meets.
//
// From the press on the spin button to the end of the prize's fly animation no touch
// reaches the game; input comes back however the chain ends (a zone the pointer misses
// takes the segment the drawn angle stands for).
#include <array>
#include <memory>
#include <random>
#include <string>

#include "platform/tween/Tweener.h"

namespace qm {

class DisplayObject;
class Economy;
enum class Currency;

class FreeSpinWheel {
public:
    struct Segment {
        int value;
        Currency currency;
        const char* sound;  // "" for none
        int playFrom;       // the prize clip's first frame
        const char* fly;    // the fly animation inside the prize clip
    };
    static const std::array<Segment, 8>& segments();
    static std::string faceText(const Segment& row);
    static constexpr double kSpinMs = 1500;
    static constexpr int kPrizeFrame = 10;
    static constexpr double kInputGuardMs = 10000;

    explicit FreeSpinWheel(Economy& economy);
    ~FreeSpinWheel();

    // The refresh of every title entry (the title set-up made the icon and the panel once per
    // run and hands them in): the icon into spinpackfree, shown while a spin is left, the
    // panel ready for spinmcfree, the spin armed while a spin is left.
    void spinvisiblefree(const std::shared_ptr<DisplayObject>& icon, const std::shared_ptr<DisplayObject>& panel);
    void spin_funfree();
    void freespinstart();
    void closespinpanelfree();
    // The wheel opened for the spin a level's completion granted.
    void showGranted();
    // A rewarded advert's spin while the wheel shows.
    void advertSpin();
    // The wheel is shown (its container on screen).
    bool shown() const;
    // The three counters while the wheel shows.
    void showBalances();
    // The segment of a stop angle (720 to 1080), as the art lays the segments out.
    static int segmentAt(double angle);

    double getRandomNumberfree();
    std::function<double()> createRandomNumberGeneratorfreeh();

private:
    std::shared_ptr<DisplayObject> wheel() const { return panel_; }
    void placeWheel();
    void faceValues();
    void spinFace(bool counter);
    void armSpinner();
    void prizeClipsIdle();
    void stopspinnerfree(double angle);
    void spinendfun(int k);
    void coinanimationspin(int k);
    void coincollect1free(int k);
    void rootInput(bool on);

    Economy& e_;
    std::shared_ptr<DisplayObject> icon_;
    std::shared_ptr<DisplayObject> panel_;
    std::unique_ptr<Tweener> tweener_;
    bool spinning_ = false;
    unsigned spinSerial_ = 0;
    std::mt19937 random_{20240611};
};

}  // namespace qm
