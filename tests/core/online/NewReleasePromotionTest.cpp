// The new-release promotion: its rules as tables (the slot draw, the change ids, what a feed
// answer leads to), then the panel end to end in virtual time: the feed, the signed module
// fetched, cached and checked, the panel shown with what a player presses, and the link it
// opens.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "core/subsystems/OnlineServices.h"
#include "level_runtime/Art.h"
#include "online/NewReleaseFeed.h"
#include "online/NewReleaseModule.h"
#include "online/NewReleasePromotion.h"
#include "platform/values/NumberText.h"
#include "tests/core/online/OnlinePlay.h"

namespace qm {
namespace {

using namespace qm::testing;

// ---- the rules

struct DrawCase {
    const char* name;
    int first, second;
    double last;
    bool firstEver;
    int slot;
};

void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

class SlotDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(SlotDraw, NeverRepeatsTheSlotShownLast) {
    // The rows fix the order of the rule: a first draw ever gives 1 whatever was drawn, then the
    // first draw stands unless it equals last, then the second, and when both repeat, the slot
    // below is taken, with 1 going up to 2.
    const DrawCase& c = GetParam();
    EXPECT_EQ(drawReleaseSlot(c.first, c.second, c.last, c.firstEver), c.slot);
}

// With draws 2 and 3 and last 2, the first draw is a repeat, so the second decides and the slot is
// 3. The row names become part of the test names, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Draws, SlotDraw,
                         ::testing::Values(DrawCase{"FirstDrawEverIsSlotOne", 3, 3, 0, true, 1},
                                           DrawCase{"FirstDrawEverEvenAfterAFour", 4, 4, 2, true, 1},
                                           DrawCase{"ANewSlotStands", 4, 4, 2, false, 4},
                                           DrawCase{"ARepeatIsDrawnAgain", 2, 3, 2, false, 3},
                                           DrawCase{"TwoRepeatsOfThreeGiveTwo", 3, 3, 3, false, 2},
                                           DrawCase{"TwoRepeatsOfOneGiveTwo", 1, 1, 1, false, 2},
                                           DrawCase{"TwoRepeatsOfFourGiveThree", 4, 4, 4, false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// As text "9" would sort after "10", so the ids have to be read as numbers. An empty current id
// lies below "1", an empty announced id has nothing below it, and text that is no number is not
// below "2". Blanks around the digits are ignored.
TEST(ReleaseChangeIds, CompareAsNumbers) {
    struct Case {
        const char* current;
        const char* announced;
        bool below;
    };
    for (const Case& c : {Case{"1", "2", true}, Case{"2", "1", false}, Case{"2", "2", false}, Case{"9", "10", true},
                          Case{"", "1", true}, Case{"1", "", false}, Case{"", "", false}, Case{"abc", "2", false},
                          Case{"2", "abc", false}, Case{" 1 ", "2", true}})
        EXPECT_EQ(changeIdBelow(c.current, c.announced), c.below)
            << '"' << c.current << "\" < \"" << c.announced << '"';
}

constexpr const char* kOwn = "example.quellmere";  // data/settings.json storeAppId

// Builds a feed answer in which f1 to f4 stand for slots 1 to 4. Values go in unescaped, so they
// must not hold quotes, ampersands or angle brackets.
std::string feedXml(const std::string& display, const std::string& changedF, const std::string& changed,
                    const std::array<std::string, 4>& ids,
                    const std::array<std::string, 4>& links = {
                        "https://store.example.invalid/apps/lanterns", "https://store.example.invalid/apps/clockmaker",
                        "https://store.example.invalid/apps/harbour", "https://store.example.invalid/apps/quellmere"}) {
    std::ostringstream xml;
    xml << "<NewReleaseAlert><NewLink";
    for (int i = 0; i < 4; ++i) xml << " f" << i + 1 << "=\"" << links[i] << "\"";
    xml << "/><PromoID";
    for (int i = 0; i < 4; ++i) xml << " f" << i + 1 << "=\"" << ids[i] << "\"";
    xml << "/>";
    // An empty string leaves the whole element out instead of writing an empty id, which is how
    // the NoChangeId row gets its feed.
    if (!changedF.empty()) xml << "<ChangedF id=\"" << changedF << "\"/>";
    if (!changed.empty()) xml << "<Changed f=\"" << changed << "\"/>";
    xml << "<DisplayFullPromo id=\"" << display << "\"/></NewReleaseAlert>";
    return xml.str();
}

const std::array<std::string, 4> kIds = {"example.lanterns", "example.clockmaker", "example.harbour", kOwn};

struct PlanCase {
    const char* name;
    std::string xml;
    // slot is the one drawn and shown the one the plan settles on; they differ in the rows where
    // moved is true. current is the change id the player already has.
    int slot;
    const char* current;
    ReleasePlan::Step step;
    int shown;
    bool moved;
    const char* changeId;
};

void PrintTo(const PlanCase& c, std::ostream* os) {
    *os << c.name;
}

class FeedAnswer : public ::testing::TestWithParam<PlanCase> {};

TEST_P(FeedAnswer, LeadsTo) {
    const PlanCase& c = GetParam();
    const auto feed = NewReleaseFeed::parse(c.xml);
    ASSERT_TRUE(feed);
    const ReleasePlan plan = planRelease(*feed, c.slot, kOwn, c.current);
    EXPECT_EQ(plan.step, c.step);
    EXPECT_EQ(plan.slot, c.shown);
    EXPECT_EQ(plan.moved, c.moved);
    EXPECT_EQ(plan.changeId, c.changeId);
    // The link has to follow the slot settled on, not the one drawn: OwnTitleMovesDown draws 4 and
    // must get the link of slot 3.
    EXPECT_EQ(plan.link, feed->link(c.shown));
}

using Step = ReleasePlan::Step;
// With our own title in slots 2 and 3, a draw of 3 steps down to 2 and meets it again. The plan
// moves once and then stops, rather than going on to slot 1.
const std::array<std::string, 4> kOwnTwice = {"example.lanterns", kOwn, kOwn, "example.harbour"};

// ChangedF is the id used while the drawn slot stands, Changed the one used after a move.
// NewerModule has 2 and 5 and plans with 2. OwnTitleMovesDown has 1 and 3, draws 4, lands on slot
// 3 and plans with id 3, which is above the current 1 and so means Replace. An announced id that
// is equal, lower or absent gives Load.
INSTANTIATE_TEST_SUITE_P(
    Plans, FeedAnswer,
    ::testing::Values(
        PlanCase{"NotAllowed", feedXml("NO", "2", "2", kIds), 1, "1", Step::Stop, 1, false, "2"},
        PlanCase{"NewerModule", feedXml("YES", "2", "5", kIds), 2, "1", Step::Replace, 2, false, "2"},
        PlanCase{"SameModule", feedXml("YES", "2", "5", kIds), 2, "2", Step::Load, 2, false, "2"},
        PlanCase{"OlderAnnounced", feedXml("YES", "1", "5", kIds), 3, "2", Step::Load, 3, false, "1"},
        PlanCase{"NoChangeId", feedXml("YES", "", "", kIds), 1, "1", Step::Load, 1, false, ""},
        PlanCase{"OwnTitleMovesDown", feedXml("YES", "1", "3", kIds), 4, "1", Step::Replace, 3, true, "3"},
        PlanCase{"OwnTitleInSlotOneMovesToTwo", feedXml("YES", "1", "1", {kOwn, "example.clockmaker", "b", "c"}), 1,
                 "1", Step::Load, 2, true, "1"},
        PlanCase{"OwnTitleTwice", feedXml("YES", "1", "3", kOwnTwice), 3, "1", Step::Stop, 2, true, "3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReleaseFeed, NotXmlIsNoAnswer) {
    EXPECT_FALSE(NewReleaseFeed::parse("<NewReleaseAlert><NewLink"));
}

// ---- the panel, end to end

std::string fixtureManifest() {
    std::ifstream in(std::string(QM_TEST_DATA_DIR) + "/promotion/NewlyReleased-FULL.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ReleasePanel : public ::testing::Test {
protected:
    void SetUp() override {
        keys_ = generateModuleKeyPair();
        // The player's settings file names the key the studio signs with.
        std::filesystem::create_directories(folder_.path() / "private");
        // The stream is a temporary, closed at the end of this statement, so the key is on disk
        // before the harness is built on the folder.
        std::ofstream(folder_.path() / "private" / "settings.json")
            << "{\"moduleSigningKey\": \"" << moduleKeyHex(keys_.publicKey) << "\"}";
        game_ = std::make_unique<GameHarness>(folder_.path(), localServices());
        // With 2 as the last slot, a scripted first draw of 1, 3 or 4 is no repeat and stands as
        // it is.
        root_ = &toTitle(*game_, titleRecord({{"PromNumFullSD", Value(1)}, {"LastClickPromFull", Value(2)}}));
        promotion_ = std::make_unique<NewReleasePromotion>(*root_, [this] {
            const int slot = draws_.empty() ? 1 : draws_.front();
            if (!draws_.empty()) draws_.pop_front();
            return slot;
        });
    }
    // The promotion was built on *root_, which belongs to the game, so it goes first, while the
    // game is still there.
    void TearDown() override { promotion_.reset(); }

    std::vector<std::uint8_t> module(const ModuleSecretKey& key) {
        return signNewReleaseModule(fixtureManifest(), key);
    }

    void serveModule(const std::vector<std::uint8_t>& bytes) {
        game_->http.respond(root_->PromoFilePathFull, ScriptedHttp::ok(std::string(bytes.begin(), bytes.end())));
    }
    // The feed answers the request made now.
    void serveFeed(const std::string& xml) {
        // The feed's address carries the current virtual time, rounded down: at 1234.5 the query
        // is ?1234. The scripted answer is tied to this one address, so no time may pass between
        // this call and the request.
        const std::string url =
            game_->settings.endpoint("releasePromotionFeed") + "?" + numberToText(std::floor(game_->loop.now()));
        game_->http.respond(url, ScriptedHttp::ok(xml));
    }
    void promote(const std::string& xml) {
        serveFeed(xml);
        promotion_->PromoteGameFull();
        game_->loop.runFor(100);
    }
    bool moduleAsked() const {
        for (const auto& sent : game_->http.sent())
            if (sent.url == root_->PromoFilePathFull) return true;
        return false;
    }
    bool cached() const { return game_->storage.exists(NewReleasePromotion::kCachedFile); }

    // Members are destroyed in reverse order, so the game goes before the folder it runs in. root_
    // points into the game and owns nothing.
    TestFolder folder_;
    ModuleKeyPair keys_;
    std::unique_ptr<GameHarness> game_;
    GameRoot* root_ = nullptr;
    std::deque<int> draws_;
    std::unique_ptr<NewReleasePromotion> promotion_;
};

TEST_F(ReleasePanel, ASignedModuleIsCachedShownAndOpensTheStorePage) {
    serveModule(module(keys_.secretKey));
    draws_ = {3};
    promote(feedXml("YES", "2", "2", kIds));
    EXPECT_EQ(game_->record().get("CurChangeFull"), Value("2"));
    // Despite its name, the entry holds the drawn slot as soon as the load is done, before the
    // player has pressed anything.
    EXPECT_EQ(game_->record().get("LastClickPromFull"), Value(3));
    EXPECT_TRUE(cached());
    EXPECT_TRUE(promotion_->isFullXmlComplete());
    EXPECT_FALSE(shown(*root_, "FullMc"));
    EXPECT_EQ(frameOf(*root_, "FullMc.newReleasePanel.newRelease"), 3);
    EXPECT_FALSE(root_->onetime);

    promotion_->ShowFullPromotion();
    ASSERT_TRUE(shown(*root_, "FullMc"));
    EXPECT_EQ(frameOf(*root_, "FullMc.newReleasePanel.newRelease"), 3) << "the slot drawn at the load";
    tap(*game_, "FullMc.newReleasePanel.newRelease.newReleaseButton");
    ASSERT_FALSE(game_->links.requests().empty());
    EXPECT_EQ(game_->links.requests().back().url, "https://store.example.invalid/apps/harbour");
    EXPECT_TRUE(shown(*root_, "FullMc"));
    tap(*game_, "FullMc.newReleasePanel.newRelease.cls");
    EXPECT_FALSE(shown(*root_, "FullMc"));

    // The next showing draws again: slot 1 now.
    draws_ = {1};
    promotion_->ShowFullPromotion();
    EXPECT_TRUE(shown(*root_, "FullMc"));
    EXPECT_EQ(frameOf(*root_, "FullMc.newReleasePanel.newRelease"), 1);
    EXPECT_EQ(promotion_->PromoURLFull(), "https://store.example.invalid/apps/lanterns");
}

TEST_F(ReleasePanel, OurOwnTitleDrawnAtALaterShowingShowsNothing) {
    serveModule(module(keys_.secretKey));
    draws_ = {1};
    promote(feedXml("YES", "1", "1", kIds));
    promotion_->ShowFullPromotion();
    tap(*game_, "FullMc.newReleasePanel.newRelease.cls");
    // At the load a draw of our own title moves to a neighbouring slot, but at a later showing it
    // does not: slot 4 holds our id and the panel stays closed. It was closed by hand above, so
    // the check can't be met by an old showing.
    draws_ = {4};
    promotion_->ShowFullPromotion();
    EXPECT_FALSE(shown(*root_, "FullMc"));
}

TEST_F(ReleasePanel, AModuleThatFailsItsCheckIsDeletedAndShowsNothing) {
    const ModuleKeyPair stranger = generateModuleKeyPair();
    std::vector<std::uint8_t> tampered = module(keys_.secretKey);
    tampered[20] ^= 0x01;
    // Three ways to fail: altered bytes, a signature made with a key the settings do not name, and
    // bytes that are no module at all. The passes share one game, so the refused file must be gone
    // before the next pass begins.
    for (const auto& [name, bytes] :
         {std::pair{"tampered", tampered}, std::pair{"signed by another key", module(stranger.secretKey)},
          std::pair{"not a module", std::vector<std::uint8_t>{'<', 'h', 't', 'm', 'l', '>'}}}) {
        SCOPED_TRACE(name);
        serveModule(bytes);
        draws_ = {3};
        promote(feedXml("YES", "1", "1", kIds));
        EXPECT_TRUE(moduleAsked());
        EXPECT_FALSE(cached());
        EXPECT_FALSE(promotion_->isFullXmlComplete());
        promotion_->ShowFullPromotion();
        EXPECT_FALSE(shown(*root_, "FullMc"));
    }
}

TEST_F(ReleasePanel, ANewerChangeIdReplacesTheCachedModule) {
    // A cached module of an earlier change, made by the same studio but stale: the file goes,
    // and the new one comes down.
    std::string stale = fixtureManifest();
    // Both phrases are 15 characters long, so nothing else in the manifest moves. The phrase must
    // be in the fixture: find would otherwise give npos and replace would throw.
    stale.replace(stale.find("Our newest game"), 15, "An older banner");
    // Signed with the studio's key, the old module would pass the signature check, so it is the
    // change id that marks it as outdated.
    const auto staleBytes = signNewReleaseModule(stale, keys_.secretKey);
    ASSERT_TRUE(game_->storage.writeBytes(NewReleasePromotion::kCachedFile, staleBytes));
    serveModule(module(keys_.secretKey));
    draws_ = {3};
    promote(feedXml("YES", "2", "2", kIds));
    EXPECT_TRUE(moduleAsked());
    EXPECT_EQ(game_->record().get("CurChangeFull"), Value("2"));
    // Comparing bytes relies on signing the same manifest twice with one key giving the same
    // result.
    EXPECT_EQ(game_->storage.readBytes(NewReleasePromotion::kCachedFile), module(keys_.secretKey));
    auto caption = root_->find("FullMc.newReleasePanel.newRelease.txt");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->caption(), "Our newest game");
}

TEST_F(ReleasePanel, TheSameChangeIdLoadsTheCachedModuleWithoutADownload) {
    ASSERT_TRUE(game_->storage.writeBytes(NewReleasePromotion::kCachedFile, module(keys_.secretKey)));
    // The feed announces 2 and 2 is not below 2, so the plan is Load. No module is served here,
    // which leaves the cache as its source.
    root_->CurChangeFull = "2";
    draws_ = {3};
    promote(feedXml("YES", "2", "2", kIds));
    EXPECT_FALSE(moduleAsked());
    EXPECT_TRUE(promotion_->isFullXmlComplete());
}

TEST_F(ReleasePanel, AFeedThatStopsThePromotionLoadsNothing) {
    serveModule(module(keys_.secretKey));
    draws_ = {3};
    promote(feedXml("NO", "2", "2", kIds));
    EXPECT_FALSE(moduleAsked());
    EXPECT_FALSE(promotion_->isFullXmlComplete());
}

TEST_F(ReleasePanel, AStoreLinkThatIsNotHttpsOpensNothing) {
    serveModule(module(keys_.secretKey));
    draws_ = {3};
    // The plain http link is in slot 3, and 3 is what is drawn, so the press below lands on it.
    promote(feedXml("YES", "1", "1", kIds,
                    {"https://a.example.invalid/", "https://b.example.invalid/",
                     "http://store.example.invalid/apps/harbour", "https://d.example.invalid/"}));
    promotion_->ShowFullPromotion();
    tap(*game_, "FullMc.newReleasePanel.newRelease.newReleaseButton");
    EXPECT_TRUE(game_->links.requests().empty());
}

}  // namespace
}  // namespace qm
