/*
 * Checks how settings are put together from three layers: the built-in defaults, the shipped JSON
 * file over them, and the player's file from private storage on top. Tests write the files they
 * need, load them and compare values, the described text and the problems reported. A bad file or
 * a single bad value must cost only itself, with the layer beneath showing through, and no message
 * or description may give away a secret.
 */
#include "platform/device/Settings.h"

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/storage/PrivateStorage.h"
#include "tests/platform/device/FailingFileSystem.h"
#include "tests/support/TempFolder.h"

namespace qm {
namespace {

const std::filesystem::path kShipped = std::filesystem::path(QM_SOURCE_DIR) / "data" / "settings.json";

class SettingsTest : public ::testing::Test {
protected:
    test::TempFolder data;
    test::TempFolder package;
    PrivateStorage storage{data.path()};
    std::vector<std::string> reported;

    void writeSettingsFile(const std::string& text) {
        ASSERT_TRUE(storage.writeBytes(Settings::kFileName, std::vector<std::uint8_t>(text.begin(), text.end())));
    }
    std::filesystem::path writeShipped(const std::string& text) {
        auto p = package.path() / "settings.json";
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before a load opens it.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    Settings load(const std::filesystem::path& shipped) {
        return Settings::load(shipped, storage, [this](const std::string& p) { reported.push_back(p); });
    }
};

// Every leaf of a JSON tree with its type, by dotted path.
void leaves(const nlohmann::json& j, const std::string& prefix, std::map<std::string, nlohmann::json::value_t>& out) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string path = prefix.empty() ? it.key() : prefix + "." + it.key();
        // Only objects are entered. A list counts as one leaf, whatever it holds, and an empty
        // object leaves no entry at all.
        if (it->is_object()) {
            leaves(*it, path, out);
        } else {
            out[path] = it->type();
        }
    }
}

TEST_F(SettingsTest, ShippedDefaultsNameEverySettingTheProgramKnowsWithItsType) {
    std::ifstream in(kShipped);
    ASSERT_TRUE(in) << kShipped;
    const nlohmann::json shipped = nlohmann::json::parse(in);
    std::map<std::string, nlohmann::json::value_t> ours, theirs;
    leaves(builtInSettings(), "", ours);
    leaves(shipped, "", theirs);
    // Fails for a setting present on one side only, and also for a different kind of number: 1 and
    // 1.0 parse to different types.
    EXPECT_EQ(ours, theirs);

    Settings s = load(kShipped);
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(s.endpoint("serverTime").empty());
    EXPECT_FALSE(s.levelSource().primary.empty());
}

TEST_F(SettingsTest, NoDefaultAddressPointsAtARealHost) {
    // Placeholders only: a reserved domain that resolves nowhere.
    const std::regex address(R"((?:https?://|@)([A-Za-z0-9.-]+))");
    for (const std::string& text : {Settings().describe(), load(kShipped).describe()}) {
        int seen = 0;
        // The host is what follows :// or @, up to the first character that isn't a letter, digit,
        // dot or hyphen, so a port or path is cut off.
        for (std::sregex_iterator it(text.begin(), text.end(), address), end; it != end; ++it, ++seen) {
            const std::string host = (*it)[1];
            EXPECT_TRUE(host.ends_with(".invalid")) << host;
        }
        // Without this the loop could pass by matching nothing, for instance if describe() hid the
        // addresses.
        EXPECT_GT(seen, 20);
    }
}

TEST_F(SettingsTest, EachLayerOverridesTheOneBeneathAndKeepsItsSiblings) {
    // Both files have an "extra" group with different members. After loading, retries comes from
    // the shipped file and verbose from the player's, so groups are merged member by member and
    // not replaced whole.
    const auto shipped = writeShipped(R"({
        "endpoints": {"serverTime": "https://time.shipped.example.invalid/t"},
        "serviceKeys": {"advertAppKey": "shippedkey"},
        "extra": {"retries": 2}
    })");
    writeSettingsFile(R"({
        "endpoints": {"serverTime": "https://time.player.example.invalid/t", "newKind": "https://new.example.invalid/"},
        "levelSource": {"primary": "https://mirror.example.invalid/levels/"},
        "extra": {"verbose": true}
    })");
    Settings s = load(shipped);
    // The message part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(reported.empty()) << reported.front();

    struct Case {
        std::string got;
        std::string want;
    };
    const Settings builtIn;
    for (const Case& c : std::vector<Case>{
             {s.endpoint("serverTime"), "https://time.player.example.invalid/t"},  // the file wins
             {s.endpoint("newKind"), "https://new.example.invalid/"},              // unknown to the layers beneath
             {s.endpoint("storePage"), builtIn.endpoint("storePage")},             // untouched sibling
             {s.serviceKey("advertAppKey"), "shippedkey"},                         // shipped over built-in
             {s.serviceKey("storeAppId"), ""},                                     // built in, no key
             {s.levelSource().primary, "https://mirror.example.invalid/levels/"},
             {s.levelSource().fallback, builtIn.levelSource().fallback},
             {s.endpoint("noSuchKind"), ""},
         }) {
        EXPECT_EQ(c.got, c.want);
    }
    EXPECT_DOUBLE_EQ(s.number("extra.retries", 0), 2);
    EXPECT_TRUE(s.flag("extra.verbose", false));
}

