#pragma once
// Level 1's script: its rows for the engine and the hooks where it differs from other
// levels, and its screen handlers as far as the engine's shell needs them: every scene and
// close screen records itself as the screen to resume; the scenes also start their music,
// take finished inner-window objects out of the bar and redraw the progress bar.
//
// The content of the screens (hotspots, close-ups, cut-scenes, puzzles, the hint table and
// the level's end) belongs to the level's own parts and is added to these handlers there.
#include <memory>
#include <string>

#include "level_runtime/LevelScript.h"
#include "levels/level01/hog/Zoom4Screen.h"
#include "levels/level01/hints/Level1Hints.h"
#include "levels/level01/puzzles/Level1Puzzles.h"

namespace qm {

class Level1Script final : public LevelScript {
public:
    static constexpr int kLevel = 1;

    const LevelRows& rows() const override;
    LabelHandlers handlers() override;

    // Unfinished intro cut-scenes come first; otherwise the saved screen.
    std::string firstScreen() override;
    // Task 3 achieved: its follow-up is done and play resumes on the hub; level 1 never
    // plays in medium mode.
    void afterFirstScreen() override;
    int progressPoints(int procount) const override;
    // Full once tasks 2 and 3 have been acknowledged.
    bool progressFinished() const override;

private:
    // Records the screen as the one to resume.
    void enterScreen(const std::string& label);
    void enterScene(int k);
    void enterCloseScreen(const std::string& label);

public:
    // The hidden-object screen "zoom4" (made when the labels are bound).
    Zoom4Screen* zoom4() const { return zoom4_.get(); }

private:
    std::unique_ptr<Zoom4Screen> zoom4_;

public:
    // The hint button: level 1's hint table (hints/).
    void HintCountFun1() override;
    // The puzzle screens, their frame and the level's end (puzzles/); the hint table.
    Level1Puzzles* puzzles() const { return puzzles_.get(); }
    Level1Hints* hintTable() const { return hints_.get(); }

private:
    std::unique_ptr<Level1Puzzles> puzzles_;
    std::unique_ptr<Level1Hints> hints_;
};

}  // namespace qm
