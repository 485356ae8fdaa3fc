#pragma once
// The frame every puzzle screen of a level shares: the puzzle bar (skip, reset, help, hint,
// menu, earn, video and down buttons), the close button `butt`, the paid skip the host
// sells, the puzzle-complete screen "zoom58", the empty screen "zoom53" and the level's last
// screen "cong", which grants stars by play time, reports the completion to the host and
// then clears the level's record.
//
// What differs between levels is rows (PuzzleFrameRows): which screen is which puzzle, where
// its buttons lead, its help text, what a granted skip does on each screen and what a solved
// puzzle's result leads to.
//
//   PuzzleFrame frame(level, rows);                        // the level's PuzzleFrameRows
//   frame.openScreen("zoom51", [&] { board.setUp(); });  // the screen handler
//   ... the bar's buttons call resetbtfun, identyFun1, add_skipfun; butt closezoomfun51 ...
//   frame.puzzle_Completed();                             // a puzzle solved on its screen
//   frame.congHandler();                                  // "cong"
//
// The skip is asynchronous: the request goes to the host's spend panel, which answers later,
// at once, or never; the screen stays playable under the panel and a declined or unanswered
// skip changes nothing. An answer that comes after the level has gone is dropped; one that
// comes after the player left the screen applies that screen's row when the row allows it. A skip the
// player has paid for once (its key in the host's list) goes to the host's free skip, which
// grants it at once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level_kit/visits/ScreenVisit.h"
#include "level_runtime/EngineRows.h"
#include "platform/display/TextField.h"

namespace qm {

class DisplayObject;
class LevelContainer;

struct PuzzleScreenRow {
    std::string screen;
    int puzzle = 0;          // videoID1: the skip's and the solution video's number; 0 not set
    int zoomID = 0;          // the screen's hint key; 0 not set
    std::string backFrame;   // where the bar's down button leads
    std::string closeScene;  // where the close button leads
    int helpFrame = 0;       // frame of the text box mcHintContainer the help button shows
    std::string helpKey;     // text of the help; "" the frame's own text
    bool releasesInput = false;
    int hintId = 0;         // set with zoomID; 0 not set
    bool setsUpBar = true;  // false: the bar shows as it is, without startpuzzz
    // The number the hint's charge records after the level number (the screen's text hint);
    // the bar's hint tag hides while the paid list holds it. 0: the screen's zoomID.
    int paidHintKey = 0;
    // How the help text sizes itself to its words: from its left edge or about its centre.
    AutoSize helpSize = AutoSize::Left;
};

// A granted skip on this screen (or with this close-up or inner window open).
struct PuzzleSkipRow {
    std::string screen;
    LevelAction apply;
    // The row's result stands on its own, away from the screen's art: a skip asked on this
    // screen and granted after the player has left it (its close, its down button, pressed
    // under the host's panel) still applies it, so a skip paid for is never lost.
    bool appliesAfterLeaving = false;
};

// A solved puzzle's result, applied while its variable is in [atLeast, below).
struct PuzzleCompletionRow {
    VarRange result;
    LevelAction apply;
};

struct PuzzleFrameRows {
    std::vector<PuzzleScreenRow> screens;
    std::vector<PuzzleSkipRow> skips;
    std::vector<PuzzleCompletionRow> completions;
    // What the puzzle-complete screen "zoom58" applies; empty: the completions.
    std::vector<PuzzleCompletionRow> completeScreenCompletions;
    // Solution videos by puzzle number; entry 0 empty.
    std::vector<std::string> solutionVideos;
    int parTime = 600;  // seconds: the level's end scores and gives stars against it
    // A caching host keeps the puzzle-complete panel (hidden_puzzlecompleted) and the
    // level-complete panel (hidden_mcGameCong) of the first use for the rest of the run.
    bool hostKeepsPanels = false;
};

// Stars and score of a play time t against the par time P: 5 up to P, 4 up to P + 300, 3 up
// to 2P, else 0; the score is 4000 - (t - P) in every band, negative when t is far beyond P.
struct LevelEndResult {
    int stars = 0;
    int score = 0;
    friend bool operator==(const LevelEndResult&, const LevelEndResult&) = default;
};

class PuzzleFrame {
public:
    static constexpr double kSkipContinueMs = 200;  // rows may wait this before moving on

    PuzzleFrame(LevelContainer& level, PuzzleFrameRows rows);
    ~PuzzleFrame();

    const PuzzleFrameRows& rows() const { return rows_; }
    const PuzzleScreenRow* screenRow(const std::string& screen) const;

    // ---- a puzzle screen
    // The screen handler: saved as the screen to resume, buttons, bar, hint key, startpuzzz,
    // then setUp. A screen without a row is left alone.
    void openScreen(const std::string& screen, const std::function<void()>& setUp);
    void startpuzzz(int puzzleNumber, std::function<void()> setUp);
    void resetbtfun();
    void identyFun1();
    void add_skipfun();
    void yes_skip();
    void funskip1Puzzle(bool granted);
    void closezoomfun51();
    // The direct completion step of a puzzle that finishes on its own screen.
    void puzzle_Completed();

    // The visit of the puzzle screen shown, entered afresh by openScreen: a row's delays.
    ScreenVisit& visit() { return visit_; }

    // ---- the other screens of the frame
    void zoom58Handler();
    void puzzlefun1();
    void puzzlefun2();
    void zoom53Handler();
    void congHandler();
    void playagnfn();

    static LevelEndResult levelEnd(int timeCount, int parTime);

    // The paid-once keys the bar's price tags and the skip test: the running level's number
    // followed by videoID1 (skip) or by the screen's paid hint number.
    std::string skipKey() const;
    std::string hintKey() const;
    bool skipPaid() const;
    bool hintPaid() const;

private:
    void saveScreen(const std::string& screen);
    void hidePlayBar();
    void bindClose();
    void applyCompletions(bool fromCompleteScreen);
    std::string levelKey(int number) const;
    // The panel of symbol: the host's kept one when the rows and the host keep panels
    // (reused: shown at resetFrame and back at 1), else a new one; null when no art has it.
    std::shared_ptr<DisplayObject> panelFor(const std::string& symbol, const std::string& cacheName, int resetFrame);

    LevelContainer& level_;
    PuzzleFrameRows rows_;
    std::function<void()> setUp_;
    std::string skipAskedOn_;  // the screen the last skip request was made on
    std::shared_ptr<DisplayObject> completeClip_;
    // The host's answer may come after the level has gone.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    ScreenVisit visit_;
};

}  // namespace qm
