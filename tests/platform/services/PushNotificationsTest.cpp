// Push registration: offline refuses, the local one records the game's categories, keeps the
// player's answer and the registration between runs, and lets tests deliver notifications.
#include <gtest/gtest.h>

#include <memory>

#include "platform/services/LocalPushNotifications.h"
#include "tests/platform/services/ServiceTestSupport.h"

namespace qm {
namespace {

using testing::EventLog;
using testing::kLimitMs;
using testing::TempFolder;

// Follows push notifications from set-up through the player's permission to registration and
// delivery, offline and locally. The setup built here has one category with two actions and one
// channel, and the tests spoil copies of it or compare against it. Requests answer through signals
// when the loop runs, and the listeners write those as log entries. The local service needs setup
// and a granted permission before registerDevice succeeds; the permission and the registration id
// are kept in its folder, so a second service on that folder continues from there.
PushSetup inviteSetup() {
    PushSetup setup;
    setup.sandboxMode = false;
    setup.showInForeground = true;
    setup.categories = {
        {"INVITE_CATEGORY", {{"ACCEPT_IDENTIFIER", "Accept", false}, {"DELETE_IDENTIFIER", "Delete", true}}}};
    setup.channels = {{"test_channel", "Test Channel"}};
    return setup;
}

// Gives the text used in the log entries. The switch has no default, so a compiler can warn when
// an enumerator is added; the last return is for a value outside the enumeration.
const char* name(PushAuthorisation status) {
    switch (status) {
        case PushAuthorisation::Unavailable:
            return "unavailable";
        case PushAuthorisation::NotDetermined:
            return "notDetermined";
        case PushAuthorisation::Authorised:
            return "authorised";
        case PushAuthorisation::Denied:
            return "denied";
    }
    return "?";
}

void listenToAll(PushNotifications& push, EventLog& log) {
    push.authorisationChanged.listen("log",
                                     [&log](PushAuthorisation s) { log.add("authorisation", std::string(name(s))); });
    push.registering.listen("log", log.note("registering"));
    // The id itself isn't known in advance, so the entry says just whether there is one:
    // registered:id when it isn't empty.
    push.registered.listen(
        "log", [&log](const PushRegistration& r) { log.add("registered", r.registrationId.empty() ? "" : "id"); });
    push.registerFailed.listen("log", log.note("registerFailed"));
    push.notificationReceived.listen("log", [&log](const PushNotification& n) { log.add("received", n.id); });
    push.notificationSelected.listen("log", [&log](const PushNotification& n) { log.add("selected", n.id); });
    push.actionSelected.listen(
        "log", [&log](const std::string& a, const PushNotification& n) { log.add("action", a + "@" + n.id); });
    push.groupSelected.listen(
        "log", [&log](const std::vector<PushNotification>& g) { log.add("group", std::to_string(g.size())); });
}

TEST(OfflinePushNotifications, NothingIsSetUpAndRegistrationFailsThroughTheLoop) {
    EventLoop loop;
    EventLog log(loop);
    OfflinePushNotifications push(loop);
    listenToAll(push, log);
    EXPECT_FALSE(push.isSupported());
    EXPECT_FALSE(push.isCloudMessagingSupported());
    EXPECT_FALSE(push.setup(inviteSetup()));
    EXPECT_EQ(push.authorisationStatus(), PushAuthorisation::Unavailable);
    push.requestAuthorisation();
    push.registerDevice();
    EXPECT_TRUE(log.empty());
    loop.runUntilIdle(kLimitMs);
    // One entry for two requests: asking for permission offline gives no signal, so a caller must
    // not wait for one.
    EXPECT_EQ(log.entries(), std::vector<std::string>{"registerFailed:not supported"});
}

class LocalPushTest : public ::testing::Test {
protected:
    // The argument decides how the player answers the permission question. The folder is shared
    // between calls, so an answer given to an earlier service still counts for a later one.
    std::unique_ptr<LocalPushNotifications> open(bool grant = true) {
        auto push = std::make_unique<LocalPushNotifications>(loop, folder.path(), LocalPushSettings{grant});
        log.clear();
        listenToAll(*push, log);
        return push;
    }
    std::vector<std::string> run() {
        loop.runUntilIdle(kLimitMs);
        auto entries = log.entries();
        log.clear();
        return entries;
    }

