#pragma once
// Level 1's script: its rows for the engine and the hooks where it differs from other
// levels, and its label table: the scenes and cut-scenes (Level1Scenes, Level1CutScenes),
// the close-up panels (panels/CloseUpPanels with the rows of every scene's panels), the
// story question, the hidden-object screen, the puzzle screens and the level's end.
//
// Content rows reach the level's parts through Level1Script::of(level):
//   Level1Script::of(level).panels().chainOpen(23);
//   Level1Script::of(level).storyQuestion().show();
#include <memory>
#include <string>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_kit/hints/HintButton.h"
#include "level_kit/windows/InnerWindows.h"
#include "level_runtime/LevelScriptOf.h"
#include "levels/level01/cutscenes/Level1CutScenes.h"
#include "levels/level01/cutscenes/Level1StoryQuestion.h"
#include "levels/level01/puzzles/Level1Puzzles.h"
#include "levels/level01/puzzles/Zoom4Screen.h"
#include "levels/level01/scenes/Level1Scenes.h"

namespace qm {

class Level1Script final : public LevelScriptOf<Level1Script, 1> {
public:
    // The level's rows for the engine (rows() makes them once).
    static LevelRows makeRows();
    LabelHandlers handlers() override;

    // The first-screen rule: the unfinished intro cut-scenes first; otherwise the saved screen.
    std::string firstScreen() override;
    // Task 3 achieved: its follow-up is done and play resumes on the hub; level 1 never
    // plays in medium mode.
    void afterFirstScreen() override;
    int progressPoints(int procount) const override;
    // Full once tasks 2 and 3 have been acknowledged.
    bool progressFinished() const override;
    // Task 1's follow-up: the crow flies.
    void taskFollowUp(int hook) override;
    void updatecheckFun() override;
    void closezoom() override;
    void GlitterFun() override;

    // ---- the level's parts (made when the labels are bound)
    CloseUpPanels& panels();
    Level1Scenes& scenes();
    Level1CutScenes& cutScenes();
    Level1StoryQuestion& storyQuestion();

private:
    void makeParts();
    // Records the screen as the one to resume.
    void enterScreen(const std::string& label);

    std::unique_ptr<CloseUpPanels> panels_;
    std::unique_ptr<Level1CutScenes> cutScenes_;
    std::unique_ptr<Level1Scenes> scenes_;
    std::unique_ptr<Level1StoryQuestion> question_;

public:
    // The hidden-object screen "zoom4" (made when the labels are bound).
    Zoom4Screen* zoom4() const { return zoom4_.get(); }

private:
    std::unique_ptr<Zoom4Screen> zoom4_;

public:
    // The nine inner windows iner1..iner9 (objects/).
    InnerWindows& innerWindows();

private:
    std::unique_ptr<InnerWindows> windows_;

public:
    // The hint button: level 1's hint table (hints/).
    void HintCountFun1() override;
    // The puzzle screens, their frame and the level's end (puzzles/); the hint table.
    Level1Puzzles* puzzles() const { return puzzles_.get(); }
    HintButton* hintTable() const { return hints_.get(); }

private:
    std::unique_ptr<Level1Puzzles> puzzles_;
    std::unique_ptr<HintButton> hints_;
};

}  // namespace qm