TEST_F(SettingsTest, TypedGettersFallBackOnMissingOrOtherTypes) {
    writeSettingsFile(R"({"extra": {"count": 3, "name": "x", "on": false, "list": [1]}})");
    Settings s = load({});
    // A getter gives the stored value only if its type fits: the number 3 isn't turned into text
    // here, nor "x" into a number below, while number() does give 3 for count.
    EXPECT_EQ(s.text("extra.count", "dflt"), "dflt");
    EXPECT_EQ(s.text("extra.name", "dflt"), "x");
    EXPECT_DOUBLE_EQ(s.number("extra.name", 7), 7);
    EXPECT_DOUBLE_EQ(s.number("extra.count", 7), 3);
    EXPECT_TRUE(s.flag("extra.count", true));
    EXPECT_FALSE(s.flag("extra.on", true));
    // A path that runs on past a text, or has an empty part between two dots, finds nothing and
    // gives the fallback.
    EXPECT_EQ(s.text("extra.name.deeper", "dflt"), "dflt");
    EXPECT_EQ(s.text("", "dflt"), "dflt");
    EXPECT_EQ(s.text("extra..name", "dflt"), "dflt");
}

TEST_F(SettingsTest, UnusableSettingsFileIsReportedOnceAndTheDefaultsUsed) {
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    // Five of the texts carry SECRETabc123, because a parser's message may quote the input near
    // the error. 1e999 follows the JSON grammar, yet the parser refuses it as out of range. The
    // 5000 brackets are balanced and would also fail as a list, but the message about depth is the
    // one expected.
    const std::vector<Case> cases{
        {"cut off", R"({"serviceKeys": {"advertAppKey": "SECRETabc123)", "not valid JSON"},
        {"not JSON at all", "advertAppKey=SECRETabc123", "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"a number too large for a double", R"({"sound": 1e999, "k": "SECRETabc123"})", "not valid JSON"},
        {"a list", R"(["SECRETabc123"])", "one JSON object"},
        {"a text", R"("SECRETabc123")", "one JSON object"},
        {"nested without end", std::string(5000, '[') + std::string(5000, ']'), "nested deeper"},
    };
    // Loaded before this test writes any settings file, so it holds the defaults alone to compare
    // with. Its messages are dropped to keep them out of reported.
    const Settings shipped = Settings::load(kShipped, storage, [](const std::string&) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reported.clear();
        writeSettingsFile(c.text);
        Settings s = load(kShipped);
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(s.problems(), reported);
        EXPECT_NE(reported[0].find("settings.json"), std::string::npos) << reported[0];
        EXPECT_NE(reported[0].find(c.says), std::string::npos) << reported[0];
        EXPECT_EQ(reported[0].find("SECRET"), std::string::npos) << reported[0];
        EXPECT_EQ(s.describe(), shipped.describe());
    }
}

TEST_F(SettingsTest, SettingsFileThatCantBeReadIsReportedAndTheDefaultsUsed) {
    writeSettingsFile(R"({"endpoints": {"serverTime": "https://time.player.example.invalid/t"}})");
    auto fs = std::make_shared<test::FailingFileSystem>();
    fs->failReads = true;
    PrivateStorage failing{data.path(), fs};
    // Exactly one message is expected, so the empty shipped path must not be reported, only the
    // player's file that exists but fails to open.
    Settings s = Settings::load({}, failing, [this](const std::string& p) { reported.push_back(p); });
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("can't be read"), std::string::npos) << reported[0];
    EXPECT_EQ(s.endpoint("serverTime"), Settings().endpoint("serverTime"));
}

TEST_F(SettingsTest, SettingOfTheWrongTypeKeepsItsDefaultAndTheRestApplies) {
    writeSettingsFile(R"({
        "endpoints": {"serverTime": 42, "geolocation": "https://geo.player.example.invalid/"},
        "serviceKeys": "SECRETabc123",
        "referralScrambleKey": null
    })");
    Settings s = load(kShipped);
    const Settings shipped = Settings::load(kShipped, storage, [](const std::string&) {});

    // One message per misfit: a number where text belongs, a text in place of a whole group, and a
    // null. geolocation sits beside the bad serverTime and still applies.
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_NE(reported[0].find("\"endpoints.serverTime\" should be text"), std::string::npos) << reported[0];
    for (const std::string& r : reported) EXPECT_EQ(r.find("SECRET"), std::string::npos) << r;
    EXPECT_EQ(s.endpoint("serverTime"), shipped.endpoint("serverTime"));
    EXPECT_EQ(s.endpoint("geolocation"), "https://geo.player.example.invalid/");
    EXPECT_EQ(s.serviceKey("advertAppKey"), shipped.serviceKey("advertAppKey"));
    EXPECT_EQ(s.referralScrambleKey(), shipped.referralScrambleKey());
}

