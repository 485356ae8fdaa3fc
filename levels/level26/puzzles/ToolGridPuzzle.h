#pragma once
// The tool grid of level 26's screen "zoom6": nine garden plots worked four times over, once
// in each of four stages, each stage with its own tool (axe and spade, seeds, hoe, watering
// can). The player takes the stage's tool in hand, then works the plots in any order; a plot
// answers only while the tool is in hand. Nine worked plots end the stage; after the fourth
// a closing animation plays and the puzzle is solved.
//
//   ToolGridPuzzle grid;                 // stage 1, tool at rest, every plot ready
//   grid.pressTool();                    // Taking: the pick-up plays; then toolInHand()
//   grid.pressPlot(k);                   // Work (k plays) / Undo (a worked plot back to ready)
//   grid.plotWorked(k);                  // k's animation ended: NextStage, Closing or nothing
//   grid.closingDone();                  // the closing animation ended: solved
//
// The stage table (stage(s)) says what each stage hides of its tool while a plot works, what
// comes back, its plots' rest frame and their sounds. Nothing of the stages is saved: every
// visit starts at stage 1 (the screen's own HidPuzvar says whether the reward is due).
#include <array>
#include <string>
#include <vector>

namespace qm {

class ToolGridPuzzle {
public:
    static constexpr int kStages = 4;
    static constexpr int kPlots = 9;

    enum class Tool { AtRest, Taking, InHand };
    enum class Plot { Ready, Working, Worked };
    enum class Phase { Stage, Closing, Solved };
    enum class PlotPress { Ignored, Work, Undo };
    enum class Worked { NotDone, NextStage, Closing };

    struct StageRow {
        int restFrame = 0;              // the plots' label "a2"
        std::vector<std::string> cues;  // sounds at the plots' labels "p1", "p2"
        enum class Hides { WholeTool, PartOfPlot, PartOne } hides = Hides::WholeTool;
        bool showsAgain = true;  // the hidden item comes back at a worked step
    };
    static const StageRow& stage(int s);
    // The tool item a plot press hides in stage s ("" the whole tool, else "s1".."s9").
    static std::string hiddenPart(int s, int plot);

    ToolGridPuzzle() { restart(); }
    // Stage 1 afresh (every entry of the screen).
    void restart();

    // A press on the tool's button: at rest it is taken (Taking), in hand it goes back to
    // rest; while it is being taken nothing.
    Tool pressTool();
    // The pick-up animation reached "in hand".
    void toolInHand();
    // A press on plot 1..9: ignored unless the tool is in hand and the plot is not working.
    PlotPress pressPlot(int plot);
    // Plot's animation reached its worked frame: the stage test.
    Worked plotWorked(int plot);
    void closingDone();
    // A granted skip: the puzzle counts as solved at once.
    void solve() { phase_ = Phase::Solved; }

    int currentStage() const { return stage_; }
    Phase phase() const { return phase_; }
    Tool tool() const { return tool_; }
    Plot plot(int k) const { return plots_.at(static_cast<std::size_t>(k - 1)); }
    bool stageDone() const;

private:
    int stage_ = 1;
    Phase phase_ = Phase::Stage;
    Tool tool_ = Tool::AtRest;
    std::array<Plot, kPlots> plots_{};
};

}  // namespace qm
