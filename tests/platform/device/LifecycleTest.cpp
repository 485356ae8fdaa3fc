/*
 * Drives a Lifecycle as a device would, through background and foreground changes, the back key
 * and quit requests, and records what its listeners hear. The active state and the quit request
 * are remembered, so repeating either reaches no listener again, whereas each back key press is a
 * new event. Other tests cover the build's version, the immersive flags and the frame rate shared
 * with the EventLoop.
 */
#include "platform/device/Lifecycle.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/loop/EventLoop.h"
#include "platform/storage/PrivateStorage.h"
#include "tests/support/TempFolder.h"

namespace qm {
namespace {

// Members are built in the order written, and it matters: storage needs the folder's path, and
// life is given both loop and storage.
class LifecycleTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    EventLoop loop;
    PrivateStorage storage{folder.path()};
    Lifecycle life{loop, storage, "quellmere"};
    std::vector<std::string> events;
};

TEST_F(LifecycleTest, BackgroundAndBackReachListenersInOrderOncePerChange) {
    life.onDeactivate([&] { events.push_back("deactivate A"); });
    life.onDeactivate([&] { events.push_back("deactivate B"); });
    life.onActivate([&] { events.push_back("activate"); });

    // The driver's commands arrive as events of the loop, like the device's.
    loop.post([&] { life.deactivate(); });
    loop.post([&] { life.deactivate(); });  // already in the background: nothing new
    loop.post([&] { life.activate(); });
    loop.post([&] { life.activate(); });  // already active
    // Nothing posted above has run yet; this call runs the four commands in the order they were
    // posted.
    loop.runFor(0);

    EXPECT_EQ(events, (std::vector<std::string>{"deactivate A", "deactivate B", "activate"}));
    EXPECT_TRUE(life.isActive());
}

TEST_F(LifecycleTest, ListenersAddedOrRemovedDuringAnEventCountFromTheNext) {
    Lifecycle::ListenerId second = 0;
    life.onDeactivate([&] {
        events.push_back("first");
        // The guard adds the listener once only and relies on its id not being 0. Added while the
        // first deactivation is being delivered, it stays silent until the second, hence "first",
        // then "first" and "second".
        if (second == 0) second = life.onDeactivate([&] { events.push_back("second"); });
    });
    life.deactivate();
    life.activate();
    life.deactivate();
    EXPECT_EQ(events, (std::vector<std::string>{"first", "first", "second"}));

    events.clear();
    life.removeListener(second);
    life.removeListener(12345);  // unknown: harmless
    // The steps above ended in the background, so life must come back first; another deactivate in
    // a row would reach nobody.
    life.activate();
    life.deactivate();
    EXPECT_EQ(events, (std::vector<std::string>{"first"}));
}

TEST_F(LifecycleTest, BackKeyQuitsUnlessAListenerPreventsTheDefault) {
    struct Case {
        const char* what;
        std::vector<bool> listenersPrevent;  // one listener per entry
        bool quits;
    };
    const std::vector<Case> cases{
        {"no listener: the device's default", {}, true},       {"a listener that only looks", {false}, true},
        {"a listener that handles the key", {true}, false},    {"the last of two handles it", {false, true}, false},
        {"the first of two handles it", {true, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrivateStorage fresh{folder.path()};
        // Each case has its own Lifecycle, because listeners and a quit request would otherwise
        // carry over to the next.
        Lifecycle device{loop, fresh, "quellmere"};
        int seen = 0;
        for (bool prevent : c.listenersPrevent) {
            device.onBackKey([&seen, prevent](BackKeyEvent& e) {
                ++seen;
                if (prevent) e.preventDefault();
            });
        }
        int quitCalls = 0;
        device.onQuit([&] { ++quitCalls; });

        // True means a listener took the key. For {true, false} both listeners run, so seen is 2;
        // the first one's preventDefault still stands after the second, so backKey gives true and
        // quitCalls stays 0.
        EXPECT_EQ(device.backKey(), !c.quits);
        EXPECT_EQ(seen, static_cast<int>(c.listenersPrevent.size()));  // every listener hears it
        EXPECT_EQ(device.quitRequested(), c.quits);
        EXPECT_EQ(quitCalls, c.quits ? 1 : 0);
    }
}

TEST_F(LifecycleTest, BackKeyListenerBoundLaterTakesOverFromTheDefault) {
    // Early in start-up the game doesn't handle the key yet; later it always does.
    Lifecycle::ListenerId early = life.onBackKey([&](BackKeyEvent&) { events.push_back("looked"); });
    life.removeListener(early);
    life.onBackKey([&](BackKeyEvent& e) {
        events.push_back("exit panel");
        e.preventDefault();
    });
    EXPECT_TRUE(life.backKey());
    EXPECT_TRUE(life.backKey());
    EXPECT_FALSE(life.quitRequested());
    EXPECT_EQ(events, (std::vector<std::string>{"exit panel", "exit panel"}));
}

TEST_F(LifecycleTest, QuitIsAskedOnce) {
    int quitCalls = 0;
    life.onQuit([&] { ++quitCalls; });
    EXPECT_FALSE(life.quitRequested());
    life.requestQuit();
    life.requestQuit();
    // No back key listener is bound, so the press falls to the default, which is to quit; that was
    // asked already and the count stays 1.
    life.backKey();
    EXPECT_TRUE(life.quitRequested());
    EXPECT_EQ(quitCalls, 1);
}

TEST_F(LifecycleTest, VersionIsTheBuildsProjectVersion) {
    std::ifstream in(std::string(QM_SOURCE_DIR) + "/CMakeLists.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::smatch m;
    // The match results point into this string, so it needs a name and must outlive their use.
    const std::string cmake = text.str();
    ASSERT_TRUE(std::regex_search(cmake, m, std::regex(R"(project\(\s*quellmere\s+VERSION\s+([0-9.]+))")));
    EXPECT_EQ(life.version(), m[1].str());
    EXPECT_EQ(life.applicationId(), "quellmere");
#if defined(__x86_64__)
    EXPECT_EQ(life.processorWord(), "x86_64");
#elif defined(__aarch64__)
    EXPECT_EQ(life.processorWord(), "arm64");
#endif
}

TEST_F(LifecycleTest, ImmersiveDisplayIsOnlyRemembered) {
    EXPECT_FALSE(life.immersiveRequested());
    life.enterImmersive(true);
    EXPECT_TRUE(life.immersiveRequested());
    EXPECT_TRUE(life.cutoutsRequested());
}

TEST_F(LifecycleTest, FrameRateIsTheLoops) {
    life.setFrameRate(0.01);
    EXPECT_DOUBLE_EQ(loop.frameRate(), 0.01);
    const auto before = loop.redrawCount();
    loop.runFor(1000);
    EXPECT_EQ(loop.redrawCount(), before);  // one frame every 100 s

    // Set on the loop and read through life, the other way round from above, so a stale copy kept
    // in Lifecycle would show.
    loop.setFrameRate(24);
    EXPECT_DOUBLE_EQ(life.frameRate(), 24);
    EXPECT_THROW(life.setFrameRate(0), std::invalid_argument);
}

}  // namespace
}  // namespace qm
