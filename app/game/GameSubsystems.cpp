#include "app/game/GameSubsystems.h"

#include "catalogue/LevelRoad.h"
#include "catalogue/StartupCatalogue.h"
#include "core/level_host/RootLevelHost.h"
#include "core/text/LevelModuleName.h"
#include "economy/Economy.h"
#include "level_runtime/library/CommonCode.h"
#include "online/StartupOnline.h"
#include "platform/device/Settings.h"

namespace qm {

namespace {

// The settings panel's download-source switch is a tool for testing level servers: a
// developer's build made with QM_DEBUG_MENUS has it, and a test may ask for it; a released
// game never shows it. It is a build option of its own rather than the optimiser's setting,
// so the optimised and the sanitizer builds play the same screens.
#ifdef QM_DEBUG_MENUS
constexpr bool kDebugBuild = true;
#else
constexpr bool kDebugBuild = false;
#endif

// The level road over the application package: the built-in levels' art, the libraries'
// space, the bridge once ZK_UI has arrived, and the level host told what is attached.
LevelRoad::Config levelRoadConfig(GameRoot& root) {
    GameRoot::Context& context = root.context();
    LevelRoad::Config config;
    config.sharedSpace = context.sharedSpace;
    config.packageDir = context.packageDir;
    config.signingKeyHex = context.settings.moduleSigningKey();
    config.bridge = [&root] { return std::dynamic_pointer_cast<CommonCode>(root.commonObj); };
    config.attached = [&root](const std::shared_ptr<ClassSpace>& space, const std::shared_ptr<HostedLevel>& level) {
        root.levelHost().setLevelSpace(space);
        root.levelHost().setAttached(level);
    };
    config.listedVersion = [&root](int level) { return root.levelVersions().list().listed(level); };
    config.mainMenu = [&root] { root.MainMenu(); };
    config.builtInLevels = context.builtInLevels;
    config.storageLoadMs = [&context](int level) {
        return context.moduleArrivalMs ? context.moduleArrivalMs(levelModuleName(level)) : 0.0;
    };
    return config;
}

}  // namespace

GameRoot::Subsystems gameSubsystems() {
    GameRoot::Subsystems subsystems;
    subsystems.economy = [](GameRoot& root) { return std::make_unique<Economy>(root); };
    subsystems.online = [](GameRoot& root) { return std::make_unique<StartupOnline>(root); };
    subsystems.catalogue = [](GameRoot& root) {
        return std::make_unique<LevelRoad>(
            root, root.levelHost(), levelRoadConfig(root),
            std::make_unique<StartupCatalogue>(root, root.context().packageDir,
                                               kDebugBuild || root.context().levelSourceSwitch));
    };
    return subsystems;
}

}  // namespace qm
