// Level 1 as the executable has it: a level library of the application package, opened from
// its file on the game page without a signature or the network. A library that is missing or
// is no library shows the game page's error panel, and its retry opens the file again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/catalogue/CatalogueTest.h"

namespace qm {
namespace {

using testing::CatalogueTest;
using testing::shown;

class PackagedLevelLibraryTest : public CatalogueTest {
public:
    void packageLevel1(const std::string& library) {
        builtInLevels = [library](BuiltInLevelModules& levels, const std::filesystem::path&) {
            levels.addLibrary(1, library, QM_CATALOGUE_LEVEL_MANIFEST);
        };
    }
};

TEST_F(PackagedLevelLibraryTest, Level1FromThePackagesLibraryAttachesWithoutTheNetwork) {
    packageLevel1(QM_CATALOGUE_LEVEL1);
    start();
    game->openLevel(1);
    ASSERT_TRUE(runUntilAttached());
    auto container = root->find("MC1")->getChildAt(0)->find("gamecontainer");
    EXPECT_EQ(container->asClip()->currentLabel(), "game");
    settle();
    EXPECT_EQ(server.hits("primary", 1) + server.hits("fallback", 1), 0);
}

TEST_F(PackagedLevelLibraryTest, AMissingOrBrokenLibraryShowsTheErrorPanelAndTheRetryTriesAgain) {
    const std::string notALibrary = folder.path() / "QM_1_broken.so";
    std::ofstream(notALibrary) << "not a shared library";
    for (const std::string& library : {(folder.path() / "QM_1_missing.so").string(), notALibrary}) {
        SCOPED_TRACE(library);
        packageLevel1(library);
        start();
        game->openLevel(1);
        ASSERT_TRUE(runUntilError());
        EXPECT_FALSE(attached());
        EXPECT_TRUE(shown(*root, "LHomebtn"));
        settle();
        // The retry opens the file again: put right, the level comes.
        std::filesystem::copy_file(QM_CATALOGUE_LEVEL1, library, std::filesystem::copy_options::overwrite_existing);
        game->tap("refresBtn");
        ASSERT_TRUE(runUntilAttached());
        settle();
        EXPECT_EQ(server.hits("primary", 1) + server.hits("fallback", 1), 0);
        game.reset();
    }
}

}  // namespace
}  // namespace qm
