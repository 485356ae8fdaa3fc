#pragma once
// The miss counter of a hidden-object picture: five taps that find nothing are allowed, the
// fifth starts the penalty, and the counter is five again once the penalty begins. It lives
// in memory only: every entry of the picture counts from five.
//
//   MissCounter misses;
//   misses.enter();                                              // every entry
//   if (misses.miss() == MissCounter::Miss::Penalty) { ...250 ms...; misses.penaltyStarts(); }
namespace qm {

class MissCounter {
public:
    static constexpr int kMisses = 5;

    enum class Miss {
        Counted,  // one miss less
        Penalty,  // that was the last one: the penalty starts
        Ignored,  // the counter stands at 0 while the penalty is about to start
    };

    void enter() { left_ = kMisses; }
    Miss miss() {
        if (left_ == 0) return Miss::Ignored;
        --left_;
        return left_ == 0 ? Miss::Penalty : Miss::Counted;
    }
    void penaltyStarts() { left_ = kMisses; }
    int left() const { return left_; }

private:
    int left_ = kMisses;
};

}  // namespace qm
