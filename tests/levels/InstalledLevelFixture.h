#pragma once
// A level installed with the game as the game page attaches it: its module built into the
// program with its shipped art, loaded through the level-module loader and handed to a test
// host. A level's fixture installs its entry in SetUp and attaches it by number.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/modules/LevelModuleLoader.h"
#include "tests/level_runtime/shell/ShellFixture.h"

namespace qm::shell_test {

class InstalledLevelFixture : public ShellFixture {
protected:
    BuiltInLevelModules builtIns;
    std::unique_ptr<LevelModuleLoader> loader;
    std::unique_ptr<LevelModule> loaded;

    // The level's entry and its manifest in data/; the walkthrough list as the host has it.
    void install(const LevelModuleEntry& entry, const std::string& manifest) {
        ShellFixture::SetUp();
        host.fields.arrWalkthroughUrl = Value::array();
        for (int i = 0; i <= 50; ++i) host.fields.arrWalkthroughUrl.push(Value(""));
        builtIns.add(entry, std::string(QM_SOURCE_DIR) + "/data/" + manifest);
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
        if (loaded) {
            EXPECT_TRUE(loaded->unload());
        }
        stage.removeChildren();
    }

    // Loads the level, places its root in the holder and hands it the host; with enterPlay
    // it goes on to "game" as the game page does.
    void attachInstalled(int number, bool enterPlay) {
        host.level = number;
        LevelModuleLoad load = loader->load(number);
        ASSERT_TRUE(load.ok()) << load.failure.detail;
        loaded = std::move(load.module);
        host.levelSpace = loaded->space();
        soundSpace = loaded->space();
        holder->addChild(loaded->root());
        level = std::dynamic_pointer_cast<LevelContainer>(loaded->root()->find("gamecontainer"));
        ASSERT_TRUE(level);
        host.attached = level.get();
        level->attach(host, bridge, number);
        if (enterPlay) level->enterPlay();
    }
};

}  // namespace qm::shell_test
