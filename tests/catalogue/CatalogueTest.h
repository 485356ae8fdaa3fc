#pragma once
// One game per test on the loopback level server, with the key the test signs its levels
// with, and what the tests ask of the game page.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "tests/catalogue/CatalogueHarness.h"

namespace qm::testing {

class CatalogueTest : public ::testing::Test {
public:
    static constexpr double kLimitMs = 20000;

    GameRoot& start(const Value& record = titleRecord()) {
        game = std::make_unique<CatalogueGame>(folder.path(), moduleKeyHex(keys.publicKey), server, arrival);
        game->context.builtInLevels = builtInLevels;
        root = &game->start(record);
        return *root;
    }
    bool attached() const { return root->levelAttached(); }
    bool runUntilAttached() {
        return game->loop.runUntil([this] { return attached(); }, kLimitMs);
    }
    bool errorShown() const { return shown(*root, "txtInfo1") && shown(*root, "refresBtn"); }
    bool runUntilError() {
        return game->loop.runUntil([this] { return errorShown(); }, kLimitMs);
    }
    // Lets every request under way end (the loop waits for the real server meanwhile).
    void settle() { game->loop.runFor(2000); }
    bool stored(int level) const { return game->storage.exists("QM_" + std::to_string(level)); }
    std::vector<std::uint8_t> level(int n) const { return signedLevel(n, keys.secretKey); }

    ModuleKeyPair keys = generateModuleKeyPair();
    // How long reading a stored module takes, by file name ("QM_2").
    std::map<std::string, double> arrival;
    // The levels the game comes with (level 1 linked into the test).
    BuiltInLevelRegistration builtInLevels = registerLinkedInLevels;
    LevelServer server;
    TestFolder folder;
    std::unique_ptr<CatalogueGame> game;
    GameRoot* root = nullptr;
};

// How many times a saved list of level numbers holds the level.
inline int countOf(const Value& list, int level) {
    int n = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list.at(i).isNumeric() && list.at(i).asNumber() == level) ++n;
    return n;
}

}  // namespace qm::testing
