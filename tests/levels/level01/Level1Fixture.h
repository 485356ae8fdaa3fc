#pragma once
// Level 1 as the game page attaches it: its module built into the program with its shipped
// art, loaded through the level-module loader and handed to a test host.
#include <gtest/gtest.h>

#include "levels/level01/Level1Module.h"
#include "tests/levels/InstalledLevelFixture.h"

namespace qm::shell_test {

class Level1Fixture : public InstalledLevelFixture {
protected:
    // The loaded module, by the name level 1's tests know it.
    std::unique_ptr<LevelModule>& level1 = loaded;

    void SetUp() override { install(level1ModuleEntry()); }
    void attach1(bool enterPlay = true) { attachInstalled(1, enterPlay); }
};

}  // namespace qm::shell_test
