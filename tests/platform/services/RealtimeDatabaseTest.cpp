// Realtime database: paths are checked, the offline stand-in refuses harmlessly, and the
// local JSON tree behaves as the database does (reads through the loop, removal prunes,
// disconnect values applied on the way out, even after a run that never got to say goodbye).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/services/LocalRealtimeDatabase.h"
#include "tests/platform/services/ServiceTestSupport.h"

namespace qm {
namespace {

using nlohmann::json;
using testing::kLimitMs;
using testing::TempFolder;

// Checks database paths, the JSON tree functions, and the offline and local databases built on
// them. Paths go through DatabasePath::parse, and path() turns a refused one into an exception, so
// a mistyped test path fails loudly instead of being dereferenced. The tree functions are tested
// on a bare JSON value first. The local database is then driven through its own calls, with tree()
// showing writes at once and read results arriving only when the loop runs. Several tests destroy
// a database and open another on the same folder to see what was kept.
DatabasePath path(const std::string& text) {
    auto parsed = DatabasePath::parse(text);
    if (!parsed) throw std::invalid_argument("bad test path " + text);
    return *parsed;
}

TEST(DatabasePath, AcceptsOnlyKeysTheDatabaseAccepts) {
    struct Case {
        std::string text;
        bool valid;
        std::string normal;
    };
    // Each row gives a text, whether it parses, and its normal form, in which outer slashes are
    // gone. An inner empty key, as in a//b, is refused rather than collapsed. The last two rows
    // mark the length limit: a key of 768 bytes passes and one of 769 does not.
    const std::vector<Case> cases = {
        {"referrals/PXR_abc/Coin", true, "referrals/PXR_abc/Coin"},
        {"/status/PXR_1/", true, "status/PXR_1"},
        {"caf\xc3\xa9", true, "caf\xc3\xa9"},
        {"", false, ""},
        {"/", false, ""},
        {"a//b", false, ""},
        {"a/./b", false, ""},
        {"a.b", false, ""},
        {"a#b", false, ""},
        {"a$b", false, ""},
        {"a[0]", false, ""},
        {"a]b", false, ""},
        {"tab\tkey", false, ""},
        {"del\x7f", false, ""},
        {"bad\xff", false, ""},
        {std::string(768, 'k'), true, std::string(768, 'k')},
        {std::string(769, 'k'), false, ""},
    };
    for (const auto& c : cases) {
        const auto parsed = DatabasePath::parse(c.text);
        EXPECT_EQ(parsed.has_value(), c.valid) << c.text;
        // Refused rows carry an empty normal form that is not compared.
        if (parsed) {
            EXPECT_EQ(parsed->toString(), c.normal);
        }
    }
    // The text starts with one key and the loop adds 31, which gives 32 levels, the deepest path
    // accepted. A 33rd level is refused both by parse and by child, so the limit can't be passed
    // by building a path stepwise.
    std::string deep = "a";
    for (int i = 1; i < 32; ++i) deep += "/a";
    EXPECT_TRUE(DatabasePath::parse(deep));
    EXPECT_FALSE(DatabasePath::parse(deep + "/a"));
    EXPECT_FALSE(path(deep).child("a"));
}

TEST(DatabasePath, ChildTakesExactlyOneKey) {
    const auto referrals = path("referrals");
    // An id out of an install link must not reach another node.
    EXPECT_FALSE(referrals.child("PXR_a/../b"));
    EXPECT_FALSE(referrals.child("PXR_a/b"));
    EXPECT_FALSE(referrals.child(""));
    ASSERT_TRUE(referrals.child("PXR_a"));
    EXPECT_EQ(referrals.child("PXR_a")->child("Coin")->toString(), "referrals/PXR_a/Coin");
}

TEST(DatabaseTree, SettingNothingRemovesAndPrunesEmptiedParents) {
    json tree = json::object();
    setDatabaseNode(tree, path("referrals/A/Coin"), json(2));
    setDatabaseNode(tree, path("status/A"), json("connected"));
    EXPECT_EQ(tree, json::parse(R"({"referrals":{"A":{"Coin":2}},"status":{"A":"connected"}})"));

    // Removing A leaves referrals without children, so referrals goes too, while the sibling
    // branch status is untouched.
    setDatabaseNode(tree, path("referrals/A"), std::nullopt);
    EXPECT_EQ(tree, json::parse(R"({"status":{"A":"connected"}})"));
    setDatabaseNode(tree, path("status/A/deeper"), json(1));  // a value in the way becomes a node
    EXPECT_EQ(tree, json::parse(R"({"status":{"A":{"deeper":1}}})"));
    // A JSON null and an empty object count as removal just like nullopt. Each round stores x/y
    // first, so x is there to be pruned when y goes.
    for (const auto& removal : {json(nullptr), json::object()}) {
        setDatabaseNode(tree, path("x/y"), json(1));
        setDatabaseNode(tree, path("x/y"), removal);
        EXPECT_FALSE(tree.contains("x"));
    }
    // Nulls are stripped inside a stored value as well. Here gone is dropped, empty loses its only
    // child and is dropped in turn, and keep alone remains.
    setDatabaseNode(tree, path("n"), json::parse(R"({"keep":1,"gone":null,"empty":{"inner":null}})"));
    EXPECT_EQ(tree["n"], json::parse(R"({"keep":1})"));
    // Removing a path that isn't there must not create its parents, which the read of missing
    // confirms.
    setDatabaseNode(tree, path("missing/node"), std::nullopt);
    EXPECT_EQ(readDatabaseNode(tree, path("missing")), std::nullopt);
    // The node status/A/deeper holds the number 1, so a read below it finds no value instead of
    // failing on a non-object.
    EXPECT_EQ(readDatabaseNode(tree, path("status/A/deeper/below")), std::nullopt);
}

TEST(OfflineRealtimeDatabase, ReadsFailThroughTheLoopAndWritesAreRefused) {
    EventLoop loop;
    OfflineRealtimeDatabase db(loop);
    EXPECT_FALSE(db.isSupported());
    EXPECT_FALSE(db.connect("https://example.invalid"));
    std::vector<DatabaseRead> reads;
    db.readOnce(path("referrals/A/Coin"), [&](const DatabaseRead& r) { reads.push_back(r); });
    // The read gives its failure later, through the loop, whereas the writes below are refused at
    // once by their return value.
    EXPECT_TRUE(reads.empty());
    EXPECT_FALSE(db.set(path("referrals/A/Coin"), json(2)));
    EXPECT_FALSE(db.increment(path("referrals/A/Coin"), 2));
    EXPECT_FALSE(db.setOnDisconnect(path("status/A"), json("disconnected")));
    db.disconnect();
    loop.runUntilIdle(kLimitMs);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_FALSE(reads[0].ok);
    EXPECT_EQ(reads[0].error, "not supported");
}

class LocalRealtimeDatabaseTest : public ::testing::Test {
protected:
    // Returns a connected database on the fixture's folder. The caller owns it, and the moment it
    // is destroyed matters, because pending disconnect values are applied then. Calling this again
    // reopens whatever the folder holds.
    std::unique_ptr<LocalRealtimeDatabase> open() {
        auto db = std::make_unique<LocalRealtimeDatabase>(loop, folder.path());
        db->connect("https://quellmere-local.invalid");
        return db;
    }
    // Starts a read, checks that the callback has not run yet, then runs the loop and returns what
    // arrived. An empty result means no answer came at all. A failed read is a filled result with
    // ok false, and a missing node is ok with no value, so callers must test in that order.
    std::optional<DatabaseRead> read(LocalRealtimeDatabase& db, const std::string& at) {
        std::optional<DatabaseRead> result;
        db.readOnce(path(at), [&](const DatabaseRead& r) { result = r; });
        EXPECT_FALSE(result) << "a read answers through the loop";
        loop.runUntilIdle(kLimitMs);
        return result;
    }
    std::filesystem::path file() const { return folder.path() / LocalRealtimeDatabase::kFile; }

