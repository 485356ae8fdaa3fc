/*
 * Connects a level to its host. The bridge is filled before getAccess receives it, and the check
 * for saved progress comes last.
 */
#include "level_runtime/LevelAttach.h"

namespace qm {

void LevelAttach::handOver(LevelHost& host, LevelContainer& level, const std::shared_ptr<CommonCode>& bridge,
                           int levelNumber) {
    level.objCommon = bridge;
    if (bridge) {
        bridge->rootAccess = &host;
        bridge->Language = host.Language();
        bridge->Langstr = host.Langstr();
    }
    LevelRuntimeFields& fields = host.levelFields();
    fields.WalkThrough_url_no = levelNumber;
    fields.walkNO = levelNumber;
    level.getAccess(host, bridge, host.Language(), fields.walkNO);
    level.effctsound = host.effctsound();
    level.bgsoundon = host.bgsoundon();
    host.levelplaycontxy();
    level.isMobilePlatform = false;
    host.stopAllSounds();
    if (!level.hasSaved()) {
        level.resets();
        level.sharedobj.clear();
    }
}

// Needs gameMc to exist already, so it comes after handOver().
void LevelAttach::enterPlay(LevelContainer& level) {
    level.gameMc->setAlpha(1);
    level.gameMc->gotoAndStop("game");
}

// The bridge keeps the rootAccess that handOver() gave it; only the language changes. The level
// number is read back from walkNO, which handOver() wrote.
void LevelAttach::changeLanguage(LevelHost& host, LevelContainer& level, const std::shared_ptr<CommonCode>& bridge) {
    if (bridge) {
        bridge->Language = host.Language();
        bridge->Langstr = host.Langstr();
    }
    level.getAccess(host, bridge, host.Language(), host.levelFields().walkNO);
}

}  // namespace qm
