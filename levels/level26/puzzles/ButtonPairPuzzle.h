#pragma once
// The button-pair puzzle of level 26's screen "zoom51": five buttons a1..a5 pressed through
// five stages. Each stage has one pair that must both be lit; its other three buttons are
// traps that send the puzzle back to stage 1. Passing stage 5 solves it.
//
//   press(b)   lights b and says what falls due 180 ms later (the screen keeps the delay):
//              a trap gives Restart, a completed pair of stages 1 to 4 gives Advance to the
//              next stage; the pair of stage 5 solves at once. The steps of one press come in
//              the order they were set, and when several fall due together the last decides.
//   apply(s)   a step that fell due: Restart sets up stage 1, Advance the stage it names,
//              both with every button unlit.
//
// One press handler is active at a time: a stage's set-up takes the earlier stage's away, so
// a press is judged by the stage on show only (no trap of an earlier stage is run again).
// Nothing here is saved: leaving the screen loses the stage.
#include <array>
#include <vector>

namespace qm {

class ButtonPairPuzzle {
public:
    static constexpr int kButtons = 5;
    static constexpr int kStages = 5;
    static constexpr double kStepMs = 180;

    struct Pair {
        int first = 0;
        int second = 0;
    };

    struct Step {
        enum class Kind { Restart, Advance };
        Kind kind = Kind::Restart;
        int stage = 1;  // the stage it sets up
        friend bool operator==(const Step&, const Step&) = default;
    };

    struct Press {
        bool refused = false;   // the puzzle is solved: its buttons no longer answer
        std::vector<Step> due;  // in the order they were set
        bool solved = false;    // the pair of stage 5: solved at once
    };

    ButtonPairPuzzle() { restart(); }

    // Stage 1, every button unlit, not solved.
    void restart();
    Press press(int button);
    void apply(const Step& step);

    int stage() const { return stage_; }
    bool lit(int button) const;
    bool solved() const { return solved_; }

    static Pair pair(int stage);
    static bool isTrap(int stage, int button);

private:
    void setUp(int stage);

    int stage_ = 1;
    std::array<bool, kButtons> lit_{};
    bool solved_ = false;
};

}  // namespace qm
