// The store's small services and the share sheet: install referrer, update check, review
// prompt. Offline each is harmless; locally each does what its setting says; tests decide.
#include <gtest/gtest.h>

#include "platform/services/AppUpdates.h"
#include "platform/services/InstallReferrer.h"
#include "platform/services/ReviewPrompt.h"
#include "platform/services/ShareSheet.h"
#include "tests/platform/services/ServiceTestSupport.h"

namespace qm {
namespace {

using testing::EventLog;
using testing::kLimitMs;

// Exercises the install referrer, update check, review prompt and share sheet, each first in its
// offline form and then in its local form. Answers are events delivered by the loop, so a test
// makes several requests, runs the loop once and compares the whole sequence. Two helpers serve
// this: listen() writes both referrer outcomes to a log, with quotes around a present text so that
// it can't be mistaken for none, and drain() collects the log. Local settings and scripted
// outcomes are changed between requests to show which request each one affects.
void listen(InstallReferrer& referrer, EventLog& log) {
    referrer.completed.listen("log", [&log](const std::optional<std::string>& text) {
        log.add("completed", text ? "\"" + *text + "\"" : std::string("none"));
    });
    referrer.unavailable.listen("log", log.note("unavailable"));
}

// Runs the loop, requires it to become idle within the limit, and returns the entries while
// emptying the log. The next phase of a test therefore sees just its own events.
std::vector<std::string> drain(EventLoop& loop, EventLog& log) {
    EXPECT_TRUE(loop.runUntilIdle(kLimitMs));
    auto entries = log.entries();
    log.clear();
    return entries;
}

TEST(InstallReferrer, OfflineIsUnavailableAndLocalAnswersItsSettingOrTheScript) {
    EventLoop loop;
    EventLog log(loop);
    OfflineInstallReferrer offline(loop);
    listen(offline, log);
    EXPECT_FALSE(offline.isSupported());
    offline.request();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(drain(loop, log), std::vector<std::string>{"unavailable:not supported"});

    // The text ends in control bytes, which must come back unchanged.
    LocalInstallReferrer local(loop, std::string("utm_source=share&x=\x01\x02"));
    listen(local, log);
    local.request();
    // The loop has not run yet, but the first request still answers with the earlier text. An
    // answer is fixed when the request is made, not when it is delivered.
    local.setReferrer(std::nullopt);
    local.request();
    local.scriptNext(ReferrerOutcome::Fail, "store busy");
    local.request();
    local.scriptNext(ReferrerOutcome::NoAnswer);
    local.request();
    EXPECT_EQ(drain(loop, log), (std::vector<std::string>{"completed:\"utm_source=share&x=\x01\x02\"", "completed:none",
                                                          "unavailable:store busy"}));
    // The unanswered request counts too: four were made, though only three entries were logged.
    EXPECT_EQ(local.requests(), 4);
}

TEST(AppUpdates, OfflineFailsTheCheckAndLocalAnswersWhatIsConfigured) {
    EventLoop loop;
    std::vector<std::string> seen;
    // Both the offline and the local object write to the one list seen, which is why it is cleared
    // between the two phases.
    auto listenTo = [&](AppUpdates& updates) {
        updates.checked.listen("log", [&](UpdateAvailability a) {
            seen.push_back(a == UpdateAvailability::Available    ? "available"
                           : a == UpdateAvailability::InProgress ? "inProgress"
                                                                 : "none");
        });
        updates.checkFailed.listen("log", [&](const std::string& why) { seen.push_back("failed:" + why); });
    };
    OfflineAppUpdates offline(loop);
    listenTo(offline);
    offline.checkForUpdate();
    EXPECT_FALSE(offline.startUpdate());
    EXPECT_TRUE(seen.empty());
    loop.runUntilIdle(kLimitMs);
    EXPECT_EQ(seen, std::vector<std::string>{"failed:not supported"});
    seen.clear();

    LocalAppUpdates local(loop, UpdateAvailability::NotAvailable);
    listenTo(local);
    local.checkForUpdate();
    EXPECT_FALSE(local.startUpdate());
    local.setAvailability(UpdateAvailability::Available);
    // The failure applies to one check only. With the check made before the setting changed, the
    // three queued answers are none, failed:offline and available.
    local.failNextCheck("offline");
    local.checkForUpdate();
    local.checkForUpdate();
    loop.runUntilIdle(kLimitMs);
    // Starting the update moves the state on to in progress. The second start is refused for that
    // reason, the next check reports inProgress, and the count of started updates stays at 1.
    EXPECT_TRUE(local.startUpdate());
    EXPECT_FALSE(local.startUpdate()) << "the store's flow is already running";
    local.checkForUpdate();
    loop.runUntilIdle(kLimitMs);
    EXPECT_EQ(seen, (std::vector<std::string>{"none", "failed:offline", "available", "inProgress"}));
    EXPECT_EQ(local.updatesStarted(), 1);
}

TEST(ReviewPrompt, OfflineRefusesAndLocalRecordsRequestsUnderTheStoreId) {
    EventLoop loop;
    OfflineReviewPrompt offline(loop);
    offline.setApplicationId("air.com.example.quellmere");
    EXPECT_FALSE(offline.isSupported());
    EXPECT_FALSE(offline.requestReview());

    LocalReviewPrompt local(loop);
    // The refused call leaves no record, so the list below holds just the one request made after
    // the id was set.
    EXPECT_FALSE(local.requestReview()) << "the review service needs the store id first";
    local.setApplicationId("air.com.example.quellmere");
    EXPECT_TRUE(local.requestReview());
    EXPECT_EQ(local.requests(), std::vector<std::string>{"air.com.example.quellmere"});
}

TEST(ShareSheet, OfflineOpensNothingAndLocalRecordsAndCompletesThroughTheLoop) {
    EventLoop loop;
    EventLog log(loop);
    OfflineShareSheet offline(loop);
    offline.completed.listen("log", log.note("completed"));
    EXPECT_FALSE(offline.isSupported());
    offline.share({"Download now", "https://store.example/app"});
    // Sharing offline fires no completed event even after the loop has run, so a caller can't rely
    // on one to continue.
    EXPECT_TRUE(drain(loop, log).empty());

    LocalShareSheet local(loop);
    local.completed.listen("log", log.note("completed"));
    local.cancelled.listen("log", log.note("cancelled"));
    const ShareRequest invite{"Reffer and Get Reward", "https://store.example/app?id=q&referrer=\x15\x07"};
    // Affects the next share only, so two identical requests end as cancelled and then completed.
    // Both appear in shared(), which records what was offered and not how it ended.
    local.cancelNext();
    local.share(invite);
    local.share(invite);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(drain(loop, log), (std::vector<std::string>{"cancelled", "completed"}));
    EXPECT_EQ(local.shared(), (std::vector<ShareRequest>{invite, invite}));
}

}  // namespace
}  // namespace qm
