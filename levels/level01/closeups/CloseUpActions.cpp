/*
 * Stateless helpers that find a panel's art by path, then arm, show or hide it by the level's
 * variables. Those that arm something return early when a lookup comes back empty, so panel steps
 * can call them without checking first.
 */
#include "levels/level01/closeups/CloseUpActions.h"

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_kit/closeups/PanelHintButton.h"
#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelTexts.h"

namespace qm::closeups {

void armTapOnPicture(CloseUpPanels& panels, LevelContainer& level, int number, const std::string& variable,
                     const std::string& sound) {
    auto steps = panels.stepClip(number);
    LevelObjectLayer* objects = LevelObjectLayer::in(level);
    if (!steps || !objects) return;
    // The variable is read now, at arming, not when the tap comes, so a later change needs a new
    // arming.
    objects->Click_Movefun(steps, steps, variable, "a1", sound, level.var(variable));
}

void promptWithoutMarker(CloseUpPanels& panels, LevelContainer& level, int number) {
    auto objtext = art::at(panels.stepClip(number), "objtext");
    if (!objtext) return;
    // The listener holds level by reference, so level must outlive it.
    objtext->addEventListener(EventType::PointerDown, "needobjtext", [&level](Event&) { level.texts().needobjtext(); });
}

void showHintButton(CloseUpPanels& panels, LevelContainer& level, int number) {
    showPanelHintButton(panels, level, number);
}

void removeHintButton(CloseUpPanels& panels, LevelContainer& level, int number) {
    removePanelHintButton(panels, level, number);
}

void applySlideRule(CloseUpPanels& panels, LevelContainer& level, int number, const std::string& slide,
                    const std::string& puzzleVar) {
    auto clip = art::at(panels.container(number), slide);
    if (!clip) return;
    auto but = art::at(panels.panelClip(), "but");
    // Sets both states, so a slide left showing is hidden again. With the flag at 1, puzzleVar 1
    // shows it and 2 hides it; a missing close button also hides it.
    clip->setVisible(level.var(slide) >= 1 && level.var(puzzleVar) < 2 && but && but->visible());
}

void hideSlide(CloseUpPanels& panels, int number, const std::string& slide) {
    art::visible(art::at(panels.container(number), slide), false);
}

void offerObject(CloseUpPanels& panels, LevelContainer& level, int number, const std::string& clip, int object,
                 const std::string& variable, int takenAt) {
    auto target = art::at(panels.container(number), clip);
    LevelObjectLayer* objects = LevelObjectLayer::in(level);
    if (!target || !objects) return;
    const int value = level.var(variable);
    // For example, panel 27 passes takenAt 3: puzzle27 at 2 offers object 43, at 3 hides its clip.
    if (value >= takenAt) {
        target->setVisible(false);
        return;
    }
    objects->object_takenfun(1, target, object, variable, value);
}

}  // namespace qm::closeups
