// The level version list and the deletion pass: which stored level modules a list makes stale,
// and the one request per run with its failures.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/state/TextTableFields.h"
#include "core/text/LevelVersionCheck.h"
#include "core/text/LevelVersionList.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/ScriptedHttp.h"
#include "platform/storage/PrivateStorage.h"
#include "tests/platform/storage/StorageTestSupport.h"

namespace qm {
namespace {

// Well above the 300 ms delay scripted for the answers, so reaching it means the check did not
// finish.
constexpr double kCheckLimitMs = 5000;
const std::string kFolder = "https://levels.example.test/quellmere/";
const std::string kListUrl = kFolder + "LevelVersionCheck.xml";

// One entry to put into fields.L before a row runs: level is the index, version the value stored
// there.
struct Stored {
    int level;
    std::int32_t version;
};

// A data folder holding the modules QM_<n> of the given levels.
class ModuleFolder {
public:
    // Writes a small file for each given level. The tests look only at whether a file exists, so
    // the three bytes carry no meaning.
    explicit ModuleFolder(const std::vector<int>& levels) : storage(folder_.path()) {
        for (int n : levels) storage.writeBytes(LevelVersionCheck::moduleFile(n), Bytes{1, 2, 3});
    }
    // Probes 0 to 60, wider than the levels 1 to 50 a list can speak for, so a stray file just
    // outside that range would show up too.
    std::set<int> present() const {
        std::set<int> out;
        for (int n = 0; n <= 60; ++n)
            if (storage.exists(LevelVersionCheck::moduleFile(n))) out.insert(n);
        return out;
    }

private:
    // Must stay declared before storage: members are initialised in declaration order, and the
    // constructor builds storage from this folder's path.
    test::TempFolder folder_;

public:
    PrivateStorage storage;
};

TEST(LevelVersionList, ReadsTheListedVersionOfALevel) {
    // One list holds every case at once, so an unusable entry such as L4 is also shown not to
    // spoil its neighbours. Blanks around a number are dropped (L2 gives 4) and a CDATA section
    // reads like plain text (L7 gives 5).
    const auto list = LevelVersionList::parse(
        "<versions><L1>3</L1><L2> 4 </L2><L3></L3><L4>abc</L4><L5>2.5</L5><L6>7</L6><L6>8</L6>"
        "<L7><![CDATA[5]]></L7><other><L8>9</L8></other><L50>12</L50><L51>2</L51></versions>");
    ASSERT_TRUE(list);
    struct Case {
        int level;
        std::optional<double> version;
    };
    // Levels 0 and 51 lie outside the range. L51 stands in the list with a valid 2 and still
    // yields nothing, while L50 yields 12.
    const Case cases[] = {
        {1, 3},
        {2, 4},
        {3, std::nullopt},  // empty
        {4, std::nullopt},  // not a number
        {5, 2.5},
        {6, std::nullopt},  // given twice
        {7, 5},
        {8, std::nullopt},  // only children of the root count
        {9, std::nullopt},  // absent
        {50, 12},
        {51, std::nullopt},
        {0, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(list->listed(c.level), c.version) << "L" << c.level;
}

TEST(LevelVersionList, RefusesTextThatIsNotAList) {
    // In turn: no text, no markup, a root left open, two roots, and blanks only. Each gives no
    // list at all, not an empty one.
    for (const char* text : {"", "not xml", "<versions><L5>2</L5>", "<a></a><b></b>", "   "})
        EXPECT_FALSE(LevelVersionList::parse(text)) << text;
    EXPECT_TRUE(LevelVersionList().empty());
    EXPECT_FALSE(LevelVersionList().listed(5));
}

TEST(LevelVersionCheck, DeletesOnlyStaleDownloadedModulesThatAreThere) {
    struct Row {
        const char* what;
        std::vector<Stored> stored;  // all others stay at 1
        std::string list;            // the children of the root element
        std::vector<int> files;
        std::set<int> deleted;
        // The default lets most rows leave this out; it goes last because the rows are filled by
        // position.
        int offcount = 1;
    };
    // A module goes when its level is above offcount, the listed version is greater than the
    // stored one, and the file exists. In the last row, level 12 goes since 5 > 4, and level 2
    // since 2 > 1, while level 40 stays because 1 is not above 1.
    const Row rows[] = {
        {"a newer version deletes the module", {{5, 1}}, "<L5>2</L5>", {5, 6}, {5}},
        {"the same version keeps it", {{5, 1}}, "<L5>1</L5>", {5}, {}},
        {"an older listed version keeps it", {{5, 3}}, "<L5>2</L5>", {5}, {}},
        {"a level the list leaves out keeps it", {{5, 1}}, "<L6>2</L6>", {5}, {}},
        {"an empty element keeps it", {{5, 0}}, "<L5></L5>", {5}, {}},
        {"a version that is no number keeps it", {{5, 1}}, "<L5>two</L5>", {5}, {}},
        {"level 1 ships with the game", {{1, 1}}, "<L1>3</L1>", {1}, {}},
        {"a stored level 26 is an old download", {{26, 1}}, "<L26>3</L26>", {26}, {26}},
        {"levels up to offcount ship with the game", {}, "<L3>2</L3><L4>2</L4>", {3, 4}, {4}, 3},
        {"a level never downloaded has no file", {}, "<L9>2</L9>", {5}, {}},
        {"a fractional version is above the whole one below it", {{5, 2}}, "<L5>2.5</L5>", {5}, {5}},
        {"the last level", {}, "<L50>2</L50>", {50}, {50}},
        {"several levels at once",
         {{12, 4}},
         "<L2>2</L2><L12>5</L12><L26>9</L26><L40>1</L40><L49>2</L49>",
         {2, 12, 26, 40, 49},
         {2, 12, 26, 49}},
    };
    for (const Row& row : rows) {
        // A new folder and new fields per row keep one row's deletions and versions out of the
        // next.
        ModuleFolder folder(row.files);
        TextTableFields fields;
        for (const Stored& s : row.stored) fields.L[static_cast<std::size_t>(s.level)] = s.version;
        const auto before = fields.L;
        // The root element is named differently here than in the other tests; its name plays no
        // part in reading the list.
        const auto list = LevelVersionList::parse("<LevelVersion>" + row.list + "</LevelVersion>");
        ASSERT_TRUE(list) << row.what;

        // The result names the levels whose file was really removed: level 9 is outdated by its
        // version but has no file, so it is not reported.
        const std::vector<int> deleted =
            LevelVersionCheck::deleteOutdatedModules(*list, fields.L, row.offcount, folder.storage);

        EXPECT_EQ(std::set<int>(deleted.begin(), deleted.end()), row.deleted) << row.what;
        // Comparing what is left catches a wrongly deleted file even if the returned levels look
        // right.
        std::set<int> expectedLeft(row.files.begin(), row.files.end());
        for (int n : row.deleted) expectedLeft.erase(n);
        EXPECT_EQ(folder.present(), expectedLeft) << row.what;
        EXPECT_EQ(fields.L, before) << row.what;  // raised by the download, not here
    }
}

class VersionCheckRun : public ::testing::Test {
protected:
    // Level 5 keeps the default version 1, so the three modules start out with versions 1, 2 and
    // 4.
    VersionCheckRun() : folder({5, 7, 30}) {
        fields.L[7] = 2;
        fields.L[30] = 4;
    }
    EventLoop loop;
    // Built from loop, which therefore has to be declared above it.
    ScriptedHttp http{loop};
    ModuleFolder folder;
    TextTableFields fields;
    std::int32_t offcount = 1;
};

TEST_F(VersionCheckRun, TheListArrivesAndStaleModulesGo) {
    // Against the stored 1, 2 and 4 this list makes level 5 stale (2 > 1) and level 30 stale (5 >
    // 4), while level 7 is equal and stays.
    http.respond(kListUrl, ScriptedHttp::ok("<r><L5>2</L5><L7>2</L7><L30>5</L30></r>", 300));
    LevelVersionCheck check(loop, http, folder.storage, fields, offcount);
    check.start(kFolder);

    // The request goes out within start() itself; the loop has not run yet at this point.
    ASSERT_EQ(http.sent().size(), 1u);
    EXPECT_EQ(http.sent()[0].url, kListUrl);
    // Before the list arrives the title's pass has nothing to go by.
    EXPECT_TRUE(check.list().empty());
    EXPECT_TRUE(check.purgeOutdated().empty());

    ASSERT_TRUE(loop.runUntilIdle(kCheckLimitMs));
    EXPECT_EQ(check.list().listed(30), 5.0);
    EXPECT_EQ(check.deletedOnArrival(), (std::vector<int>{5, 30}));
    EXPECT_EQ(folder.present(), (std::set<int>{7}));

    // The title's pass repeats it against the list it now has.
    folder.storage.writeBytes("QM_30", Bytes{9});
    // Deleting did not raise the stored version, so the rewritten module 30 is stale again (5 >
    // 4). Level 5 is stale as well, but its file is already gone and it is not reported twice.
    EXPECT_EQ(check.purgeOutdated(), (std::vector<int>{30}));
    EXPECT_EQ(folder.present(), (std::set<int>{7}));
    EXPECT_EQ(http.sent().size(), 1u);  // one request per run, no retry
}

TEST_F(VersionCheckRun, AFailedOrUnusableListDeletesNothing) {
    struct Row {
        const char* what;
        std::optional<ScriptedHttp::Response> response;  // none: offline
    };
    const Row rows[] = {
        {"no network", std::nullopt},
        {"a timeout", ScriptedHttp::failure(HttpError::Kind::Timeout, "stalled", 100)},
        {"not found", ScriptedHttp::status(404)},
        {"not well-formed", ScriptedHttp::ok("<r><L5>2</L5>")},
        {"an empty body", ScriptedHttp::ok("")},
    };
    for (const Row& row : rows) {
        // Each row gets its own scripted answers, so none carries over. Folder and fields can be
        // shared because every row must leave all three modules in place.
        ScriptedHttp rowHttp(loop);
        if (row.response) rowHttp.respond(kListUrl, *row.response);
        LevelVersionCheck check(loop, rowHttp, folder.storage, fields, offcount);
        check.start(kFolder);
        ASSERT_TRUE(loop.runUntilIdle(kCheckLimitMs)) << row.what;
        // A failure ends the wait just as an answer does; pending() must not stay true after it.
        EXPECT_FALSE(check.pending()) << row.what;
        EXPECT_TRUE(check.list().empty()) << row.what;
        EXPECT_TRUE(check.purgeOutdated().empty()) << row.what;  // nor does the title's pass
        EXPECT_EQ(folder.present(), (std::set<int>{5, 7, 30})) << row.what;
    }
}

// A list as large as a text answer may be is read off the loop thread: the check stays
// pending until the read list is handed back, then deletes as any list does; one cut short
// (not well-formed) deletes nothing, however large.
TEST_F(VersionCheckRun, AListOfAMegabyteIsReadOffTheLoopThread) {
    // The pad element is no level entry, so it only adds size; the three real entries are the ones
    // used in the arrival test above.
    const std::string head = "<r><L5>2</L5><L7>2</L7><L30>5</L30><pad>";
    const std::string tail = "</pad></r>";
    // The filler takes exactly what head and tail leave over, so the body lands on the limit and
    // not one byte past it.
    const std::string whole = head + std::string(kMaxTextAnswerBytes - head.size() - tail.size(), 'x') + tail;
    ASSERT_EQ(whole.size(), kMaxTextAnswerBytes);
    struct Row {
        const char* what;
        std::string body;
        std::set<int> left;
    };
    // The last 4 characters are the closing tag of the root. All three level entries are still
    // intact in the cut text, yet none of them may be acted on.
    const Row rows[] = {
        {"well-formed", whole, {7}},
        {"cut short", whole.substr(0, whole.size() - 4), {5, 7, 30}},
    };
    for (const Row& row : rows) {
        // The first row really deletes modules, so the second needs a full folder of its own.
        ModuleFolder rowFolder({5, 7, 30});
        ScriptedHttp rowHttp(loop);
        rowHttp.respond(kListUrl, ScriptedHttp::ok(row.body, 300));
        LevelVersionCheck check(loop, rowHttp, rowFolder.storage, fields, offcount);
        check.start(kFolder);
        // The answer is in at 300 ms; its list comes back from the worker as an event of its own.
        loop.runFor(299);
        EXPECT_TRUE(check.pending()) << row.what;
        // Waits on pending() itself. The folder is inspected right afterwards, so the deletions
        // must be done by the time pending() turns false.
        ASSERT_TRUE(loop.runUntil([&] { return !check.pending(); }, kCheckLimitMs)) << row.what;
        // Three files left means nothing was deleted, which is the row where no list may have been
        // taken over.
        EXPECT_EQ(check.list().empty(), row.left.size() == 3) << row.what;
        EXPECT_EQ(rowFolder.present(), row.left) << row.what;
    }
}

TEST_F(VersionCheckRun, ACheckGoneBeforeTheArrivalDeletesNothing) {
    http.respond(kListUrl, ScriptedHttp::ok("<r><L5>2</L5></r>", 300));
    auto check = std::make_unique<LevelVersionCheck>(loop, http, folder.storage, fields, offcount);
    check->start(kFolder);
    // The check goes while its answer is still 300 ms away. Had it lived, level 5 would have been
    // deleted, as 2 is above the stored 1.
    check.reset();
    ASSERT_TRUE(loop.runUntilIdle(kCheckLimitMs));
    EXPECT_EQ(folder.present(), (std::set<int>{5, 7, 30}));
}

}  // namespace
}  // namespace qm
