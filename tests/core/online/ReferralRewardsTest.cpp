// Referral rewards against the local realtime database: a friend's install credits the
// inviting player, the inviting player claims at a start, and neither outside text, a
// second claim, credits landing together nor an install through one's own link get more
// or fewer hints than were earned.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/subsystems/OnlineServices.h"
#include "level_runtime/Art.h"
#include "online/ReferralRewards.h"
#include "tests/core/online/OnlinePlay.h"

namespace qm {
namespace {

using namespace qm::testing;

constexpr int kKey = 417;  // data/settings.json
constexpr const char* kFriend = "PXR_0123456789abcdef0123456789abcdef";

std::string scrambled(const std::string& id) {
    return ReferralRewards::unscramble(id, kKey);
}

std::string ownId(GameHarness& game) {
    return "PXR_" + game.lifecycle.deviceId();
}

DatabasePath coinOf(const std::string& id) {
    return *DatabasePath::parse("referrals")->child(id)->child("Coin");
}

std::optional<nlohmann::json> counter(GameHarness& game, const std::string& id) {
    return readDatabaseNode(game.services.local.database->tree(), coinOf(id));
}

// What another device put into the database before this start.
void credit(GameHarness& game, const std::string& id, const nlohmann::json& value) {
    LocalRealtimeDatabase& db = *game.services.local.database;
    ASSERT_TRUE(db.connect(""));
    ASSERT_TRUE(db.set(coinOf(id), value));
}

Value inviter(double hints = 10) {
    return titleRecord({{"isShareRefferal", Value(true)}, {"NewTotalHintCount", Value(hints)}});
}

HarnessOptions installedThrough(std::optional<std::string> referrer) {
    HarnessOptions o = localServices();
    o.local.installReferrer = std::move(referrer);
    return o;
}

int events(GameHarness& game, const std::string& name) {
    int n = 0;
    for (const AnalyticsEvent& e : game.services.local.analytics->events()) n += e.name == name;
    return n;
}

// ---- the installing player

TEST(ReferralCredit, AFriendsInstallCreditsTheInvitingPlayerAndMarksPresence) {
    TestFolder folder;
    GameHarness game(folder.path(), installedThrough(scrambled(kFriend)));
    GameRoot& root = toTitle(game);
    EXPECT_EQ(counter(game, kFriend), nlohmann::json(2));
    EXPECT_EQ(root.RefferalId, kFriend);
    EXPECT_EQ(readDatabaseNode(game.services.local.database->tree(), *DatabasePath::parse("status/" + ownId(game))),
              nlohmann::json("connected"));
    EXPECT_EQ(game.record().get("callOnlyOnce"), Value(true));
}

struct RefusedReferrer {
    const char* name;
    std::optional<std::string> referrer;  // as the store hands it
};

void PrintTo(const RefusedReferrer& c, std::ostream* os) {
    *os << c.name;
}

class ReferrerCreditsNothing : public ::testing::TestWithParam<RefusedReferrer> {};

// Nothing is written under referrals, and the referrer counts as read all the same.
TEST_P(ReferrerCreditsNothing, AndIsNotAskedAgain) {
    TestFolder folder;
    GameHarness game(folder.path(), installedThrough(GetParam().referrer));
    toTitle(game);
    EXPECT_FALSE(readDatabaseNode(game.services.local.database->tree(), *DatabasePath::parse("referrals")));
    EXPECT_EQ(game.record().get("callOnlyOnce"), Value(true));
}

INSTANTIATE_TEST_SUITE_P(
    Referrers, ReferrerCreditsNothing,
    ::testing::Values(RefusedReferrer{"NoReferrer", std::nullopt},
                      RefusedReferrer{"OrdinaryStoreInstall", "utm_source=google-play&utm_medium=organic"},
                      RefusedReferrer{"PrefixNotAtTheStart", scrambled(std::string("xx") + kFriend)},
                      RefusedReferrer{"ReachesAnotherNode", scrambled("PXR_0123456789abcdef/../../status/x")},
                      RefusedReferrer{"UpperCaseDigits", scrambled("PXR_0123456789ABCDEF0123456789ABCDEF")},
                      RefusedReferrer{"ShortId", scrambled("PXR_0123")},
                      RefusedReferrer{"PrefixAlone", scrambled("PXR_")},
                      RefusedReferrer{"NotScrambled", std::string(kFriend)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReferralCredit, AnInstallThroughOnesOwnLinkCreditsNobody) {
    TestFolder folder;
    GameHarness game(folder.path(), localServices());
    game.services.local.installReferrer->setReferrer(scrambled(ownId(game)));
    toTitle(game);
    EXPECT_FALSE(counter(game, ownId(game)));
}

// Two friends' devices crediting the same player before either sees the other's write: the
// database adds both.
TEST(ReferralCredit, TwoCreditsArrivingTogetherBothCount) {
    TestFolder folder;
    GameHarness game(folder.path(), localServices());
    GameRoot& root = toTitle(game);
    ReferralRewards first(root), second(root);
    first.vaidateUrl(scrambled(kFriend));
    second.vaidateUrl(scrambled(kFriend));
    EXPECT_EQ(counter(game, kFriend), nlohmann::json(4));
}

// ---- the inviting player

TEST(ReferralClaim, TheClaimAddsTheWholeCounterOnceAndLeavesNothingOwed) {
    TestFolder folder;
    {
        GameHarness game(folder.path(), localServices());
        credit(game, ownId(game), 5);
        GameRoot& root = toTitle(game, inviter(10));
        ASSERT_TRUE(shown(root, "refferalRewrdPopUp"));
        EXPECT_EQ(art::textOf(root.find("refferalRewrdPopUp.cointxt")), "2X2=4");
        EXPECT_EQ(art::textOf(root.find("refferalRewrdPopUp.txtCoins")), "10");
        tap(game, "refferalRewrdPopUp.claimBtn");
        game.loop.runFor(1000);  // the coins fly
        EXPECT_EQ(root.NewTotalHintCount, 15);
        EXPECT_EQ(counter(game, ownId(game)), nlohmann::json(0));
        EXPECT_EQ(events(game, "REFERRAL_REWARD_CLAIMED"), 1);
        EXPECT_EQ(game.record().get("NewTotalHintCount"), Value(15));
        // A second press on the same showing claims nothing more.
        tap(game, "refferalRewrdPopUp.claimBtn");
        game.loop.runFor(2000);
        EXPECT_EQ(root.NewTotalHintCount, 15);
        EXPECT_FALSE(shown(root, "refferalRewrdPopUp"));
    }
    // Nor does the next start: nothing is owed any more.
    GameHarness again(folder.path(), localServices());
    GameRoot& root = toTitle(again, again.record());
    EXPECT_FALSE(shown(root, "refferalRewrdPopUp"));
    EXPECT_EQ(root.NewTotalHintCount, 15);
}

// A friend's credit that lands while the pop-up is open is not wiped by the claim: it waits
// for the next start.
TEST(ReferralClaim, ACreditDuringTheClaimStaysForTheNextStart) {
    TestFolder folder;
    GameHarness game(folder.path(), localServices());
    credit(game, ownId(game), 2);
    GameRoot& root = toTitle(game, inviter(0));
    ASSERT_TRUE(shown(root, "refferalRewrdPopUp"));
    ASSERT_TRUE(game.services.local.database->increment(coinOf(ownId(game)), 2));
    tap(game, "refferalRewrdPopUp.claimBtn");
    game.loop.runFor(2000);
    EXPECT_EQ(root.NewTotalHintCount, 2);
    EXPECT_EQ(counter(game, ownId(game)), nlohmann::json(2));
}

// The server takes the claim and then refuses it: no hints, and the counter still owes them
// at the next start, so nothing is lost and nothing is granted twice.
TEST(ReferralClaim, AClaimTheDatabaseRefusesGrantsNothing) {
    TestFolder folder;
    {
        GameHarness game(folder.path(), localServices());
        credit(game, ownId(game), 4);
        GameRoot& root = toTitle(game, inviter(1));
        game.services.local.database->scriptNext(DatabaseRequest::Write, DatabaseOutcome::Fail);
        tap(game, "refferalRewrdPopUp.claimBtn");
        game.loop.runFor(2000);
        EXPECT_EQ(root.NewTotalHintCount, 1);
        EXPECT_EQ(events(game, "REFERRAL_REWARD_CLAIMED"), 0);
        EXPECT_FALSE(shown(root, "refferalRewrdPopUp"));
        EXPECT_EQ(counter(game, ownId(game)), nlohmann::json(4));
    }
    GameHarness again(folder.path(), localServices());
    GameRoot& root = toTitle(again, again.record());
    EXPECT_TRUE(shown(root, "refferalRewrdPopUp"));
}

TEST(ReferralClaim, ClosingWithoutClaimingKeepsTheCounter) {
    TestFolder folder;
    {
        GameHarness game(folder.path(), localServices());
        credit(game, ownId(game), 4);
        GameRoot& root = toTitle(game, inviter(3));
        tap(game, "refferalRewrdPopUp.closeBtn");
        EXPECT_FALSE(shown(root, "refferalRewrdPopUp"));
        EXPECT_EQ(root.NewTotalHintCount, 3);
    }
    GameHarness again(folder.path(), localServices());
    GameRoot& root = toTitle(again, again.record());
    EXPECT_TRUE(shown(root, "refferalRewrdPopUp"));
    EXPECT_EQ(art::textOf(root.find("refferalRewrdPopUp.cointxt")), "2X2=4");
}

struct NoPopupCase {
    const char* name;
    std::optional<nlohmann::json> counter;
    bool shared = true;
};

void PrintTo(const NoPopupCase& c, std::ostream* os) {
    *os << c.name;
}

class NoRewardPopup : public ::testing::TestWithParam<NoPopupCase> {};

TEST_P(NoRewardPopup, AtTheStart) {
    const NoPopupCase& c = GetParam();
    TestFolder folder;
    GameHarness game(folder.path(), localServices());
    if (c.counter) credit(game, ownId(game), *c.counter);
    Value record = inviter();
    record.set("isShareRefferal", Value(c.shared));
    GameRoot& root = toTitle(game, record);
    EXPECT_FALSE(shown(root, "refferalRewrdPopUp"));
}

INSTANTIATE_TEST_SUITE_P(Counters, NoRewardPopup,
                         ::testing::Values(NoPopupCase{"Missing", std::nullopt}, NoPopupCase{"Zero", 0},
                                           NoPopupCase{"Negative", -2}, NoPopupCase{"Text", "6"},
                                           NoPopupCase{"NeverInvited", 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The invite button starts the reward check even when the share sheet is dismissed, and the
// sheet carries the link with the scrambled own id.
TEST(ReferralInvite, TheInviteButtonSharesTheLinkAndEnablesTheCheck) {
    TestFolder folder;
    GameHarness game(folder.path(), localServices());
    game.services.local.share->cancelNext();
    GameRoot& root = toTitle(game);
    root.online().invitepopuptrue();
    EXPECT_EQ(art::textOf(root.find("Invitepopup.coinbox")), "2");
    tap(game, "Invitepopup.invitebtn");
    EXPECT_EQ(game.record().get("isShareRefferal"), Value(true));
    ASSERT_EQ(game.services.local.share->shared().size(), 1u);
    const ShareRequest& sent = game.services.local.share->shared().front();
    EXPECT_EQ(sent.text, "Reffer and Get Reward");
    EXPECT_EQ(sent.link, ReferralRewards::referralLink(root._GameUrl, ownId(game), kKey));
    EXPECT_EQ(events(game, "INVITE_FRENDS"), 1);
    EXPECT_EQ(events(game, "SHARE_COMPLETE"), 0);
    tap(game, "Invitepopup.closebtn");
    EXPECT_FALSE(shown(root, "Invitepopup"));
}

TEST(ReferralScramble, TheLineOfThePopup) {
    EXPECT_EQ(ReferralRewards::rewardLine(6, 2), "3X2=6");
    EXPECT_EQ(ReferralRewards::rewardLine(5, 2), "2X2=4");
    EXPECT_EQ(ReferralRewards::rewardLine(1, 2), "0X2=0");
}

}  // namespace
}  // namespace qm
