// getClass: fresh instances by class name, from the libraries first, then the main module.
#include <gtest/gtest.h>

#include "core/GameRoot.h"
#include "core/RootFrames.h"
#include "platform/symbols/ClassSpaceError.h"
#include "tests/core/startup/GameHarness.h"

namespace qm {
namespace {

using testing::GameHarness;
using testing::TestFolder;

// Gives each test a game run past "Maintitle", which waits for the panel library, so that library
// symbols can be made. If the assertion in SetUp fails, the test body does not run.
class StartedGame : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<GameHarness>(folder_.path());
        root_ = &game_->start();
        game_->loop.runFor(20000);
        ASSERT_GE(root_->currentFrame(), root_frame::Maintitle);
    }
    void TearDown() override { game_.reset(); }

    TestFolder folder_;
    std::unique_ptr<GameHarness> game_;
    // Owned by game_, so it dangles once TearDown has reset the game.
    GameRoot* root_ = nullptr;
};

TEST_F(StartedGame, EveryCallMakesAFreshInstance) {
    for (const char* name : {"levelskip_mc", "hitspark", "PanelButton"}) {  // panel, interface, main module
        // Both instances are held at once; otherwise the second could be given the address of a
        // freed first one and the comparison would prove nothing.
        auto a = root_->getClass(name);
        auto b = root_->getClass(name);
        ASSERT_TRUE(a && b) << name;
        EXPECT_NE(a.get(), b.get()) << name;
        EXPECT_EQ(a->className(), name);
        EXPECT_EQ(b->className(), name);
    }
}

TEST_F(StartedGame, NamesKnownNowhereReachTheCallerAsAnError) {
    for (const char* name : {"noSuchSymbol", "", "bgSnd"}) {  // a sound is not a display symbol
        EXPECT_THROW(root_->getClass(name), UnknownClassError) << name;
    }
}

struct TestScrollbar : Clip, StageInstanceField {};

TEST_F(StartedGame, ScrollbarIsHandedTheStage) {
    // getClass has to recognise the made object and set its stageIns. The binding is removed
    // afterwards so that the shared space does not keep it.
    game_->sharedSpace->bindBehaviour("Scrollbar", [] { return std::make_shared<TestScrollbar>(); });
    auto made = root_->getClass("Scrollbar");
    auto* bar = dynamic_cast<TestScrollbar*>(made.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->stageIns, &game_->stage);
    game_->sharedSpace->unbindBehaviour("Scrollbar");
}

TEST_F(StartedGame, TheLibrariesShadowTheMainModule) {
    // The two bindings differ in kind so that the result tells its source: asClip() is null for
    // the main module's plain DisplayObject and not for the library's Clip. After the library
    // binding goes, the same name yields the main one, so the lookup is made afresh on every call.
    game_->mainSpace->bindBehaviour("shadowed", [] { return std::make_shared<DisplayObject>(); });
    game_->sharedSpace->bindBehaviour("shadowed", [] { return std::make_shared<Clip>(); });
    EXPECT_NE(root_->getClass("shadowed")->asClip(), nullptr);
    game_->sharedSpace->unbindBehaviour("shadowed");
    EXPECT_EQ(root_->getClass("shadowed")->asClip(), nullptr);
    game_->mainSpace->unbindBehaviour("shadowed");
}

// A name that throws ends the handler that asked, not the game: the loop goes on.
TEST_F(StartedGame, AHandlerAskingForAnUnknownNameEndsThereAndTheLoopGoesOn) {
    bool after = false;
    game_->loop.post([&] {
        root_->getClass("noSuchSymbol");
        after = true;
    });
    bool next = false;
    game_->loop.post([&] { next = true; });
    // The count is taken after posting but before the loop runs. runFor(0) then runs both handlers
    // without moving the clock, and the throw may add exactly one error.
    const auto errors = game_->loop.handlerErrors();
    game_->loop.runFor(0);
    EXPECT_FALSE(after);
    EXPECT_TRUE(next);
    EXPECT_EQ(game_->loop.handlerErrors(), errors + 1);
}

}  // namespace
}  // namespace qm
