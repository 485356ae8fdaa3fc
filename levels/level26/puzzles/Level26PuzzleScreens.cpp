#include "levels/level26/puzzles/Level26PuzzleScreens.h"

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "levels/level26/puzzles/TimingJumpScreen.h"
#include "levels/level26/puzzles/ToolGridScreen.h"
#include "platform/display/Clip.h"

namespace qm {

namespace {

// The puzzle numbers of the three puzzle screens: their skips and their solution videos.
constexpr int kButtonPairPuzzle = 1;
constexpr int kSlidingBoardPuzzle = 2;
constexpr int kEmptyPuzzle = 3;

struct Result {
    const char* variable;
    const char* scene;
    int closeUp;
};

constexpr Result kButtonPair{"puzzle51", "main2", 16};
constexpr Result kSlidingBoard{"puzzle52", "main3", 29};

// The puzzle's result: its variable at 2, the scene (its entry shows the bars of play again),
// the hint mark dimmed while the close-up shows, and the close-up opened over the scene.
void showCloseUp(LevelContainer& level, CloseUpPanels& panels, const Result& result) {
    level.setVar(result.variable, 2);
    art::visible(art::at(level.gameMc, "panell"), false);
    if (level.gameMc->hasLabel(result.scene)) level.gameMc->gotoAndStop(result.scene);
    art::alpha(art::at(level.panels().mcGamePlayUI, "s_hint"), 0.5);
    panels.openByCode(result.closeUp);
    // A close-up with steps gives input back at its first; one without any would never.
    if (!panels.spec(result.closeUp)) level.enabletrue();
}

}  // namespace

PuzzleFrameRows Level26PuzzleScreens::rows(CloseUpPanels& panels) {
    PuzzleFrameRows r;
    // The hint tag tests the key the text hint's charge records: 1200 + its page (14 on
    // "zoom51", 16 on "zoom52" and "zoom53", which share the page and so the key).
    r.screens = {
        // The help texts of the two boards keep their middle where the art puts it.
        {"zoom51", kButtonPairPuzzle, 20067, "main2", "main2", 13, "L26_free_hint_1", true, 0, true, 1214,
         AutoSize::Center},
        // The board opens the bar itself, once it is laid out (not on a solved board).
        {"zoom52", kSlidingBoardPuzzle, 20068, "main3", "main3", 15, "L26_free_hint_2", false, 0, false, 1216,
         AutoSize::Center},
        // The empty puzzle screen: the bar and nothing to solve; its help shows the box as it is.
        {"zoom53", kEmptyPuzzle, 0, "main5", "main4", 0, "", false, 0, true, 1216},
        // The mini-game screens keep their own bars; their help buttons show these pages.
        {"zoom6", ToolGridScreen::kPuzzleNumber, 0, "main1", "main1", 18, "L26_free_hint_3", false, 0, false},
        {"zoom7", TimingJumpScreen::kPuzzleNumber, 0, "main1", "main1", 19, "L26_free_hint_4", false, 0, false},
    };
    r.skips = {
        {"zoom51", [&panels](LevelContainer& level) { showCloseUp(level, panels, kButtonPair); }},
        {"zoom52", [&panels](LevelContainer& level) { showCloseUp(level, panels, kSlidingBoard); }},
    };
    r.completions = {
        {within("puzzle51", 1, 2),
         [&panels](LevelContainer& level) {
             showCloseUp(level, panels, kButtonPair);
             // The close-up goes on from where the solved board leaves it.
             if (auto mc16 = panels.stepClip(16); mc16 && mc16->hasLabel("a2")) mc16->gotoAndPlay("a2");
         }},
        {within("puzzle52", 1, 2),
         [&panels](LevelContainer& level) {
             showCloseUp(level, panels, kSlidingBoard);
             // Its step "a3" at once: with the board solved the close-up plays on.
             art::label(panels.stepClip(29), "a3");
         }},
    };
    // After the puzzle-complete screen the close-ups start at their first steps instead.
    r.completeScreenCompletions = {
        {within("puzzle51", 1, 2), [&panels](LevelContainer& level) { showCloseUp(level, panels, kButtonPair); }},
        {within("puzzle52", 1, 2), [&panels](LevelContainer& level) { showCloseUp(level, panels, kSlidingBoard); }},
    };
    r.hostKeepsPanels = true;
    r.solutionVideos = {"", "https://video.example.invalid/quellmere/solution/level-26-puzzle-1",
                        "https://video.example.invalid/quellmere/solution/level-26-puzzle-2"};
    return r;
}

Level26PuzzleScreens::Level26PuzzleScreens(LevelContainer& level, CloseUpPanels& panels, PuzzleFrame& frame)
    : level_(level),
      panels_(panels),
      frame_(frame),
      buttons_(level, [this] { frame_.puzzle_Completed(); }),
      board_(
          level, [this] { frame_.startpuzzz(kSlidingBoardPuzzle, {}); }, [this] { frame_.puzzle_Completed(); }) {}

void Level26PuzzleScreens::addHandlers(LabelHandlers& h) {
    h.push_back({"zoom51Handler", [this] { zoom51Handler(); }});
    h.push_back({"zoom52Handler", [this] { zoom52Handler(); }});
}

void Level26PuzzleScreens::zoom51Handler() {
    // No music on this screen.
    panels_.dropPendingOpen();
    level_.sounds().stopMusic();
    frame_.openScreen("zoom51", [this] { buttons_.bind(); });
}

void Level26PuzzleScreens::zoom52Handler() {
    // The scene's music goes on.
    panels_.dropPendingOpen();
    frame_.openScreen("zoom52", {});
    if (const PuzzleScreenRow* row = frame_.screenRow("zoom52")) level_.hints().zoomID = row->zoomID;
    board_.bind();
}

}  // namespace qm
