// A level library of the application package: opened from its file without a signature, kept
// open for the rest of the run once opened, a fresh class space at every load and the level's
// timers gone at every unload; a library that is missing, not a library, or not a good level
// is refused like any broken level, with nothing left running.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/modules/BuiltInLevelModules.h"
#include "platform/modules/LevelModuleLoader.h"
#include "platform/symbols/Module.h"
#include "tests/platform/modules/LevelModuleFixtures.h"

namespace qm {
namespace {

struct Package {
    EventLoop loop;
    Stage stage{loop};
    std::shared_ptr<ClassSpace> shared = ClassSpace::create("shared");
    std::unique_ptr<Module> ui = Module::loadFile(std::string(QM_TEST_DATA_DIR) + "/symbols/ui.json", shared);
    BuiltInLevelModules builtIns;
    // No signing key: only what the package brings loads.
    LevelModuleLoader loader() {
        return LevelModuleLoader(LevelModuleHost{&loop, shared, [] {}, &moduleName}, builtIns, "");
    }
};

TEST(PackagedLevelLibrary, LoadsUnsignedStaysOpenAndGivesEachLoadAFreshSpace) {
    Package package;
    package.builtIns.addLibrary(7, QM_TEST_LEVEL7_PACKAGED, kLevelManifest);
    const LevelModuleLoader loader = package.loader();
    ASSERT_TRUE(loader.isBuiltIn(7));

    std::shared_ptr<ClassSpace> firstSpace;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        LevelModuleLoad load = loader.load(7);
        ASSERT_TRUE(load.ok()) << moduleErrorName(load.failure.error) << ": " << load.failure.detail;
        EXPECT_EQ(load.module->origin(), LevelModule::Origin::BuiltIn);
        EXPECT_NE(load.module->space(), firstSpace);
        EXPECT_TRUE(load.module->space()->hasOwnClass("LevelContainer"));
        if (!firstSpace) firstSpace = load.module->space();
        // Its code runs on the game's loop: "start" marks the container, and arms a timer.
        package.stage.addChild(load.module->root());
        package.loop.runFor(100);
        auto box = container(*load.module);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->currentLabel(), "start");
        EXPECT_EQ(box->x(), 7);
        package.stage.removeChild(load.module->root().get());
        box.reset();
        EXPECT_TRUE(load.module->unload());
        EXPECT_TRUE(package.loop.runUntilIdle(0)) << "the level's timer went with its unload";
        // The library is still mapped: the dynamic linker hands back the same one.
        void* still = dlopen(QM_TEST_LEVEL7_PACKAGED, RTLD_NOW | RTLD_NOLOAD);
        EXPECT_TRUE(still);
        if (still) dlclose(still);
    }
}

TEST(PackagedLevelLibrary, ABrokenLibraryIsRefusedAndLeavesNothingRunning) {
    Package package;
    const std::string notALibrary = ::testing::TempDir() + "/QM_not_a_library.so";
    std::ofstream(notALibrary) << "not a shared library";
    const struct {
        int level;
        std::string library;
        ModuleError error;
    } cases[] = {{1, ::testing::TempDir() + "/no_such_QM_1.so", ModuleError::LibraryLoadFailed},
                 {2, notALibrary, ModuleError::LibraryLoadFailed},
                 {3, QM_TEST_LEVEL_NOENTRY, ModuleError::NoEntryPoint},
                 {4, QM_TEST_LEVEL_OLDABI, ModuleError::AbiMismatch},
                 {5, QM_TEST_LEVEL7_PACKAGED, ModuleError::LevelMismatch}};
    for (const auto& c : cases) package.builtIns.addLibrary(c.level, c.library, kLevelManifest);
    const LevelModuleLoader loader = package.loader();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.library);
        // Asked again, it is refused again: a failed open is not remembered as a success.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const LevelModuleLoad load = loader.load(c.level);
            EXPECT_FALSE(load.ok());
            EXPECT_EQ(load.failure.error, c.error) << load.failure.detail;
        }
        EXPECT_TRUE(package.loop.runUntilIdle(0));
    }
    EXPECT_NE(loader.load(1).failure.detail.find("no_such_QM_1.so"), std::string::npos)
        << "the refusal names the package's file";
}

}  // namespace
}  // namespace qm
