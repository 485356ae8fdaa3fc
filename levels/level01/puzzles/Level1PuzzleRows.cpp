#include "levels/level01/puzzles/Level1PuzzleRows.h"

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/PlayClock.h"

namespace qm {

namespace {

// Panel clip shown at a view, the navigation's press handler on gameMc, the view's close
// button to closezoom, then the view's set-up.
void showView(LevelContainer& level, const Level1PuzzleHooks& hooks, const std::string& view, const char* closeButton) {
    Clip* panel = art::clip(art::at(level.gameMc, "panell"));
    if (panel) {
        panel->setVisible(true);
        if (panel->hasLabel(view)) panel->gotoAndStop(view);
    }
    level.listen(level.gameMc, EventType::PointerDown, "zoomFun", [&level](Event& e) { level.clock().zoomFun(e); });
    if (auto close = art::at(level.gameMc, std::string("panell.") + closeButton))
        close->addEventListener(EventType::PointerDown, "closezoom", [&level](Event&) { level.script().closezoom(); });
    if (hooks.setUpView) hooks.setUpView(view);
}

// From a puzzle screen back to a scene: the heads-up display and the bar of objects again.
void toScene(LevelContainer& level, const char* scene) {
    art::visible(level.panels().puzzle_design, false);
    art::visible(level.panels().mcGamePlayUI, true);
    art::visible(art::at(level.gameMc, "mcContent"), true);
    art::visible(art::at(level.gameMc, "_mcScrollbar"), true);
    if (level.gameMc->hasLabel(scene)) level.gameMc->gotoAndStop(scene);
}

}  // namespace

PuzzleFrameRows level1PuzzleRows(const Level1PuzzleHooks& hooks) {
    PuzzleFrameRows r;
    r.screens = {
        {"zoom51", 1, 20067, "main1", "main2", 13, "L1_paid_hint_1", true, 0, true},
        // The tile swap and the empty screen cannot be reached in level 1; their help box
        // shows the frame's own text.
        {"zoom52", 2, 20068, "main2", "main2", 15, "", false, 13, true},
        {"zoom53", 0, 0, "main5", "main4", 15, "", false, 0, false},
    };
    // A granted skip goes on 200 ms (150 ms) later even when its screen was left meanwhile: the
    // puzzle is saved solved, and the scene and view it leads to show. The search's skip
    // granted after the player left it leaves its reward waiting there.
    r.skips = {
        {"zoom51",
         [h = &hooks](LevelContainer& level) {
             level.setVar("puzzle48", 2);
             level.enablefalse("the skip solves the sliding blocks", PuzzleFrame::kSkipContinueMs);
             h->visit->afterEvenIfLeft(PuzzleFrame::kSkipContinueMs, [&level, h] {
                 toScene(level, "main2");
                 showView(level, *h, "iner8", "closeBtn");
             });
         },
         true},
        {"zoom52",
         [h = &hooks](LevelContainer& level) {
             level.setVar("puzzle52", 1);
             level.enablefalse("the skip solves the tiles", PuzzleFrame::kSkipContinueMs);
             h->visit->afterEvenIfLeft(PuzzleFrame::kSkipContinueMs, [&level, h] {
                 toScene(level, "main2");
                 showView(level, *h, "a6", "but");
             });
         },
         true},
        {"zoom53",
         [h = &hooks](LevelContainer& level) {
             level.setVar("ipuzzle7", 3);
             level.clock().NProgresscheck();
             toScene(level, "main4");
             art::alpha(art::at(level.panels().mcGamePlayUI, "s_hint"), 0.5);
             h->visit->afterEvenIfLeft(150, [&level, h] {
                 Clip* panel = art::clip(art::at(level.gameMc, "panell"));
                 if (panel) {
                     panel->setVisible(true);
                     if (panel->hasLabel("iner7")) panel->gotoAndStop("iner7");
                 }
                 if (Clip* content = art::clip(art::at(level.gameMc, "panell.mc")); content && content->hasLabel("a3"))
                     content->gotoAndPlay("a3");
                 level.listen(level.gameMc, EventType::PointerDown, "zoomFun",
                              [&level](Event& e) { level.clock().zoomFun(e); });
                 if (h->setUpView) h->setUpView("iner7");
             });
         }},
        {"zoom4",
         [h = &hooks](LevelContainer& level) {
             // Played out and collected under the host's panel: nothing is left to skip. The
             // reward's animation, while it still plays, gives input back at its end.
             if (level.var("HidPuzvar") >= 2) {
                 if (level.gameMc->currentLabel() != "zoom4") level.enabletrue();
                 return;
             }
             level.setVar("HidPuzvar", 1);
             level.clock().NProgresscheck();
             level.enabletrue();
             if (h->hogSkipGranted) h->hogSkipGranted();
         },
         true},
    };
    r.completions = {
        {within("puzzle48", 1, 2),
         [h = &hooks](LevelContainer& level) {
             level.setVar("puzzle48", 2);
             toScene(level, "main2");
             // Dimmed while the window shows (the scene's entry lit it again).
             art::alpha(art::at(level.panels().mcGamePlayUI, "s_hint"), 0.5);
             showView(level, *h, "iner8", "closeBtn");
             if (h->openMazeBox) h->openMazeBox();
         }},
    };
    r.solutionVideos = {"", "https://video.example.invalid/quellmere/solution/level-1-puzzle-1",
                        "https://video.example.invalid/quellmere/solution/level-1-puzzle-2",
                        "https://video.example.invalid/quellmere/solution/level-1-puzzle-3"};
    return r;
}

}  // namespace qm
