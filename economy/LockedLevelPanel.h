#pragma once
// The locked-level panel (cantUse_Panel): a level the player has not come to through play
// may be opened at once for two keys. The catalogue puts the panel on its frame (2: not
// released yet, only a close button; 3: open for keys) and shows it, then cantUsefun wires
// that frame. Too few keys lead to frame 4 with a rewarded advert for a key and the store's
// keys tab. An opened level goes into both opened lists for good and starts.
//
// The level is the current level ssst, which the caller has set; the charge tests the key
// balance again when it charges and never leaves it below 0.
namespace qm {

class Economy;

class LockedLevelPanel {
public:
    static constexpr int kNotReleasedFrame = 2;
    static constexpr int kOfferFrame = 3;
    static constexpr int kShortFrame = 4;

    explicit LockedLevelPanel(Economy& economy) : e_(economy) {}

    void cantUsefun();
    void openfunn();
    void wadfub();
    void refifub();
    void closepanel();
    // A rewarded advert's key while the panel shows: one key, and a new attempt to open
    // the level, except on the not-released frame, which opens nothing.
    void advertReward();
    bool shown() const;

private:
    Economy& e_;
};

}  // namespace qm
