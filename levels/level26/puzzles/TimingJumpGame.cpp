/*
 * Judges each button press by the gauge frame and the stone under the frog, and keeps the run as a
 * small state machine. press() moves it from Ready to Jumping or Falling, and no further press is
 * taken until arrived(), restartAfterFall() or a new setUp() brings it back to Ready. setUp()
 * leaves ck_ and glowing_ alone, since both outlast a run.
 */
#include "levels/level26/puzzles/TimingJumpGame.h"

namespace qm {

namespace {

TimingJumpGame::Press kind(TimingJumpGame::Press::Kind k) {
    TimingJumpGame::Press p;
    p.kind = k;
    return p;
}

}  // namespace

int TimingJumpGame::zone(int f) {
    if (f >= 2 && f <= 39) return 1;
    if (f >= 42 && f <= 69) return 2;
    if (f >= 72 && f <= 99) return 3;
    return 0;
}

void TimingJumpGame::setUp() {
    phase_ = Phase::Ready;
    stone_ = 0;
    presses_ = 0;
    fall_.clear();
}

std::string TimingJumpGame::fallClip(int z) const {
    // Rows: stones 1 to 4; columns: bands 1 to 3 ("" is the stone's window).
    static const char* const kFalls[4][3] = {{"a2", "", "a5"}, {"a3", "a6", ""}, {"b1", "b3", ""}, {"b2", "b4", ""}};
    if (stone_ < 1 || stone_ > 4 || z < 1) return "";
    return kFalls[stone_ - 1][z - 1];
}

TimingJumpGame::Press TimingJumpGame::fallOn(const std::string& clip, bool splash) {
    phase_ = Phase::Falling;
    fall_ = clip;
    Press p;
    p.kind = Press::Kind::Fall;
    p.fall = clip;
    p.splash = splash;
    return p;
}

TimingJumpGame::Press TimingJumpGame::press(int gaugeFrame) {
    if (phase_ != Phase::Ready) return kind(Press::Kind::NotTaken);
    const int z = zone(gaugeFrame);
    // A taken press counts even when it has no effect. After the jump from the bank, four presses
    // at frame 40 on stone 1 bring the count to 5, so a press at frame 50 no longer jumps although
    // it lies in that stone's window.
    if (++presses_ > kSequenceLength) {
        presses_ = 0;
        glowing_ = true;
        const std::string clip = fallClip(z);
        Press p = clip.empty() ? Press{} : fallOn(clip, false);
        p.outOfSequence = true;
        return p;
    }
    if (stone_ == 0) {
        // The bank's window is narrower than band 1: frame 8 is in the band and still falls.
        if (gaugeFrame >= 12 && gaugeFrame <= 39) {
            phase_ = Phase::Jumping;
            return kind(Press::Kind::Jump);
        }
        return fallOn("a1", true);
    }
    if (stone_ >= kStones) return {};
    const int window = stone_ == 1 ? 2 : 3;
    if (z == window) {
        phase_ = Phase::Jumping;
        return kind(Press::Kind::Jump);
    }
    const std::string clip = fallClip(z);
    return clip.empty() ? Press{} : fallOn(clip, true);
}

bool TimingJumpGame::arrived() {
    if (phase_ != Phase::Jumping) return false;
    phase_ = Phase::Ready;
    if (++stone_ < kStones) return false;
    ck_ = 1;
    setUp();
    return true;
}

void TimingJumpGame::restartAfterFall() {
    if (phase_ != Phase::Falling) return;
    // The clip's name must be read before setUp() clears it.
    if (!fall_.empty() && fall_.front() == 'b') ck_ = 0;
    setUp();
}

void TimingJumpGame::skip() {
    ck_ = 1;
    setUp();
}

}  // namespace qm
