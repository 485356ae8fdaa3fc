#pragma once
// Level 26 as the game page attaches it: its module built into the program with its shipped
// art, loaded through the level-module loader and handed to a test host, in Hard mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "level_runtime/Art.h"
#include "levels/level26/Level26Module.h"
#include "platform/modules/LevelModuleLoader.h"
#include "tests/level_runtime/shell/ShellFixture.h"

namespace qm::shell_test {

class Level26Fixture : public ShellFixture {
protected:
    BuiltInLevelModules builtIns;
    std::unique_ptr<LevelModuleLoader> loader;
    std::unique_ptr<LevelModule> level26;

    void SetUp() override {
        ShellFixture::SetUp();
        host.fields.Hardmode = true;
        host.fields.arrWalkthroughUrl = Value::array();
        for (int i = 0; i <= 50; ++i) host.fields.arrWalkthroughUrl.push(Value(""));
        builtIns.add(level26ModuleEntry(), std::string(QM_SOURCE_DIR) + "/data/" + level26ManifestName());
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
        if (level26) {
            EXPECT_TRUE(level26->unload());
        }
        stage.removeChildren();
    }

    // Loads level 26, places its root in the holder and hands it the host; with enterPlay it
    // goes on to "game" as the game page does.
    void attach26(bool enterPlay = true) {
        host.level = 26;
        LevelModuleLoad load = loader->load(26);
        ASSERT_TRUE(load.ok()) << load.failure.detail;
        level26 = std::move(load.module);
        host.levelSpace = level26->space();
        soundSpace = level26->space();
        holder->addChild(level26->root());
        level = std::dynamic_pointer_cast<LevelContainer>(level26->root()->find("gamecontainer"));
        ASSERT_TRUE(level);
        host.attached = level.get();
        level->attach(host, bridge, 26);
        if (enterPlay) level->enterPlay();
    }

    // A Hard record saved on the screen.
    Value hardRecord(const std::string& screen) { return savedRecord(true, false, screen); }

    // A text row in the host's table: every column holds `text`.
    void addText(const std::string& key, const std::string& text) {
        Value row = Value::array();
        row.push(Value(key));
        for (int i = 1; i <= 26; ++i) row.push(Value(text));
        host.table.set(key, row);
    }
    std::shared_ptr<DisplayObject> gameAt(const std::string& path) const { return level->gameMc->find(path); }
};

}  // namespace qm::shell_test