TEST_F(SettingsTest, UnusableShippedDefaultsFallBackToTheBuiltInOnes) {
    struct Case {
        const char* what;
        // A function and not a path, so the broken file is written only when its own case runs.
        std::function<std::filesystem::path()> shipped;
        const char* says;
    };
    const std::vector<Case> cases{
        {"missing", [&] { return package.path() / "nothing-here.json"; }, "can't be read"},
        {"broken", [&] { return writeShipped("{\"endpoints\": "); }, "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reported.clear();
        const auto path = c.shipped();
        Settings s = load(path);
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_NE(reported[0].find(path.string()), std::string::npos) << reported[0];
        EXPECT_NE(reported[0].find(c.says), std::string::npos) << reported[0];
        EXPECT_EQ(s.describe(), Settings().describe());
    }
}

TEST_F(SettingsTest, DescribeMasksEveryKeyAndShowsAddresses) {
    writeSettingsFile(R"({
        "serviceKeys": {"advertAppKey": "SECRET-advert", "storeAppId": "SECRET-store", "leaderboardId": ""},
        "referralScrambleKey": "SECRET-scramble",
        "moduleSigningKey": "SECRET-signing",
        "analytics": {"apiToken": "SECRET-token", "dbPassword": "SECRET-pw", "hosts": [{"clientSecret": "SECRET-list"}]},
        "endpoints": {"serverTime": "https://time.player.example.invalid/t"}
    })");
    Settings s = load(kShipped);
    ASSERT_TRUE(reported.empty()) << reported.front();
    const std::string text = s.describe();

    EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
    // A secret shows only whether it is set. The line break ending each expected line makes sure
    // nothing follows the value, and an item in a list is named by its index, as in hosts[0].
    for (const char* line :
         {"serviceKeys.advertAppKey = (secret, set)\n", "serviceKeys.leaderboardId = (secret, not set)\n",
          "referralScrambleKey = (secret, set)\n", "analytics.hosts[0].clientSecret = (secret, set)\n",
          "endpoints.serverTime = https://time.player.example.invalid/t\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;
    }
    // The values are still there for the code that needs them.
    EXPECT_EQ(s.serviceKey("advertAppKey"), "SECRET-advert");
    EXPECT_EQ(s.moduleSigningKey(), "SECRET-signing");
}

TEST_F(SettingsTest, SecretPathsByNameAndGroup) {
    struct Case {
        const char* path;
        bool secret;
    };
    // leaderboardId is secret through its group, serviceKeys; the x entries have no such group and
    // are caught by name, with API_KEY and Password showing that capitals count too. Only the path
    // is passed in, so the answer can't depend on the value.
    for (const Case c : {Case{"serviceKeys.leaderboardId", true}, Case{"referralScrambleKey", true},
                         Case{"x.API_KEY", true}, Case{"x.sessionToken", true}, Case{"x.Password", true},
                         Case{"endpoints.realtimeDatabase", false}, Case{"levelSource.primary", false}}) {
        EXPECT_EQ(Settings::isSecret(c.path), c.secret) << c.path;
    }
}

}  // namespace
}  // namespace qm