    EventLoop loop;
    TempFolder folder;
    EventLog log{loop};
};

TEST_F(LocalPushTest, RecordsTheCategoriesAndRefusesUnusableDescriptions) {
    auto push = open();
    EXPECT_TRUE(push->setup(inviteSetup()));
    ASSERT_TRUE(push->currentSetup());
    EXPECT_EQ(*push->currentSetup(), inviteSetup());

    // Each copy breaks one rule: two actions of a category with the same identifier, a category
    // without an identifier, and a channel without an id.
    auto twice = inviteSetup();
    twice.categories[0].actions.push_back({"ACCEPT_IDENTIFIER", "Again", false});
    auto noId = inviteSetup();
    noId.categories[0].identifier.clear();
    auto noChannelId = inviteSetup();
    noChannelId.channels[0].id.clear();
    for (const auto& bad : {twice, noId, noChannelId}) EXPECT_FALSE(push->setup(bad));
    EXPECT_EQ(*push->currentSetup(), inviteSetup()) << "a refused description changes nothing";
}

TEST_F(LocalPushTest, TheAnswerToTheQuestionIsKeptForLaterRuns) {
    struct Case {
        bool grant;
        PushAuthorisation expected;
        std::string event;
    };
    for (const auto& c : {Case{true, PushAuthorisation::Authorised, "authorisation:authorised"},
                          Case{false, PushAuthorisation::Denied, "authorisation:denied"}}) {
        // Each case has a folder of its own, as an answer kept from the first would leave the
        // second with nothing to ask.
        TempFolder own;
        {
            LocalPushNotifications push(loop, own.path(), LocalPushSettings{c.grant});
            listenToAll(push, log);
            EXPECT_EQ(push.authorisationStatus(), PushAuthorisation::NotDetermined);
            push.requestAuthorisation();
            EXPECT_EQ(run(), std::vector<std::string>{c.event});
            push.requestAuthorisation();  // asked again: nothing shown, nothing changes
            EXPECT_EQ(run(), std::vector<std::string>{});
            // The count covers the calls, not the questions shown: the second call changed nothing
            // but is counted.
            EXPECT_EQ(push.authorisationRequests(), 2);
        }
        // Set to give the opposite answer, so the expected status can only come from the folder
        // and not from the setting.
        LocalPushNotifications later(loop, own.path(), LocalPushSettings{!c.grant});
        EXPECT_EQ(later.authorisationStatus(), c.expected);
    }
}

TEST_F(LocalPushTest, RegistrationNeedsSetUpAndAuthorisationAndKeepsItsId) {
    std::string firstId;
    {
        auto push = open();
        push->registerDevice();
        // registering is announced before the conditions are checked, so a listener hears it even
        // when the attempt fails straight after. Set-up is checked before permission, as the next
        // attempt shows.
        EXPECT_EQ(run(), (std::vector<std::string>{"registering", "registerFailed:not set up"}));
        push->setup(inviteSetup());
        push->registerDevice();
        EXPECT_EQ(run(), (std::vector<std::string>{"registering", "registerFailed:not authorised"}));

        push->requestAuthorisation();
        run();
        // The failure applies to one attempt. Of the two queued below the first reports it and the
        // second registers, with the entries of the first complete before those of the second
        // begin.
        push->failNextRegistration("service busy");
        push->registerDevice();
        push->registerDevice();
        push->registered.listen("keep", [&](const PushRegistration& r) { firstId = r.registrationId; });
        EXPECT_EQ(run(), (std::vector<std::string>{"registering", "registerFailed:service busy", "registering",
                                                   "registered:id"}));
        EXPECT_FALSE(firstId.empty());
    }
    auto push = open();
    push->setup(inviteSetup());
    std::string secondId;
    push->registered.listen("keep", [&](const PushRegistration& r) { secondId = r.registrationId; });
    // Permission isn't asked for again: it was kept from the first run, and so was the id, which
    // must come out the same.
    push->registerDevice();
    run();
    EXPECT_EQ(secondId, firstId);
}

TEST_F(LocalPushTest, TestsDeliverNotificationsAndOnlyTheCategoryActionsCanBeChosen) {
    auto push = open();
    const PushNotification invite{"n1", "Invite", "Join me", "INVITE_CATEGORY", "{}"};
    EXPECT_FALSE(push->chooseAction("ACCEPT_IDENTIFIER", invite)) << "no categories set up yet";
    push->setup(inviteSetup());
    push->receive(invite);
    push->select(invite);
    // An action is accepted when the notification's category is set up and lists it. The two
    // refusals below break one half each: an action the category lacks, and a category that was
    // not set up.
    EXPECT_TRUE(push->chooseAction("DELETE_IDENTIFIER", invite));
    EXPECT_FALSE(push->chooseAction("SNOOZE_IDENTIFIER", invite));
    EXPECT_FALSE(push->chooseAction("ACCEPT_IDENTIFIER", PushNotification{"n2", "", "", "OTHER", ""}));
    push->selectGroup({invite, invite});
    push->changeAuthorisation(PushAuthorisation::Denied);
    // Deliveries made by a test also wait for the loop, so the game is never called from inside
    // receive or select.
    EXPECT_TRUE(log.empty());
    // Five entries come from the five accepted calls, in order; the refused actions leave none.
    EXPECT_EQ(run(), (std::vector<std::string>{"received:n1", "selected:n1", "action:DELETE_IDENTIFIER@n1", "group:2",
                                               "authorisation:denied"}));
}

}  // namespace
}  // namespace qm
