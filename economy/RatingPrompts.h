#pragma once
// The game's questions to the player and its way to its own store page: the rating prompt
// after completed levels (yes hands over to the device's in-app review, where it has one),
// the store rating link of the rate buttons, the player-type choice (expert or beginner,
// offered until the player has chosen or has started a level; nothing in play reads it), and
// the five-star panel, which leads low ratings to the contact mail and high ones to the
// store page.
#include <memory>

namespace qm {

class DisplayObject;
class Economy;

class RatingPrompts {
public:
    static constexpr double kStarChoiceDelayMs = 300;
    static constexpr const char* kFiveStarSymbol = "Mcrateuspanel";

    explicit RatingPrompts(Economy& economy) : e_(economy) {}

    // The rating prompt and its two answers.
    void ratemepopfun();
    void yesfunn();
    void nofunn();
    // The store page of the game, and the rate buttons' ways to it.
    void rateusFun();
    void Ratingfun1();
    // The player-type choice: offered while none was chosen; 1 for p1 (expert), else beginner.
    void playerfun();
    void Selecttypefun(int stt);
    // The five-star panel and its buttons.
    void rateuspanell();
    void ratefunnn(int stars);
    void closefun();
    void emailfun();
    void ratfunnn();

    const std::shared_ptr<DisplayObject>& fiveStarPanel() const { return rateuspanel_; }

private:
    Economy& e_;
    std::shared_ptr<DisplayObject> rateuspanel_;
};

}  // namespace qm
