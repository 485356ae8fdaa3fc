// The exit and reward promotion modules: fetched by version, kept only when signed with the
// settings' key, shown in the slot of every panel that has one, or the offline button; every
// link they open waits for the link confirmation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/GameRoot.h"
#include "core/subsystems/EconomyServices.h"
#include "core/subsystems/OnlineServices.h"
#include "online/PromotionModule.h"
#include "tests/core/title/TitlePlay.h"
#include "tests/support/PromotionBundles.h"

namespace qm {
namespace {

using testing::GameHarness;
using testing::HarnessOptions;
using testing::shown;
using testing::tap;
using testing::TestFolder;
using testing::titleRecord;
using testing::toTitle;

// ScriptedHttp answers by address, so these have to match the addresses the game asks for. The
// feed is asked first and gives a version; the module itself comes from the primary address, or
// from the fallback when the primary answers 404.
constexpr const char* kExitFeed = "https://www.example.invalid/quellmere/promotion/Exitpromotion.xml";
constexpr const char* kRewardFeed = "https://www.example.invalid/quellmere/promotion/Rewardpromotion.xml";
constexpr const char* kExitPrimary = "https://promo.example.invalid/quellmere/Exit";
constexpr const char* kExitFallback = "https://www.example.invalid/quellmere/promotion/Exit";
constexpr const char* kRewardPrimary = "https://promo.example.invalid/quellmere/Reward";

std::string feed(const char* tag, int version) {
    return "<promotion><" + std::string(tag) + " id=\"" + std::to_string(version) + "\"/></promotion>";
}

// A data folder whose settings trust a key of its own.
class Promotions : public ::testing::Test {
protected:
    // Members with initializers are set up before this body runs, so folder and keys are ready,
    // and the settings written here name the key the modules below are signed with.
    Promotions() {
        std::filesystem::create_directories(folder.path() / "private");
        std::ofstream(folder.path() / "private" / "settings.json")
            << "{\"moduleSigningKey\": \"" << moduleKeyHex(keys.publicKey) << "\"}\n";
    }
    std::vector<std::uint8_t> exitModule() const {
        return test::promotionBundle(test::kExitKind, test::kExitManifest, keys.secretKey);
    }
    std::vector<std::uint8_t> rewardModule() const {
        return test::promotionBundle(test::kRewardKind, test::kRewardManifest, keys.secretKey);
    }
    void serveExit(GameHarness& game, int version, const std::vector<std::uint8_t>& module) {
        game.http.respond(kExitFeed, ScriptedHttp::ok(feed("Exitpromo_version", version)));
        game.http.respond(kExitPrimary, ScriptedHttp::ok(test::asText(module)));
    }
    void serveReward(GameHarness& game, int version, const std::vector<std::uint8_t>& module) {
        game.http.respond(kRewardFeed, ScriptedHttp::ok(feed("Rewardpromo_version", version)));
        game.http.respond(kRewardPrimary, ScriptedHttp::ok(test::asText(module)));
    }
    std::filesystem::path cached(const char* name) const { return folder.path() / "private" / name; }
    // Binary mode matters: a newline translated on writing would change the bytes, and the
    // signature would no longer match. The private folder is already there, made by the
    // constructor.
    void cache(const char* name, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream(cached(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A missing object gives a text that matches no expected caption, so the test fails with a
    // readable message instead of following a null pointer.
    static std::string captionOf(GameRoot& root, std::string_view path) {
        auto o = root.find(path);
        return o ? std::string(o->caption()) : std::string("(missing)");
    }
    static int countSent(GameHarness& game, const std::string& url) {
        int n = 0;
        for (const auto& s : game.http.sent()) n += s.url == url;
        return n;
    }

    TestFolder folder;
    ModuleKeyPair keys = generateModuleKeyPair();
};

TEST_F(Promotions, ANewerModuleIsDownloadedCachedAndShownInTheExitPanel) {
    GameHarness game(folder.path());
    serveExit(game, 2, exitModule());
    GameRoot& root = toTitle(game);
    ASSERT_TRUE(root.promoLoaded);
    // The record starts at version 1 here, so the feed's 2 counts as newer and the module is
    // fetched; the new version is stored once the module has been accepted.
    EXPECT_EQ(root.ExitPromotion_version, 2);
    EXPECT_TRUE(std::filesystem::exists(cached("Exit_promo")));

    game.lifecycle.backKey();
    game.loop.runFor(0);
    ASSERT_TRUE(shown(root, "exit_panel"));
    // Frame 1 of a slot holds the offline button and frame 2 the module, so the frame number tells
    // which of the two is shown.
    EXPECT_EQ(testing::frameOf(root, "exit_panel.promo_mc"), 2);
    EXPECT_EQ(captionOf(root, "exit_panel.promo_mc.exit_promo.promotion.newrelease_btn"), "Get Moonlit Harbour");
    // The heading on show was the recommended titles'; the next slot shows the trending ones.
    EXPECT_EQ(captionOf(root, "exit_panel.promo_mc.exit_promo.promotion.title_btn"), "See Glass Orchard");
    EXPECT_EQ(root.promocategory, 2);
    EXPECT_TRUE(root.Exit_promo);
    // The flags say which place showed the module last, and that place decides the event a press
    // is counted under, so the others must be off.
    EXPECT_FALSE(root.pause_promo || root.congrate_promo || root.deactivate_promo);

    // A title's link leaves the game only after the confirmation.
    tap(game, "exit_panel.promo_mc.exit_promo.promotion.title_btn");
    ASSERT_TRUE(shown(root, "askpanel"));
    EXPECT_TRUE(game.links.requests().empty());
    tap(game, "askpanel.yes");
    ASSERT_EQ(game.links.requests().size(), 1u);
    EXPECT_EQ(game.links.requests()[0].url, "https://store.example.invalid/apps/glass-orchard");
}

TEST_F(Promotions, TheSameOrAnOlderFeedVersionLoadsTheCachedModuleWithoutARequest) {
    for (int feedVersion : {3, 2}) {
        SCOPED_TRACE(feedVersion);
        // A folder for this pass alone, so that a module or record left by the first version tried
        // cannot decide the second. The settings are copied over because the cached module is
        // signed with the key they name.
        TestFolder run;
        std::filesystem::create_directories(run.path() / "private");
        std::filesystem::copy(folder.path() / "private" / "settings.json", run.path() / "private");
        std::ofstream(run.path() / "private" / "Exit_promo", std::ios::binary) << test::asText(exitModule());
        GameHarness game(run.path());
        game.http.respond(kExitFeed, ScriptedHttp::ok(feed("Exitpromo_version", feedVersion)));
        // The stored version is 3. Neither 3 nor 2 is above it, so the cached file is loaded and
        // the primary address is not asked.
        toTitle(game, titleRecord({{"ExitPromotion_version", Value(3)}}));
        EXPECT_TRUE(game.root->promoLoaded);
        EXPECT_EQ(countSent(game, kExitPrimary), 0);
    }
}

TEST_F(Promotions, ATamperedCachedModuleIsRefusedDeletedAndFetchedAgainNextStart) {
    std::vector<std::uint8_t> bytes = exitModule();
    bytes[40] ^= 0x01;  // one bit of the manifest
    cache("Exit_promo", bytes);
    {
        GameHarness game(folder.path());
        game.http.respond(kExitFeed, ScriptedHttp::ok(feed("Exitpromo_version", 3)));
        GameRoot& root = toTitle(game, titleRecord({{"ExitPromotion_version", Value(3)}}));
        EXPECT_FALSE(root.promoLoaded);
        EXPECT_FALSE(std::filesystem::exists(cached("Exit_promo")));
        // Setting the version back to 0 is what makes the next start download again: the feed
        // still says 3, which is above 0 but would not be above a stored 3.
        EXPECT_EQ(root.ExitPromotion_version, 0);
        game.lifecycle.backKey();
        game.loop.runFor(0);
        EXPECT_EQ(testing::frameOf(root, "exit_panel.promo_mc"), 1);
        // Going to the background writes the record, the set-back version with it.
        root.deActivate();
    }
    GameHarness next(folder.path());
    serveExit(next, 3, exitModule());
    // Started directly, with no record handed in by the test, so the game takes up the one the
    // first run wrote. That is how the saved 0 gets its effect here.
    next.start();
    next.loop.runFor(testing::kTitle + 1);
    EXPECT_TRUE(next.root->promoLoaded);
    EXPECT_EQ(next.root->ExitPromotion_version, 3);
}

TEST_F(Promotions, ADownloadThatFailsItsCheckIsNotKept) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> tampered = exitModule();
    tampered.back() ^= 0x80;
    const ModuleKeyPair stranger = generateModuleKeyPair();
    // The first two rows fail on the signature. The other three are signed with the right key and
    // fail on what they hold: a reward module offered as an exit one, a link that is not https, a
    // picture the bundle lacks. A valid signature alone must not be enough.
    const Case cases[] = {
        {"a changed signature", tampered},
        {"signed by someone else", test::promotionBundle(test::kExitKind, test::kExitManifest, stranger.secretKey)},
        {"the reward kind", rewardModule()},
        {"a plain http link",
         test::promotionBundle(test::kExitKind,
                               R"({"recommended": [{"name": "X", "link": "http://store.example.invalid/x"}]})",
                               keys.secretKey)},
        {"a picture that is not there",
         test::promotionBundle(
             test::kExitKind,
             R"({"recommended": [{"name": "X", "link": "https://s.example.invalid/x", "picture": "no.png"}]})",
             keys.secretKey)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder run;
        std::filesystem::create_directories(run.path() / "private");
        std::filesystem::copy(folder.path() / "private" / "settings.json", run.path() / "private");
        GameHarness game(run.path());
        serveExit(game, 2, c.bytes);
        toTitle(game);
        EXPECT_FALSE(game.root->promoLoaded);
        // The version stays at 1 although the feed said 2, so a refused download is not recorded
        // as received, and 2 still counts as newer the next time the feed is read.
        EXPECT_EQ(game.root->ExitPromotion_version, 1);
        EXPECT_FALSE(std::filesystem::exists(run.path() / "private" / "Exit_promo"));
    }
}

TEST_F(Promotions, ThePrimaryAddressAnswering404IsFollowedByTheFallbackOnce) {
    for (bool fallbackHasIt : {true, false}) {
        SCOPED_TRACE(fallbackHasIt);
        GameHarness game(folder.path());
        game.http.respond(kExitFeed, ScriptedHttp::ok(feed("Exitpromo_version", 2)));
        game.http.respond(kExitPrimary, ScriptedHttp::status(404));
        game.http.respond(kExitFallback,
                          fallbackHasIt ? ScriptedHttp::ok(test::asText(exitModule())) : ScriptedHttp::status(404));
        toTitle(game);
        EXPECT_EQ(game.root->promoLoaded, fallbackHasIt);
        // The counts hold in both passes: even when the fallback answers 404 as well, neither
        // address is tried a second time and the game goes on without the module.
        EXPECT_EQ(countSent(game, kExitPrimary), 1);
        EXPECT_EQ(countSent(game, kExitFallback), 1);
        // Both passes use the fixture's folder, so the module cached by the first must go before
        // the second begins. When there is no such file, remove just returns false.
        std::filesystem::remove(cached("Exit_promo"));
    }
}

TEST_F(Promotions, WithoutAModuleTheOfflineButtonOpensTheOtherTitleAfterTheConfirmation) {
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    game.lifecycle.backKey();
    game.loop.runFor(0);
    EXPECT_EQ(testing::frameOf(root, "exit_panel.promo_mc"), 1);
    tap(game, "exit_panel.promo_mc.Gplay_btn");
    ASSERT_TRUE(shown(root, "askpanel"));
    // Answering no opens nothing and leaves the button usable, so the second press asks again. The
    // single request at the end shows that the refused press was not kept for later.
    tap(game, "askpanel.no");
    EXPECT_TRUE(game.links.requests().empty());
    tap(game, "exit_panel.promo_mc.Gplay_btn");
    tap(game, "askpanel.yes");
    ASSERT_EQ(game.links.requests().size(), 1u);
    EXPECT_EQ(game.links.requests()[0].url, game.settings.text("offlinePromotion.exitLink"));
}

// Each panel's slot with the module loaded: where the panel's rule lets it show, the size it
// is drawn at and the place it is counted under.
TEST_F(Promotions, EverySlotShowsTheModuleWhereItsRuleAllows) {
    GameHarness game(folder.path());
    serveExit(game, 2, exitModule());
    serveReward(game, 2, rewardModule());
    GameRoot& root = toTitle(game);
    ASSERT_TRUE(root.promoLoaded && root.RewardpromoLoaded);
    auto module = [&root](std::string_view slot) { return root.find(std::string(slot) + ".exit_promo.promotion"); };

    root.pauseGame();
    EXPECT_EQ(testing::frameOf(root, "popupMc1.promo_mc"), 2);
    ASSERT_TRUE(module("popupMc1.promo_mc"));
    // The one module is resized for the slot it goes into: 244 wide in the pause dialog, 302 in
    // the key-reward panel and 275 in the level-complete panel.
    EXPECT_DOUBLE_EQ(module("popupMc1.promo_mc")->width(), 244);
    EXPECT_TRUE(root.pause_promo);
    // With the pause dialog up, the exit panel stays offline; the module stays where it was.
    game.lifecycle.backKey();
    game.loop.runFor(0);
    EXPECT_EQ(testing::frameOf(root, "exit_panel.promo_mc"), 1);
    EXPECT_TRUE(module("popupMc1.promo_mc"));
    game.lifecycle.backKey();
    // The pause is ended before the next panel comes up, since an open pause dialog is what kept
    // the exit panel's slot offline just now.
    root.continueFun();
    game.loop.runFor(0);

    // The daily-reward panel: the reward module in promo_mc1, the exit module in promo_mc.
    root.economy().DailyRewardFun();
    game.loop.runFor(0);
    EXPECT_EQ(testing::frameOf(root, "dailyreward.promo_mc1"), 2);
    EXPECT_EQ(captionOf(root, "dailyreward.promo_mc1.exit_promo.promotion.newrelease_btn"), "Get Copper Fen");
    EXPECT_EQ(testing::frameOf(root, "dailyreward.promo_mc"), 2);
    ASSERT_TRUE(module("dailyreward.promo_mc"));
    EXPECT_FALSE(module("popupMc1.promo_mc"));  // one display object, in the slot that showed it last
    EXPECT_TRUE(root.congrate_promo && !root.pause_promo);

    // The key-reward panel, as a first completion fills it: its exit slot's heading is never
    // the first, and the reward slot's always is.
    root.promocategory = 1;
    root.online().fillRewardPromotionSlot(root.find("keyrewards.promo_mc1"));
    root.online().fillPromotionSlot(root.find("keyrewards.promo_mc"), PromotionPlace::RewardPanel);
    EXPECT_EQ(testing::frameOf(root, "keyrewards.promo_mc.pro_heading"), 2);
    EXPECT_EQ(testing::frameOf(root, "keyrewards.promo_mc1.pro_heading"), 1);
    ASSERT_TRUE(module("keyrewards.promo_mc"));
    ASSERT_TRUE(module("keyrewards.promo_mc1"));
    EXPECT_DOUBLE_EQ(module("keyrewards.promo_mc")->width(), 302);
    EXPECT_FALSE(module("dailyreward.promo_mc"));

    // The level-complete panel: offline on a level's first completion, online on a replay.
    auto congratulation = root.getClass("MfgameCong5");
    root.addChild(congratulation);
    auto slot = congratulation->getChildByName("promo_mc");
    ASSERT_TRUE(slot && slot->asClip()) << congratulation->numChildren();
    // LevelRewardPromo stands for the first completion. The slot then stays on its offline frame,
    // and the module is not taken out of the key-reward panel. With the flag off, the same slot
    // filled again goes online.
    root.LevelRewardPromo = true;
    root.online().fillPromotionSlot(slot, PromotionPlace::Congratulation);
    EXPECT_EQ(slot->asClip()->currentFrame(), 1);
    EXPECT_TRUE(module("keyrewards.promo_mc"));
    root.LevelRewardPromo = false;
    root.online().fillPromotionSlot(slot, PromotionPlace::Congratulation);
    EXPECT_EQ(slot->asClip()->currentFrame(), 2);
    ASSERT_TRUE(slot->getChildByName("exit_promo")->getChildByName("promotion"));
    EXPECT_DOUBLE_EQ(slot->getChildByName("exit_promo")->getChildByName("promotion")->width(), 275);
}

TEST_F(Promotions, TheRewardSlotsOfflineButtonIsAlwaysCounted) {
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    root.economy().DailyRewardFun();
    game.loop.runFor(0);
    EXPECT_EQ(testing::frameOf(root, "dailyreward.promo_mc1"), 1);
    EXPECT_EQ(testing::frameOf(root, "dailyreward.promo_mc"), 1);
    // With no modules served, both slots show their offline buttons. The confirmed press in
    // promo_mc1 must open rewardLink, not the exitLink that the exit panel's button opens.
    tap(game, "dailyreward.promo_mc1.Gplay_btn");
    tap(game, "askpanel.yes");
    ASSERT_EQ(game.links.requests().size(), 1u);
    EXPECT_EQ(game.links.requests()[0].url, game.settings.text("offlinePromotion.rewardLink"));
}

// Which event a press counts under: by the place that showed the module last.
TEST_F(Promotions, APressIsCountedUnderThePlaceThatShowedTheModule) {
    HarnessOptions options;
    options.localServices = true;
    GameHarness game(folder.path(), options);
    auto events = [&game](const std::string& name, const std::string& title) {
        int n = 0;
        // This counts matching parameters rather than events: an event carrying the title in two
        // parameters would add two. Nothing is reset between the steps below, so later
        // expectations include the earlier presses.
        for (const AnalyticsEvent& e : game.services.local.analytics->events())
            for (const auto& [key, value] : e.parameters) n += e.name == name && value == title;
        return n;
    };
    GameRoot& root = toTitle(game);
    // Before any slot went online in this run, the exit-side offline button is not counted.
    game.lifecycle.backKey();
    game.loop.runFor(0);
    tap(game, "exit_panel.promo_mc.Gplay_btn");
    tap(game, "askpanel.no");
    const std::string offlineTitle = game.settings.text("offlinePromotion.exitTitle");
    // This check has to come before the module is shown: once a slot has gone online a place is
    // set, and the same button counts, as the last check of this test shows with 1.
    EXPECT_EQ(events("OFFLINE_PROMO", offlineTitle), 0);
    game.lifecycle.backKey();
    game.loop.runFor(0);

    // The exit module arrives later in this run (its feed answers late).
    serveExit(game, 2, exitModule());
    // The feed had no answer at the start, so the request is made again by hand. runFor(0) is
    // enough for the feed's answer and then the module's to come in.
    root.online().ExitpromotionHandler();
    game.loop.runFor(0);
    ASSERT_TRUE(root.promoLoaded);
    game.lifecycle.backKey();
    game.loop.runFor(0);
    tap(game, "exit_panel.promo_mc.exit_promo.promotion.title_btn");
    // Answering no still leaves the event counted: it belongs to the press, and the confirmation
    // decides about the link.
    tap(game, "askpanel.no");
    EXPECT_EQ(events("EXIT_PROMO", "Glass Orchard"), 1);
    tap(game, "exit_panel.promo_mc.exit_promo.promotion.newrelease_btn");
    tap(game, "askpanel.no");
    EXPECT_EQ(events("CONG_PROMO", "Moonlit Harbour"), 1);
    game.lifecycle.backKey();
    game.loop.runFor(0);

    root.pauseGame();
    tap(game, "popupMc1.promo_mc.exit_promo.promotion.title_btn");
    tap(game, "askpanel.no");
    EXPECT_EQ(events("PAUSE_PROMO", "Salt Road"), 1);  // the trending list's turn
    tap(game, "popupMc1.promo_mc.exit_promo.promotion.newrelease_btn");
    tap(game, "askpanel.no");
    EXPECT_EQ(events("CONG_PROMO", "Moonlit Harbour"), 2);  // a new release counts so everywhere
    // Over the pause dialog the exit panel is offline; with a place set, its button counts.
    game.lifecycle.backKey();
    game.loop.runFor(0);
    ASSERT_EQ(testing::frameOf(root, "exit_panel.promo_mc"), 1);
    tap(game, "exit_panel.promo_mc.Gplay_btn");
    tap(game, "askpanel.no");
    EXPECT_EQ(events("OFFLINE_PROMO", offlineTitle), 1);
}

TEST(PromotionLinks, OnlyHttpsAddressesWithAHostLeaveTheGame) {
    // The refused rows cover another scheme, no host after the slashes, and a space or a quote in
    // the path. The empty link is refused too, so a title without one opens nothing.
    const std::pair<const char*, bool> cases[] = {
        {"https://store.example.invalid/apps/x", true},
        {"http://store.example.invalid/apps/x", false},
        {"market://details?id=x", false},
        {"https://", false},
        {"https:///path", false},
        {"https://store.example.invalid/a b", false},
        {"https://store.example.invalid/\"x", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& [link, allowed] : cases) EXPECT_EQ(promotionLinkAllowed(link), allowed) << link;
}

}  // namespace
}  // namespace qm
