/*
 * Default hook behaviour for a level, driven by its row tables and tested against the attached
 * container, so attach must come first. firstScreen names the saved screen; once that is shown,
 * afterFirstScreen may move gameMc on and preset variables. The progress and glitter hooks read
 * their own tables in the same way.
 */
#include "level_runtime/LevelScript.h"

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"

namespace qm {

std::string LevelScript::firstScreen() {
    return container().navigation().currentlabel;
}

void LevelScript::afterFirstScreen() {
    LevelContainer& level = container();
    const StartRows& start = rows().start;
    // A finishedLabel that the timeline lacks leaves the first screen up, though the sets still
    // apply.
    if (start.finished && start.finished->holds(level)) {
        applySets(level, start.finishedSets);
        level.enabletrue();
        if (level.gameMc->hasLabel(start.finishedLabel)) level.gameMc->gotoAndStop(start.finishedLabel);
    }
    if (!level.mode()._Mediummode) return;
    for (const StartRows::Preset& preset : start.mediumPresets)
        if (preset.when.holds(level))
            for (const std::string& var : preset.vars) level.presetVar(var, preset.value);
    if (start.mediumBranchOff) level.presetBranch(false);
}

int LevelScript::progressPoints(int /*procount*/) const {
    const auto& steps = rows().progressSteps;
    if (steps.empty()) return 1;
    // The first row that holds wins, so row order matters.
    for (const ProgressStepRow& row : steps)
        if (row.holds(container())) return row.points;
    return 0;
}

bool LevelScript::progressFinished() const {
    const auto& full = rows().progressFullWhen;
    return full && full->holds(container());
}

void LevelScript::GlitterFun() {
    LevelContainer& level = container();
    if (!level.gameMc) return;
    const std::string scene = level.gameMc->currentLabel();
    for (const GlitterRow& row : rows().glitter) {
        if (row.scene != scene) continue;
        // Both ends count: 3 to 5 switches mov3.gl, mov4.gl and mov5.gl.
        for (int k = row.from; k <= row.to; ++k)
            art::visible(art::at(level.gameMc, "mov" + std::to_string(k) + ".gl"), level.glitterOn());
    }
}

}  // namespace qm
