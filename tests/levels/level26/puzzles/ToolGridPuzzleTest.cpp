// The tool grid's rules without its screen: a tool taken before any plot answers, plots in any
// order, a worked plot undone, the four stages, the closing and the skip.
#include <gtest/gtest.h>

#include "levels/level26/puzzles/ToolGridPuzzle.h"

namespace qm {
namespace {

using G = ToolGridPuzzle;

// Leaves the tool in hand in two steps: the press only starts the taking, and toolInHand() ends
// it. The tool must be at rest beforehand, since a press with it in hand puts it back. A failed
// ASSERT here leaves only this helper, so the calling test runs on.
void takeTool(G& g) {
    ASSERT_EQ(g.pressTool(), G::Tool::Taking);
    g.toolInHand();
    ASSERT_EQ(g.tool(), G::Tool::InHand);
}

// Works plots in the given order; the result of the last one.
G::Worked work(G& g, const std::vector<int>& plots) {
    // An empty list of plots gives NotDone.
    G::Worked last = G::Worked::NotDone;
    for (int k : plots) {
        // The press has to come before plotWorked(), which makes no progress on a plot that was
        // never started.
        EXPECT_EQ(g.pressPlot(k), G::PlotPress::Work) << k;
        last = g.plotWorked(k);
    }
    return last;
}

TEST(ToolGridPuzzle, ThePlotsAnswerOnlyWithTheToolInHand) {
    G g;
    EXPECT_EQ(g.pressPlot(1), G::PlotPress::Ignored);
    EXPECT_EQ(g.pressTool(), G::Tool::Taking);
    EXPECT_EQ(g.pressPlot(1), G::PlotPress::Ignored);
    // A press while the tool is on its way up changes nothing.
    EXPECT_EQ(g.pressTool(), G::Tool::Taking);
    g.toolInHand();
    EXPECT_EQ(g.pressPlot(1), G::PlotPress::Work);
    // A working plot takes no second press.
    EXPECT_EQ(g.pressPlot(1), G::PlotPress::Ignored);
    EXPECT_EQ(g.plot(1), G::Plot::Working);
    // 0 and 10 lie just outside the plots, which run from 1 to 9.
    EXPECT_EQ(g.pressPlot(0), G::PlotPress::Ignored);
    EXPECT_EQ(g.pressPlot(10), G::PlotPress::Ignored);
}

TEST(ToolGridPuzzle, NinePlotsInAnyOrderEndEachStageAndTheFourthStartsTheClosing) {
    G g;
    const std::vector<std::vector<int>> orders = {{1, 2, 3, 4, 5, 6, 7, 8, 9},
                                                  {9, 8, 7, 6, 5, 4, 3, 2, 1},
                                                  {5, 1, 9, 3, 7, 2, 8, 4, 6},
                                                  {2, 4, 6, 8, 1, 3, 5, 7, 9}};
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(g.currentStage(), s);
        // Each new stage finds the tool at rest again, so it has to be taken once per stage.
        EXPECT_EQ(g.tool(), G::Tool::AtRest);
        takeTool(g);
        // The last plot of the order is held back to show that eight worked plots leave the stage
        // open and the ninth ends it. In stage 1 that is plots 1 to 8, then 9.
        std::vector<int> first(orders[s - 1].begin(), orders[s - 1].end() - 1);
        EXPECT_EQ(work(g, first), G::Worked::NotDone);
        EXPECT_EQ(g.tool(), G::Tool::InHand);
        EXPECT_EQ(work(g, {orders[s - 1].back()}), s < 4 ? G::Worked::NextStage : G::Worked::Closing);
    }
    EXPECT_EQ(g.phase(), G::Phase::Closing);
    // The closing takes no tool press: the tool stays in hand, where a press during a stage would
    // put it back.
    EXPECT_EQ(g.pressTool(), G::Tool::InHand);
    g.closingDone();
    EXPECT_EQ(g.phase(), G::Phase::Solved);
}

TEST(ToolGridPuzzle, AWorkedPlotPressedAgainIsUndoneAndMustBeWorkedAgain) {
    G g;
    takeTool(g);
    work(g, {1, 2, 3, 4, 5, 6, 7, 8});
    // The undo brings eight worked plots down to seven, so plot 9 makes eight again and only plot
    // 3, worked a second time, completes the nine.
    EXPECT_EQ(g.pressPlot(3), G::PlotPress::Undo);
    EXPECT_EQ(g.plot(3), G::Plot::Ready);
    EXPECT_EQ(work(g, {9}), G::Worked::NotDone);
    EXPECT_EQ(g.currentStage(), 1);
    EXPECT_EQ(work(g, {3}), G::Worked::NextStage);
}

TEST(ToolGridPuzzle, TheToolPressedInHandGoesBackToRest) {
    G g;
    takeTool(g);
    EXPECT_EQ(g.pressTool(), G::Tool::AtRest);
    EXPECT_EQ(g.pressPlot(1), G::PlotPress::Ignored);
    // A worked step of a plot that never started is no progress.
    EXPECT_EQ(g.plotWorked(1), G::Worked::NotDone);
    EXPECT_EQ(g.plot(1), G::Plot::Ready);
}

TEST(ToolGridPuzzle, TheStageTableGivesRestFramesSoundsAndWhatAPlotHides) {
    const std::vector<int> rest = {24, 11, 34, 32};
    const std::vector<std::vector<std::string>> cues = {{"axe", "dig"}, {"seed"}, {"axe", "dig"}, {"pour"}};
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(G::stage(s).restFrame, rest[s - 1]);
        EXPECT_EQ(G::stage(s).cues, cues[s - 1]);
    }
    EXPECT_EQ(G::hiddenPart(1, 4), "");
    EXPECT_EQ(G::hiddenPart(2, 4), "s4");
    EXPECT_EQ(G::hiddenPart(3, 4), "s1");
    EXPECT_EQ(G::hiddenPart(4, 7), "s1");
    EXPECT_FALSE(G::stage(2).showsAgain);
    EXPECT_TRUE(G::stage(3).showsAgain);
    // The stages count from 1, so 5 is the first number past the table.
    EXPECT_THROW(G::stage(5), std::out_of_range);
}

TEST(ToolGridPuzzle, ARestartGoesBackToStageOneAndASkipSolves) {
    G g;
    takeTool(g);
    work(g, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    // The restart must begin from a later stage, or the check for stage 1 would hold without it.
    ASSERT_EQ(g.currentStage(), 2);
    g.restart();
    EXPECT_EQ(g.currentStage(), 1);
    EXPECT_EQ(g.tool(), G::Tool::AtRest);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(g.plot(k), G::Plot::Ready);
    g.solve();
    EXPECT_EQ(g.phase(), G::Phase::Solved);
    // The phase alone stops the press here: the tool is at rest, from where a press would
    // otherwise start the taking.
    EXPECT_EQ(g.pressTool(), G::Tool::AtRest);
    EXPECT_EQ(g.pressPlot(1), G::PlotPress::Ignored);
}

}  // namespace
}  // namespace qm
