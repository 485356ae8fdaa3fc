/*
 * Wires the side buttons of a mini-game screen: fhint calls the level script directly, while
 * freehint and skipbtn call the functions stored in the struct.
 */
#include "levels/level26/puzzles/GameButtons.h"

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelTexts.h"

namespace qm {

void GameButtons::arm(LevelContainer& level, const std::shared_ptr<DisplayObject>& screen, int puzzleNumber) const {
    auto fhint = art::at(screen, "fhint");
    level.texts().showLanguageFrame(art::at(fhint, "txt"));
    art::onPress(fhint, "freehintzm3", [&level] { level.script().HintCountFun1(); });
    // The function is copied into the handler, so the handler does not depend on this object's
    // lifetime. An unset function makes the press do nothing.
    art::onPress(art::at(screen, "freehint"), "identyFun1", [help = help] {
        if (help) help();
    });
    level.setPuzzleNumber(puzzleNumber);
    art::onPress(art::at(screen, "skipbtn"), "add_skipfun", [askSkip = askSkip] {
        if (askSkip) askSkip();
    });
}

}  // namespace qm
