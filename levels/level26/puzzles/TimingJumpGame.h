#pragma once
// The timing jump game of level 26's screen "zoom7": a frog crosses five stones, one jump per
// press of the single jump button, while a gauge loops by itself (frames 1 to 110 and round
// again). A press jumps only while the gauge stands in the window of the frog's stone; in
// another band the frog falls, and 900 ms later the run starts again from the bank. Reaching
// the fifth stone raises the flower flag (`ck`), which lets the reward flower be taken.
//
// Only five presses count as "in sequence" since the last set-up: the sixth is out of
// sequence, never jumps, turns the button red for the rest of the visit and starts the count
// over (out-of-sequence presses fall without the splash sound, and never on the bank).
//
//   TimingJumpGame game;
//   game.setUp();                           // start(): frog on the bank, no presses yet
//   auto p = game.press(gaugeFrame);        // the button's click
//   ... p.kind Jump: play the frog to its next stone, then game.arrived()
//   ... p.kind Fall: play fall clip p.fall, 900 ms later game.restartAfterFall()
//   game.skip();                            // a paid skip: as if the last stone were reached
//
// Nothing here is saved. The flower flag lives as long as the level does, and the level's
// reset clears it (clearFlowerFlag()).
#include <string>

namespace qm {

class TimingJumpGame {
public:
    static constexpr int kStones = 5;          // stones 1 to 5; 0 is the bank
    static constexpr int kSequenceLength = 5;  // "n1n1n1n1n1"
    static constexpr int kGaugeFrames = 110;   // the art's loop; the game reads only its frame
    static constexpr double kPressedMs = 100;  // the button shows pressed
    static constexpr double kFallMs = 900;     // fall, then the restart
    static constexpr double kFlowerMs = 900;   // flower animation, then its outcome

    enum class Phase { Ready, Jumping, Falling };

    struct Press {
        enum class Kind { NotTaken, NoEffect, Jump, Fall };
        Kind kind = Kind::NoEffect;
        std::string fall;            // the fall clip: "a1".."a6", "b1".."b4"
        bool outOfSequence = false;  // the red glow goes on
        bool splash = false;         // the fall sounds "mix"
        friend bool operator==(const Press&, const Press&) = default;
    };

    // The gauge's band: 1 = frames 2-39, 2 = 42-69, 3 = 72-99, 0 = none of them.
    static int zone(int gaugeFrame);
    // The frog's label on a stone (0 bank "a1", 1..5 "a2".."a6").
    static std::string stoneLabel(int stone) { return "a" + std::to_string(stone + 1); }

    // start(): frog on the bank, press count cleared, ready. The flag and the glow stay.
    void setUp();
    // The jump button clicked with the gauge on gaugeFrame. Not taken while a jump or a fall
    // runs (the level's input is locked then; a press that slips through changes nothing).
    Press press(int gaugeFrame);
    // The frog's jump has reached the next stone. True when that was the last stone: the flag
    // is up and the run is set up again on the bank, for the reward view.
    bool arrived();
    // The restart that ends a fall: the flag goes down after a fall from stone 3 or 4.
    void restartAfterFall();
    // A granted skip ends the run as reaching the last stone does.
    void skip();
    // A new visit: the red glow is off again (the flag is kept).
    void newVisit() { glowing_ = false; }
    void clearFlowerFlag() { ck_ = 0; }

    Phase phase() const { return phase_; }
    int stone() const { return stone_; }
    int presses() const { return presses_; }
    // ck: 1 once the last stone was reached, until a fall from stone 3 or 4.
    int ck() const { return ck_; }
    bool glowing() const { return glowing_; }
    const std::string& lastFall() const { return fall_; }

private:
    Press fallOn(const std::string& clip, bool splash);
    // The fall of a stone and band; "" where the band is that stone's window or no band.
    std::string fallClip(int zone) const;

    Phase phase_ = Phase::Ready;
    int stone_ = 0;
    int presses_ = 0;
    int ck_ = 0;
    bool glowing_ = false;
    std::string fall_;
};

}  // namespace qm
