#pragma once
// Level 1 as the game page attaches it: its module built into the program with its shipped
// art, loaded through the level-module loader and handed to a test host.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/level01/Level1Module.h"
#include "platform/modules/LevelModuleLoader.h"
#include "tests/level_runtime/shell/ShellFixture.h"

namespace qm::shell_test {

class Level1Fixture : public ShellFixture {
protected:
    BuiltInLevelModules builtIns;
    std::unique_ptr<LevelModuleLoader> loader;
    std::unique_ptr<LevelModule> level1;

    void SetUp() override {
        ShellFixture::SetUp();
        host.fields.arrWalkthroughUrl = Value::array();
        for (int i = 0; i <= 50; ++i) host.fields.arrWalkthroughUrl.push(Value(""));
        builtIns.add(level1ModuleEntry(), std::string(QM_SOURCE_DIR) + "/data/" + level1ManifestName());
        loader = std::make_unique<LevelModuleLoader>(LevelModuleHost{&loop, shared, [this] { sound.stopAll(); }},
                                                     builtIns, "");
    }
    void TearDown() override {
        if (level) {
            if (isPlaying()) level->removel();
            level->release();
        }
        holder->removeChildren();
        host.attached = nullptr;
        level.reset();
        if (level1) {
            EXPECT_TRUE(level1->unload());
        }
        stage.removeChildren();
    }

    // Loads level 1, places its root in the holder and hands it the host; with enterPlay it
    // goes on to "game" as the game page does.
    void attach1(bool enterPlay = true) {
        host.level = 1;
        LevelModuleLoad load = loader->load(1);
        ASSERT_TRUE(load.ok()) << load.failure.detail;
        level1 = std::move(load.module);
        host.levelSpace = level1->space();
        soundSpace = level1->space();
        holder->addChild(level1->root());
        level = std::dynamic_pointer_cast<LevelContainer>(level1->root()->find("gamecontainer"));
        ASSERT_TRUE(level);
        host.attached = level.get();
        level->attach(host, bridge, 1);
        if (enterPlay) level->enterPlay();
    }
};

}  // namespace qm::shell_test
