#pragma once
// The star track: seven milestones of total stars (9 to 135), each with one free reward of
// skips and hints the player claims by hand on a strip that scrolls sideways, with a progress
// bar and the hint, skip and video balances. Opened from the title, the store page and the
// congratulation panel; a completion that passes a milestone first shows the teaser, which
// leads to the track with the strip at that milestone.
//
// The strip stops at its ends: a drag holds it between them with no stretch, and a fling
// never passes either. A claim button answers clicks once a tap (a release where the press
// was) has been made on the strip; a drag arms nothing.
#include <array>
#include <memory>

namespace qm {

class DisplayObject;
class Economy;
class TouchScroller;
enum class Currency;

class StarTrack {
public:
    struct Grant {
        Currency currency;
        int amount;
    };
    struct Milestone {
        int stars;
        std::array<Grant, 2> grants;  // amount 0: none
        const char* animation;
        double stripX;  // where the teaser leaves the strip
    };
    static const std::array<Milestone, 7>& milestones();
    static constexpr double kMaskWidth = 1320;
    static constexpr double kMaskHeight = 1100;
    static constexpr const char* kPanelSymbol = "PiggyMc";
    static constexpr const char* kTeaserSymbol = "PiggyBankMc";

    explicit StarTrack(Economy& economy);
    ~StarTrack();

    void piggyfun();
    void piggyclose();
    // The teaser of a milestone passed (its latch and the strip's place are the caller's).
    void piggypopfun();
    bool teaserShowing() const;
    // The claim of milestone k (1..7) by its button.
    void hpiggypurchase(int k);
    // The panel and its counters while it shows.
    bool shown() const;
    void showBalances();

    const std::shared_ptr<DisplayObject>& piggy() const { return piggy_; }
    const std::shared_ptr<DisplayObject>& strip() const { return strip_; }

private:
    void initPiggyBank();
    void psetScroller();
    void ponTouchDown(double stageX);
    void ponTouchUp(double stageX);
    void claim(int k);

    Economy& e_;
    std::shared_ptr<DisplayObject> piggy_;
    std::shared_ptr<DisplayObject> strip_;
    std::shared_ptr<DisplayObject> teaser_;
    std::unique_ptr<TouchScroller> scroller_;
    bool dragging_ = false;
    bool positioned_ = false;  // Plpanx set since the start of this run
    double downX_ = 0;
};

}  // namespace qm
