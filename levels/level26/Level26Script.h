#pragma once
// Level 26's script: its rows for the engine (Level26PlayRows, Level26ObjectRows) and its
// label table: its five scenes (scenes/Level26Scenes: entries and the scene refresh by the
// scene rules), how each of its other screens is entered (recorded as the screen to resume,
// its way back, its music) and its close-ups on the kit's panels with its scene ranges
// (opening by a hotspot, the set-up dispatch, closing). Labels "main6" to "main8" have no
// handler: nothing in the level leads there. Its hint table is hints/Level26Hints; its
// close-ups' rows and mini-games are added to the same script as they are built.
#include <memory>
#include <string>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_kit/puzzles/PuzzleFrame.h"
#include "level_kit/spots/SceneSpots.h"
#include "level_runtime/LevelScriptOf.h"
#include "levels/level26/cutscenes/Level26CutScenes.h"
#include "levels/level26/scenes/Level26Scenes.h"

namespace qm {

class Level26PuzzleScreens;
class Level26Games;
class Level26HintClips;
class Level26Hints;
class Level26Windows;

class Level26Script final : public LevelScriptOf<Level26Script, 26> {
public:
    // Made and dropped where the parts it holds are whole.
    Level26Script();
    ~Level26Script() override;

    // The level's rows for the engine (rows() makes them once).
    static LevelRows makeRows();
    LabelHandlers handlers() override;

    // The scene refresh (Level26Scenes).
    void updatecheckFun() override;
    void closezoom() override;
    void onResets() override;
    // The hint table (hints/Level26Hints.h).
    void HintCountFun1() override;
    Level26Hints& hints();
    // The clips the hint table reads; null before the level's labels are bound.
    const Level26HintClips* hintClips() const;

    CloseUpPanels& panels();
    Level26Scenes& scenes();
    // The animated pictures of the scenes (scenes/Level26SpotRows.h).
    SceneSpots& spots();
    // The inner windows of objects 1, 7 and 10 (objects/Level26Windows.h).
    Level26Windows& windows();
    // The puzzle bar's skip, reset and help of every puzzle screen and the toolbox.
    PuzzleFrame& puzzleFrame();
    // The puzzle screens "zoom51" and "zoom52" (puzzles/Level26PuzzleScreens.h).
    Level26PuzzleScreens& puzzleScreens();
    // The intro of "zoom1" and the throw scene of "zoom2".
    Level26CutScenes& cutScenes();
    // The mini-game screens "zoom3", "zoom6" and "zoom7" (puzzles/Level26Games.h).
    Level26Games& games();
    // The timing jump game's reward: scene 1's door opens (the game has set puzzle101 to 1).
    void door1();

    // How each screen of the level is entered (also the rows of the tests).
    struct ScreenEntry {
        enum class Music { Restart, Stop, Keep };
        std::string label;
        std::string backFrame;  // "" leaves it
        Music music = Music::Restart;
    };
    static const std::vector<ScreenEntry>& screenEntries();

private:
    void enterZoom(const ScreenEntry& entry);

    std::unique_ptr<CloseUpPanels> panels_;
    std::unique_ptr<PuzzleFrame> puzzleFrame_;
    std::unique_ptr<Level26Scenes> scenes_;
    std::unique_ptr<SceneSpots> spots_;
    std::unique_ptr<Level26Windows> windows_;
    std::unique_ptr<Level26PuzzleScreens> puzzleScreens_;
    std::unique_ptr<Level26CutScenes> cutScenes_;
    std::unique_ptr<Level26Games> games_;
    std::unique_ptr<Level26Hints> hints_;
};

}  // namespace qm
