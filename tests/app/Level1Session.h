#pragma once
// What the tests that play level 1 through the driver share: a game on a data folder in
// virtual time with the levels linked in, and the level's screen as they name it.
#include <filesystem>
#include <memory>
#include <string>

#include "app/driver/GameSession.h"
#include "levels/ShippedLevels.h"
#include "platform/display/Clip.h"

namespace qm::test {

inline GameOptions level1Options(const std::filesystem::path& data) {
    GameOptions o;
    o.timeMode = EventLoop::TimeMode::Virtual;
    o.dataDir = data;
    o.packageDir = std::filesystem::path(QM_SOURCE_DIR) / "data";
    o.appVersion = "0.1.0";
    o.builtInLevels = qm::registerLinkedInLevels;
    return o;
}

inline std::shared_ptr<DisplayObject> namedBelow(const std::shared_ptr<DisplayObject>& from, const std::string& name) {
    if (!from) return nullptr;
    if (from->name() == name) return from;
    for (const auto& child : from->children())
        if (auto found = namedBelow(child, name)) return found;
    return nullptr;
}

// "main2/a15": the level's screen and the close-up or inner window open on it; "" while no
// level plays.
inline std::string levelScreen(Stage& stage) {
    std::shared_ptr<DisplayObject> gameMc;
    for (const auto& child : stage.children())
        if ((gameMc = namedBelow(child, "gameMc"))) break;
    Clip* level = gameMc ? gameMc->asClip() : nullptr;
    if (!level) return {};
    std::string key = level->currentLabel();
    auto panel = namedBelow(gameMc, "panell");
    if (Clip* p = panel ? panel->asClip() : nullptr; p && p->visible()) key += "/" + p->currentLabel();
    return key;
}

}  // namespace qm::test
