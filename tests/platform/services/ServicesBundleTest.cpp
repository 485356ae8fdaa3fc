// The bundle start-up chooses from: the offline set supports nothing and answers nothing
// harmful; the local set works together in one folder and exposes its controls.
#include <gtest/gtest.h>

#include "platform/services/Services.h"
#include "tests/platform/services/ServiceTestSupport.h"

namespace qm {
namespace {

using nlohmann::json;
using testing::kLimitMs;
using testing::TempFolder;

// Builds the two complete sets of services and checks each as a whole. The offline set reports no
// support, yet its reachability and geolocation still answer through the loop, with a negative
// result. The local set is used through the general interfaces, while its extra pointers under
// local give access to the concrete services. It is then destroyed and rebuilt on the same folder
// to see which state carries over.
TEST(Services, OfflineBundleSupportsNothing) {
    EventLoop loop;
    Services services = makeOfflineServices(loop);
    EXPECT_FALSE(services.gameServices->isSupported());
    EXPECT_FALSE(services.analytics->isSupported());
    EXPECT_FALSE(services.database->isSupported());
    EXPECT_FALSE(services.push->isSupported());
    EXPECT_FALSE(services.adverts->isSupported());
    EXPECT_FALSE(services.installReferrer->isSupported());
    EXPECT_FALSE(services.appUpdates->isSupported());
    EXPECT_FALSE(services.review->isSupported());
    EXPECT_FALSE(services.share->isSupported());
    // Starts as true, so the false expected below can come only from a delivered report.
    bool online = true;
    auto monitor = services.reachability->createMonitor("https://probe.example");
    monitor->statusChanged.listen("t", [&](bool up) { online = up; });
    monitor->start();
    std::string failure;
    services.geolocation->failed.listen("t", [&](const std::string& why) { failure = why; });
    services.geolocation->lookUp();
    loop.runUntilIdle(kLimitMs);
    EXPECT_FALSE(online);
    EXPECT_EQ(failure, "no network");
    // The offline set has no local controls, so code that uses these pointers must check them for
    // null first.
    EXPECT_EQ(services.local.gameServices, nullptr);
    EXPECT_EQ(services.local.reachability, nullptr);
}

TEST(Services, LocalBundleKeepsItsFilesInOneFolderAndAppliesDisconnectValuesOnTheWayOut) {
    EventLoop loop;
    // Declared outside the inner scope so that the folder outlives both bundles built on it.
    TempFolder folder;
    const auto status = *DatabasePath::parse("status/PXR_me");
    {
        LocalServiceSettings settings;
        settings.country = "IE";
        settings.installReferrer = "PXR_scrambled";
        Services services = makeLocalServices(loop, folder.path(), settings);
        ASSERT_NE(services.local.gameServices, nullptr);
        // The control pointer and the general one refer to the same object, so a setting changed
        // through local affects what users of the interface see. The cast brings both to one
        // pointer type for the comparison.
        EXPECT_EQ(static_cast<GameServices*>(services.local.gameServices), services.gameServices.get());

        services.gameServices->initialise(true);
        services.gameServices->signIn();
        services.analytics->logEvent({"GAME_VERSION", {{analytics::kItemId, "0.1.0:Quellmere"}}});
        ASSERT_TRUE(services.database->connect("https://db.example"));
        services.database->set(status, json("connected"));
        services.database->setOnDisconnect(status, json("disconnected"));

        std::string reply;
        std::optional<std::string> referrer;
        services.geolocation->answered.listen("t", [&](const std::string& text) { reply = text; });
        services.installReferrer->completed.listen("t", [&](const std::optional<std::string>& r) { referrer = r; });
        services.geolocation->lookUp();
        services.installReferrer->request();
        loop.runUntilIdle(kLimitMs);
        EXPECT_EQ(json::parse(reply)["country"], "IE");
        EXPECT_EQ(referrer, "PXR_scrambled");
        EXPECT_TRUE(services.gameServices->isSignedIn());
        EXPECT_EQ(services.local.analytics->events().size(), 1u);
    }
    // Leaving the scope above destroyed the first bundle, which turned the status from connected
    // to disconnected. This one gets no settings and makes no sign-in or log call, so the
    // signed-in state and the single log entry must come from the folder.
    Services again = makeLocalServices(loop, folder.path());
    EXPECT_TRUE(again.gameServices->isSignedIn());
    EXPECT_EQ(readDatabaseNode(again.local.database->tree(), status), json("disconnected"));
    EXPECT_EQ(again.local.analytics->readLog().size(), 1u);
}

}  // namespace
}  // namespace qm