    // Databases are locals of the test bodies, so they are destroyed before this loop and folder,
    // which they use until the end.
    EventLoop loop;
    TempFolder folder;
};

TEST_F(LocalRealtimeDatabaseTest, NothingWorksBeforeConnecting) {
    // Built directly, because open() would already connect it.
    LocalRealtimeDatabase db(loop, folder.path());
    const auto result = read(db, "a");
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->error, "not connected");
    EXPECT_FALSE(db.set(path("a"), json(1)));
}

TEST_F(LocalRealtimeDatabaseTest, ReadsSeeSetsAndTheTreeOutlivesTheRun) {
    {
        auto db = open();
        auto missing = read(*db, "referrals/PXR_x/Coin");
        ASSERT_TRUE(missing && missing->ok);
        EXPECT_FALSE(missing->value) << "an empty path reads as no value";

        EXPECT_TRUE(db->set(path("referrals/PXR_x/Coin"), json(2)));
        EXPECT_TRUE(db->set(path("referrals/PXR_y/Coin"), json(4)));
        // PXR_y is stored and removed again, so the reopened tree also shows that removals are
        // kept, not just sets.
        EXPECT_TRUE(db->set(path("referrals/PXR_y"), std::nullopt));
        auto value = read(*db, "referrals/PXR_x/Coin");
        ASSERT_TRUE(value && value->ok && value->value);
        EXPECT_EQ(*value->value, json(2));
    }
    auto db = open();
    EXPECT_EQ(db->tree(), json::parse(R"({"referrals":{"PXR_x":{"Coin":2}}})"));
}

TEST_F(LocalRealtimeDatabaseTest, ValuesWithKeysTheDatabaseRefusesAreNotStored) {
    auto db = open();
    // One bad key refuses the whole value. The valid key ok beside it isn't stored either, as the
    // empty tree at the end shows.
    EXPECT_FALSE(db->set(path("a"), json::parse(R"({"ok":1,"not.ok":2})")));
    // The byte 0xff can't occur in UTF-8, so a text value is checked for its encoding as well as
    // an object for its keys.
    EXPECT_FALSE(db->set(path("a"), json("bad \xff text")));
    EXPECT_FALSE(db->setOnDisconnect(path("a"), json::parse(R"({"$x":1})")));
    EXPECT_TRUE(db->tree().empty());
}

TEST_F(LocalRealtimeDatabaseTest, IncrementsAddUpAndRefuseToOverflow) {
    auto db = open();
    const auto coin = path("referrals/PXR_x/Coin");
    // A missing node counts as 0, so two increments of 2 give 4. Adding -4 then leaves a stored 0,
    // which is a value and isn't pruned like a removed node.
    EXPECT_TRUE(db->increment(coin, 2));
    EXPECT_TRUE(db->increment(coin, 2));
    EXPECT_EQ(readDatabaseNode(db->tree(), coin), json(4));
    EXPECT_TRUE(db->increment(coin, -4));
    EXPECT_EQ(readDatabaseNode(db->tree(), coin), json(0));
    EXPECT_TRUE(db->set(coin, json("text")));
    // Text in the node counts as 0 too, so adding 3 replaces it with 3.
    EXPECT_TRUE(db->increment(coin, 3));
    EXPECT_EQ(readDatabaseNode(db->tree(), coin), json(3));
    // At the largest 64-bit value, adding 1 is refused and the old number stays, so the count
    // can't wrap round to a negative one.
    EXPECT_TRUE(db->set(coin, json(INT64_MAX)));
    EXPECT_FALSE(db->increment(coin, 1));
    EXPECT_EQ(readDatabaseNode(db->tree(), coin), json(INT64_MAX));
}

TEST_F(LocalRealtimeDatabaseTest, DisconnectValuesApplyOnDisconnectAndOnTheWayOut) {
    const auto status = path("status/PXR_me");
    {
        auto db = open();
        db->set(status, json("connected"));
        db->setOnDisconnect(status, json("first"));
        db->setOnDisconnect(status, json("disconnected"));  // replaces the earlier value
        EXPECT_EQ(readDatabaseNode(db->tree(), status), json("connected"));
        db->disconnect();
        EXPECT_EQ(readDatabaseNode(db->tree(), status), json("disconnected"));
        EXPECT_FALSE(db->set(status, json("after"))) << "disconnected";
        // The same object can connect again after a disconnect. The value gone is still pending
        // when the scope ends, so it is the destructor that applies it, and the reopened database
        // finds it.
        db->connect("again");
        db->set(status, json("connected"));
        db->setOnDisconnect(status, json("gone"));
    }
    auto db = open();
    EXPECT_EQ(readDatabaseNode(db->tree(), status), json("gone"));
}

TEST_F(LocalRealtimeDatabaseTest, ARunThatEndedWithoutDisconnectingHasItsValuesAppliedNextTime) {
    const auto status = path("status/PXR_me");
    std::string fileWhileRunning;
    {
        auto db = open();
        db->set(status, json("connected"));
        db->setOnDisconnect(status, json("disconnected"));
        // The file has to be copied while the database is alive. Leaving the scope applies the
        // disconnect value and would hide the state a crash leaves behind.
        std::ifstream in(file(), std::ios::binary);
        fileWhileRunning.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Put back the file as it stood while the run was alive: as if it had crashed there.
    { std::ofstream(file(), std::ios::binary | std::ios::trunc) << fileWhileRunning; }
    // No connect call follows, so the values left by the earlier run must be applied while the
    // database is being constructed.
    LocalRealtimeDatabase db(loop, folder.path());
    EXPECT_EQ(readDatabaseNode(db.tree(), status), json("disconnected"));
}

TEST_F(LocalRealtimeDatabaseTest, ScriptedReadsFailOrNeverAnswerAndScriptedWritesAreDropped) {
    auto db = open();
    db->set(path("a"), json(1));
    // Scripted outcomes are used up in order, one per request of their kind. The first read below
    // fails, the second gets no answer, and the third finds the script empty and reads normally.
    db->scriptNext(DatabaseRequest::Read, DatabaseOutcome::Fail, "permission denied");
    db->scriptNext(DatabaseRequest::Read, DatabaseOutcome::NoAnswer);
    auto failed = read(*db, "a");
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->ok);
    EXPECT_EQ(failed->error, "permission denied");
    EXPECT_FALSE(read(*db, "a")) << "a read that never answers";
    auto fine = read(*db, "a");
    ASSERT_TRUE(fine && fine->ok);

    db->scriptNext(DatabaseRequest::Write, DatabaseOutcome::Fail);
    // The return value says only that the write was handed over. The tree still holds 1 after this
    // scripted failure, and the next, unscripted set stores 3.
    EXPECT_TRUE(db->set(path("a"), json(2))) << "handed over; the server refuses it later";
    EXPECT_EQ(readDatabaseNode(db->tree(), path("a")), json(1));
    EXPECT_TRUE(db->set(path("a"), json(3)));
    EXPECT_EQ(readDatabaseNode(db->tree(), path("a")), json(3));
}

// The one write whose outcome the game waits for: applied, refused after the hand-over, or
// never answered.
TEST_F(LocalRealtimeDatabaseTest, AnIncrementTellsWhetherItWasApplied) {
    auto db = open();
    const auto coin = path("referrals/PXR_x/Coin");
    std::vector<bool> answers;
    const auto note = [&answers](bool applied) { answers.push_back(applied); };
    // The three outcomes meet the increments of 2, 5 and 7 in that order. Only the first is
    // applied, so the node ends at 2. The callbacks give true and false, and the unanswered one
    // adds nothing, although all three calls returned true.
    db->scriptNext(DatabaseRequest::Write, DatabaseOutcome::Success);
    db->scriptNext(DatabaseRequest::Write, DatabaseOutcome::Fail);
    db->scriptNext(DatabaseRequest::Write, DatabaseOutcome::NoAnswer);
    EXPECT_TRUE(db->increment(coin, 2, note));
    EXPECT_TRUE(db->increment(coin, 5, note));
    EXPECT_TRUE(db->increment(coin, 7, note));
    EXPECT_TRUE(answers.empty()) << "answers come through the loop";
    loop.runUntilIdle(kLimitMs);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(readDatabaseNode(db->tree(), coin), json(2));
}

TEST_F(LocalRealtimeDatabaseTest, ADamagedFileStartsAnEmptyDatabase) {
    { std::ofstream(file()) << "{\"data\": [1, 2"; }
    auto db = open();
    EXPECT_TRUE(db->tree().empty());
    EXPECT_TRUE(db->set(path("a"), json(1)));
    // The first database is still open here, so its set must have reached the file at once and not
    // just on destruction. It also shows that the damaged file was replaced by a readable one.
    auto again = open();
    EXPECT_EQ(again->tree(), json::parse(R"({"a":1})"));
}

}  // namespace
}  // namespace qm
