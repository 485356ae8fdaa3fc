// Loading a level's text table from the package: later, through the loop, filed whole; a table
// that can't be read adds nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/state/TextTableFields.h"
#include "core/text/LevelTextTable.h"
#include "core/text/LevelTextTableLoader.h"
#include "platform/loop/EventLoop.h"
#include "tests/platform/storage/StorageTestSupport.h"

namespace qm {
namespace {

// Each test asserts runUntilIdle with this limit, so a loop that does not come to rest in time
// ends the test there, before the checks that need a finished load.
constexpr double kLoadLimitMs = 1000;

class Package {
public:
    // An ofstream creates a file but no directories, so the table folder has to exist before the
    // first put().
    Package() { std::filesystem::create_directories(dir() / LevelTextTableLoader::kFolder); }
    // Binary mode keeps each line feed a single byte on every platform, which the exact
    // comparisons with fields.csv rely on.
    void put(int level, const std::string& text) const {
        std::ofstream(dir() / LevelTextTableLoader::kFolder / LevelTextTable::fileName(level), std::ios::binary)
            << text;
    }
    const std::filesystem::path& dir() const { return folder_.path(); }

private:
    // dir() hands out a reference into this member, so the Package has to outlive anyone who keeps
    // that reference.
    test::TempFolder folder_;
};

TEST(LevelTextTableLoader, FilesTheTableWhenItArrives) {
    Package package;
    package.put(3, ",ENGLISH\nL3_task_1,Light the lamp\n");
    // Locals are destroyed in reverse order: declared ahead of the loader, the loop and the fields
    // are still there when it goes.
    EventLoop loop;
    TextTableFields fields;
    fields.csvData = Value::object();
    LevelTextTableLoader loader(loop, package.dir(), fields);

    loader.request(3);
    // The request only asks; the level that starts now finds no rows yet.
    EXPECT_FALSE(LevelTextTable::text(fields.csvData, "L3_task_1", 1));
    EXPECT_EQ(loader.pending(), 1u);

    ASSERT_TRUE(loop.runUntilIdle(kLoadLimitMs));
    EXPECT_EQ(LevelTextTable::text(fields.csvData, "L3_task_1", 1), "Light the lamp");
    // The raw text is kept too, header and final line feed included, beside the rows filed in
    // csvData.
    EXPECT_EQ(fields.csv, ",ENGLISH\nL3_task_1,Light the lamp\n");
    EXPECT_EQ(loader.pending(), 0u);
}

TEST(LevelTextTableLoader, FilesEveryArrivalOfSeveralRequests) {
    Package package;
    package.put(3, ",ENGLISH\nL3_task_1,Lamp\n");
    package.put(4, ",ENGLISH\nL4_task_1,Bell\n");
    EventLoop loop;
    TextTableFields fields;
    fields.csvData = Value::object();
    LevelTextTableLoader loader(loop, package.dir(), fields);

    loader.request(3);
    loader.request(3);  // a retry while the first is on its way
    loader.request(4);
    // One run covers all three requests. Level 3 may be filed twice without harm, as a row with a
    // known key replaces the earlier one.
    ASSERT_TRUE(loop.runUntilIdle(kLoadLimitMs));
    EXPECT_EQ(LevelTextTable::text(fields.csvData, "L3_task_1", 1), "Lamp");
    EXPECT_EQ(LevelTextTable::text(fields.csvData, "L4_task_1", 1), "Bell");
    EXPECT_EQ(fields.csv, ",ENGLISH\nL4_task_1,Bell\n");  // the text of the table loaded last
}

TEST(LevelTextTableLoader, AMissingTableAddsNothing) {
    Package package;
    package.put(3, ",ENGLISH\nL3_task_1,Lamp\n");
    EventLoop loop;
    TextTableFields fields;
    fields.csvData = Value::object();
    LevelTextTableLoader loader(loop, package.dir(), fields);
    loader.request(3);
    ASSERT_TRUE(loop.runUntilIdle(kLoadLimitMs));
    // Holds the row itself, so the later isSameObject check would also notice an equal row filed
    // in its place.
    const Value before = fields.csvData.get("L3_task_1");

    loader.request(7);
    ASSERT_TRUE(loop.runUntilIdle(kLoadLimitMs));
    // The empty key comes from the header and the end of level 3's table; the request for level 7
    // adds no key.
    EXPECT_EQ(fields.csvData.keys(), (std::vector<std::string>{"", "L3_task_1"}));
    EXPECT_TRUE(fields.csvData.get("L3_task_1").isSameObject(before));
    EXPECT_EQ(fields.csv, ",ENGLISH\nL3_task_1,Lamp\n");
}

TEST(LevelTextTableLoader, ALoaderGoneBeforeTheArrivalFilesNothing) {
    Package package;
    package.put(3, ",ENGLISH\nL3_task_1,Lamp\n");
    EventLoop loop;
    TextTableFields fields;
    fields.csvData = Value::object();
    auto loader = std::make_unique<LevelTextTableLoader>(loop, package.dir(), fields);
    loader->request(3);
    loader.reset();
    // The loop runs on after the loader is gone, giving a late arrival its chance to file
    // something.
    ASSERT_TRUE(loop.runUntilIdle(kLoadLimitMs));
    EXPECT_TRUE(fields.csvData.keys().empty());
}

}  // namespace
}  // namespace qm
