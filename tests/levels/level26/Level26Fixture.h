#pragma once
// Level 26 as the game page attaches it: its module built into the program with its shipped
// art, loaded through the level-module loader and handed to a test host, in Hard mode.
#include <gtest/gtest.h>

#include <string>

#include "level_runtime/Art.h"
#include "levels/level26/Level26Module.h"
#include "tests/levels/InstalledLevelFixture.h"

namespace qm::shell_test {

class Level26Fixture : public InstalledLevelFixture {
protected:
    // Level 26 in a Hard game, as the host plays.
    void SetUp() override {
        install(level26ModuleEntry());
        host.fields.Hardmode = true;
        // The running level's numbers, as the host sets them when it attaches a level.
        host.fields.walkNO = 26;
        host.fields.WalkThrough_url_no = 26;
    }
    // A fresh level opens on its intro; unless a test plays the intro (introSeen false), the
    // player of a fresh level has seen it and starts in scene 1.
    bool introSeen = true;
    void attach26(bool enterPlay = true) {
        Value& record = host.games[26];
        if (introSeen && (!record.isObject() || !record.has("saved"))) {
            record = savedRecord(true, false, "main1", 0);
            record.set("timeCount", Value(0));
            record.set("cutscene1", Value(3));
        }
        attachInstalled(26, enterPlay);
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

    // The level left (if attached) and attached again from `record`, as the host holds it.
    void reattach(const Value& record) {
        TearDown();
        host.games[26] = record;
        loaded.reset();
        stage.addChild(holder);
        attach26();
        loop.runFor(100);
    }
    // The level torn down and let go: its clock stopped, no listener, tween or delay of it
    // left, and nothing of it failing later.
    void expectGoneAfterRelease() {
        const TimerId clock = level->clockId();
        level->removel();
        level->release();
        EXPECT_FALSE(loop.timerPending(clock));
        EXPECT_EQ(level->liveListeners(), 0u);
        EXPECT_EQ(tweener.count(), 0u);
        const auto errors = loop.handlerErrors();
        loop.runFor(10000);
        EXPECT_EQ(loop.handlerErrors(), errors);
    }
    // The level left as the host's MainMenu leaves it and entered again from what it saved.
    void leaveAndReturn() {
        const Value record = level->stateRecord();  // the record outlives the level
        reattach(record);
    }
};

}  // namespace qm::shell_test
