#include "levels/level01/cutscenes/Level1StoryQuestion.h"

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelObjects.h"
#include "level_runtime/LevelSoundChannels.h"

namespace qm {

Level1StoryQuestion::Level1StoryQuestion(LevelContainer& level, CloseUpPanels& panels)
    : level_(level), panels_(panels), question_(level, {"atxt", {"hot", "cold"}, true}) {}

void Level1StoryQuestion::show() {
    question_.show([this] { hotclick(); }, [this] { coldclick(); });
}

void Level1StoryQuestion::hotclick() {
    if (level_.detached()) return;
    question_.hide();
    level_.setVar("puzzle1l", 1);
    level_.setVar("ipuzzle9a", 1);
    level_.setVar("puzzle16", 1);
    level_.sounds().playsoundk("cagemove");
    // Input waits for the cage to reach its next step; with no cage on the screen to move
    // there is nothing to wait for.
    if (auto cage = panels_.stepClip(kCagePanel); cage && cage->hasLabel("a1")) {
        level_.enablefalse("the cage moves");
        cage->gotoAndPlay("a1");
        level_.lockUntilNextScript(cage);
    }
    level_.setBranch(true);
    level_.chooseWalkthroughLink();
}

void Level1StoryQuestion::coldclick() {
    if (level_.detached()) return;
    // The answer takes object 24's way into the cage away; it is saved with object 27's
    // landing, so a level left during the flight is asked again.
    level_.holdRecord();
    question_.hide();
    level_.setVar("puzzle1l", 1);
    level_.setVar("ipuzzle9a", 1);
    level_.setVar("puzzle16", 2);
    art::visible(art::at(level_.gameMc, "ss"), true);
    art::visible(art::at(level_.gameMc, "panell"), false);
    level_.script().updatecheckFun();
    if (LevelObjects* objects = level_.objects()) objects->clickFunction(kColdObject, "puzzle16", 2);
    level_.releaseRecord();
}

}  // namespace qm
