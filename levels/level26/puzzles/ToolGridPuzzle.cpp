/*
 * Holds the rules of the four-stage plot game without any drawing. Presses start work on a plot,
 * and plotWorked() reports its end; the ninth worked plot moves on to the next stage or, in the
 * last one, to Closing. Calls that do not fit the current phase or state change nothing, so late
 * or repeated animation steps can be passed in.
 */
#include "levels/level26/puzzles/ToolGridPuzzle.h"

#include <algorithm>
#include <stdexcept>

namespace qm {

const ToolGridPuzzle::StageRow& ToolGridPuzzle::stage(int s) {
    using H = StageRow::Hides;
    static const std::array<StageRow, kStages> rows = {{
        {24, {"axe", "dig"}, H::WholeTool, true},
        {11, {"seed"}, H::PartOfPlot, false},
        {34, {"axe", "dig"}, H::PartOne, true},
        {32, {"pour"}, H::PartOne, true},
    }};
    // Stages count from 1, so stage 4 reads row 3, and 0 or 5 throws instead of reading outside
    // the table.
    if (s < 1 || s > kStages) throw std::out_of_range("tool grid stage " + std::to_string(s));
    return rows[static_cast<std::size_t>(s - 1)];
}

std::string ToolGridPuzzle::hiddenPart(int s, int plot) {
    switch (stage(s).hides) {
        case StageRow::Hides::WholeTool:
            return "";
        case StageRow::Hides::PartOfPlot:
            return "s" + std::to_string(plot);
        case StageRow::Hides::PartOne:
            return "s1";
    }
    return "";
}

void ToolGridPuzzle::restart() {
    stage_ = 1;
    phase_ = Phase::Stage;
    tool_ = Tool::AtRest;
    plots_.fill(Plot::Ready);
}

ToolGridPuzzle::Tool ToolGridPuzzle::pressTool() {
    if (phase_ != Phase::Stage) return tool_;
    if (tool_ == Tool::AtRest)
        tool_ = Tool::Taking;
    else if (tool_ == Tool::InHand)
        tool_ = Tool::AtRest;
    return tool_;
}

void ToolGridPuzzle::toolInHand() {
    if (phase_ == Phase::Stage && tool_ == Tool::Taking) tool_ = Tool::InHand;
}

ToolGridPuzzle::PlotPress ToolGridPuzzle::pressPlot(int k) {
    if (phase_ != Phase::Stage || tool_ != Tool::InHand || k < 1 || k > kPlots) return PlotPress::Ignored;
    Plot& p = plots_[static_cast<std::size_t>(k - 1)];
    if (p == Plot::Working) return PlotPress::Ignored;
    if (p == Plot::Worked) {
        // Playing a worked plot from its start sends it back to ready.
        p = Plot::Ready;
        return PlotPress::Undo;
    }
    p = Plot::Working;
    return PlotPress::Work;
}

bool ToolGridPuzzle::stageDone() const {
    return std::all_of(plots_.begin(), plots_.end(), [](Plot p) { return p == Plot::Worked; });
}

ToolGridPuzzle::Worked ToolGridPuzzle::plotWorked(int k) {
    if (phase_ != Phase::Stage || k < 1 || k > kPlots) return Worked::NotDone;
    Plot& p = plots_[static_cast<std::size_t>(k - 1)];
    // Only the first report of a plot finds it Working, so a repeated one cannot end a stage
    // twice.
    if (p != Plot::Working) return Worked::NotDone;
    p = Plot::Worked;
    if (!stageDone()) return Worked::NotDone;
    // stage_ stays at 4 and the plots stay Worked, so lookups by stage remain in range while the
    // closing plays.
    if (stage_ == kStages) {
        phase_ = Phase::Closing;
        return Worked::Closing;
    }
    ++stage_;
    // The next stage has its own tool, so plots ignore presses until that one is taken.
    tool_ = Tool::AtRest;
    plots_.fill(Plot::Ready);
    return Worked::NextStage;
}

void ToolGridPuzzle::closingDone() {
    if (phase_ == Phase::Closing) phase_ = Phase::Solved;
}

}  // namespace qm
