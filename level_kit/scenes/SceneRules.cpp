/*
 * Builds table rows and walks them against the running level. The scene_rules functions only fill
 * in a SceneRefreshRow; nothing touches the level until apply() finds the scene's list, tests and
 * applies its rows one by one, and then hands over to armObjects(). Tests read the level at the
 * moment their row is reached, so a row sees what earlier rows changed.
 */
#include "level_kit/scenes/SceneRules.h"

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"

namespace qm {

namespace scene_rules {

using E = RefreshEffect;

SceneRefreshRow hide(std::string clip, VarTest test) {
    return {when(std::move(test)), std::move(clip), E::Hide};
}
SceneRefreshRow hideWhen(std::string clip, LevelTest test) {
    return {std::move(test), std::move(clip), E::Hide};
}
SceneRefreshRow hideAlways(std::string clip) {
    return {{}, std::move(clip), E::Hide};
}
SceneRefreshRow show(std::string clip, VarTest test) {
    return {when(std::move(test)), std::move(clip), E::Show};
}
SceneRefreshRow showWhen(std::string clip, LevelTest test) {
    return {std::move(test), std::move(clip), E::Show};
}
// The test is kept on the row as with showWhen(), but a failing one hides the clip here instead of
// leaving it alone.
SceneRefreshRow showExactly(std::string clip, LevelTest test) {
    return {std::move(test), std::move(clip), E::ShowExactly};
}
SceneRefreshRow stop(std::string clip) {
    return {{}, std::move(clip), E::Stop};
}
SceneRefreshRow frame(std::string clip, int f, VarTest test) {
    return {when(std::move(test)), std::move(clip), E::Frame, f};
}
SceneRefreshRow label(std::string clip, std::string l, VarTest test) {
    return {when(std::move(test)), std::move(clip), E::Label, 0, 0, std::move(l)};
}
// The frame and last fields carry the range, both ends included: hotspots(1, 3) arms mov1, mov2
// and mov3.
SceneRefreshRow hotspots(int first, int last) {
    return {{}, "", E::ArmHotspots, first, last};
}
// For example, spentAt(4, 3) hides mov4 once puzzle4 is 3 or more.
SceneRefreshRow spentAt(int hotspot, int step) {
    const std::string n = std::to_string(hotspot);
    return hide("mov" + n, {{ge("puzzle" + n, step)}});
}
SceneRefreshRow run(LevelAction action) {
    return {{}, "", E::Run, 0, 0, "", std::move(action)};
}

}  // namespace scene_rules

SceneRules::SceneRules(LevelContainer& level, CloseUpPanels& panels, std::vector<SceneRefresh> refreshes,
                       std::vector<SceneObjectRow> objects)
    : level_(level), panels_(panels), refreshes_(std::move(refreshes)), objects_(std::move(objects)) {}

bool SceneRules::apply(const std::string& scene) {
    for (const SceneRefresh& refresh : refreshes_) {
        // The first entry with this name is the one used: both ways out of the block below return,
        // so a second entry for the same scene is not reached.
        if (refresh.scene != scene) continue;
        for (const SceneRefreshRow& row : refresh.rows) {
            // ShowExactly decides by its test; every other rule only while its test holds.
            if (row.effect != RefreshEffect::ShowExactly && row.test && !row.test(level_)) continue;
            applyRow(row);
            // A rule may move the level on (a dialogue, an opening, the level's end): the
            // rest is that screen's business.
            if (level_.gameMc->currentLabel() != scene) return true;
        }
        // Comes after all the rows, so the objects' tests and flags are read as the rules left
        // them; the early return above skips it.
        armObjects(scene);
        return true;
    }
    // With no list for the scene, its objects are left unarmed too, even if objects_ has rows for
    // it.
    return false;
}

void SceneRules::applyRow(const SceneRefreshRow& row) {
    auto clip = art::at(level_.gameMc, row.clip);
    switch (row.effect) {
        case RefreshEffect::Hide:
            art::visible(clip, false);
            break;
        case RefreshEffect::Show:
            art::visible(clip, true);
            break;
        case RefreshEffect::ShowExactly:
            art::visible(clip, !row.test || row.test(level_));
            break;
        case RefreshEffect::Frame:
            art::visible(clip, true);
            art::frame(clip, row.frame);
            break;
        case RefreshEffect::Label:
            art::label(clip, row.label);
            break;
        case RefreshEffect::Stop:
            art::stop(clip);
            break;
        case RefreshEffect::ArmHotspots:
            for (int n = row.frame; n <= row.last; ++n)
                panels_.armHotspot(art::at(level_.gameMc, "mov" + std::to_string(n)));
            break;
        case RefreshEffect::Run:
            if (row.action) row.action(level_);
            break;
    }
}

void SceneRules::armObjects(const std::string& scene) {
    // May be null: objects already taken are still hidden then, but the others are not armed.
    auto* layer = LevelObjectLayer::in(level_);
    for (const SceneObjectRow& row : objects_) {
        if (row.scene != scene || (row.test && !row.test(level_))) continue;
        auto clip = art::at(level_.gameMc, row.clip);
        // Needed because setVisible() is called directly on the clip below.
        if (!clip) continue;
        const int value = level_.var(row.flag);
        if (value >= 1)
            clip->setVisible(false);
        else if (layer)
            layer->object_takenfun(row.slot, clip, row.object, row.flag, value);
    }
}

}  // namespace qm
