// Writing the save files while the game runs: MainStorage, storeData1 and its band writers,
// WriteGameData, and what a write keeps of what the files held.
#include <gtest/gtest.h>

#include "tests/core/save/SaveFolder.h"

namespace qm {
namespace {

using test::kBandFiles;
using test::mapOf;
using test::SaveFolder;

// Runs the save writers against real files in a folder made for each test. A test puts files
// there, lets start() load them into dir.fields, changes the fields, calls a writer and decodes
// the files again. storeData1 writes the band file of the current level, writeGameData links a
// band into sharedobj3 in memory, and mainStorage writes sharedobj3 to quellmere.conf. Several
// checks compare object identity instead of content, because a later change made in place reaches
// a file only through a shared object. kTitleFrame is the lowest frame at which the band is
// copied: 9 is refused, 10 accepted.
constexpr int kTitleFrame = 10;

TEST(Migration, AppendsEveryPlayedLevelToTheOpenedOnesOnce) {
    SaveFolder dir;
    dir.put("quellmere.conf", mapOf({{"tcoin", 40},
                                     {"PlayingLevel", Value::array({Value(26), Value(3)})},
                                     {"LevelOpenedArr", Value::array({Value(1), Value(3), Value(26)})}}));
    dir.start();

    // The opened levels 1, 3, 26 stay in front; the played levels 26 and 3 follow in ascending
    // order, although both are in the list already.
    const Value expected = Value::array({Value(1), Value(3), Value(26), Value(3), Value(26)});
    EXPECT_EQ(dir.fields.LevelOpenedArr, expected);  // ascending level order, duplicates kept
    dir.saves().mainStorage(dir.fields);             // the start's first save after the load step
    const Value record = dir.decoded("quellmere.conf");
    EXPECT_EQ(record.get("LevelOpenedArr"), expected);
    // The marker reaches the disk together with the extended list. The second start reads both
    // back and must leave the list at five entries.
    EXPECT_EQ(record.get("ArrayChecked1"), Value(true));

    dir.start();  // once per record
    EXPECT_EQ(dir.fields.LevelOpenedArr, expected);
}

TEST(StoreData1, StoresTheLevelInItsBandFileWithTheWholeBand) {
    SaveFolder dir;
    const Value level21 = mapOf({{"saved", "saved"}, {"labelname", "main2"}});
    const Value level25 = mapOf({{"saved", "saved"}, {"timeCount", 700}});
    dir.put("File21to30.conf", mapOf({{"Game21", level21}, {"Game25", level25}}));
    dir.start();
    // ssst selects both the file and the key: level 23 goes to File21to30.conf under "Game23".
    dir.fields.ssst = 23;

    Value level23 = mapOf({{"saved", "saved"}, {"puzzle6a", 2}, {"invFrameHint", Value::array({Value(4)})}});
    dir.saves().storeData1(dir.fields, level23, kTitleFrame);

    // The write replaces the whole file, so levels 21 and 25 survive only because start() loaded
    // them into the band object first.
    EXPECT_EQ(dir.decoded("File21to30.conf"), mapOf({{"Game21", level21}, {"Game25", level25}, {"Game23", level23}}));
    // The caller's value, the entry in games and the entry in the band object are one object. A
    // copy in either place would lose changes the level makes later.
    EXPECT_TRUE(dir.fields.games.get(23).isSameObject(level23));
    EXPECT_TRUE(dir.fields.Object21to30.get("Game23").isSameObject(level23));
    for (const char* band : {"File1to10.conf", "File11to20.conf", "File31to40.conf", "File41to50.conf"})
        EXPECT_TRUE(dir.bytes(band).empty()) << band;

    // The level changes its record in place; the next store writes the change.
    level23.set("puzzle6a", 3);
    // The change was made through level23 but the record is passed from games, so a 3 in the file
    // shows again that both are the same object.
    dir.saves().storeData1(dir.fields, dir.fields.games.get(23), kTitleFrame);
    EXPECT_EQ(dir.decoded("File21to30.conf").get("Game23").get("puzzle6a"), Value(3));
}

// Storing needs a state that is neither undefined nor null and a level that has a band; the last
// band ends at 50. When either is missing, files and fields both stay as they were.
TEST(StoreData1, WithoutARecordOrAboveLevelFiftyStoresNothing) {
    struct Row {
        const char* what;
        std::int32_t ssst;
        Value state;
    };
    const Row rows[] = {
        {"no argument", 23, Value()},
        {"null", 23, Value::null()},
        {"level 51", 51, mapOf({{"saved", "saved"}})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SaveFolder dir;
        dir.start();
        const auto recordBefore = dir.bytes("quellmere.conf");
        dir.fields.ssst = row.ssst;
        // With the level listed as opened, that condition for the copy into sharedobj3 is met, so
        // the refusal must come from the state or the level number.
        dir.fields.LevelOpenedArr.push(Value(row.ssst));

        dir.saves().storeData1(dir.fields, row.state, kTitleFrame);

        for (const char* band : kBandFiles) EXPECT_TRUE(dir.bytes(band).empty()) << band;
        EXPECT_EQ(dir.bytes("quellmere.conf"), recordBefore);
        EXPECT_FALSE(dir.fields.games.has(row.ssst));
        // Still just the coin count present after the start: no band object was linked into the
        // record.
        EXPECT_EQ(dir.fields.sharedobj3, mapOf({{"tcoin", 40}}));
    }
}

// The copy needs a frame of at least 10, a current level, that level in LevelOpenedArr or
// RarrWaitingRemove, and no completion mark. Each refused row breaks one of these while the others
// hold, except the last, where level 55 has no band to copy.
TEST(WriteGameData, CopiesTheBandIntoTheRecordOnlyWhenAllFourConditionsHold) {
    struct Row {
        const char* what;
        int frame;
        std::int32_t ssst;
        bool opened;
        bool waiting;
        bool completed;
        bool copied;
    };
    const Row rows[] = {
        {"all hold", 10, 5, true, false, false, true},
        {"later screen", 18, 5, true, false, false, true},
        {"only in RarrWaitingRemove", 10, 5, false, true, false, true},
        {"before the title", 9, 5, true, true, false, false},
        {"no current level", 10, 0, true, true, false, false},
        {"not opened", 10, 5, false, false, false, false},
        {"completed", 10, 5, true, true, true, false},
        {"above level 50", 10, 55, true, true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SaveFolder dir;
        dir.start();
        // An older band object stands in the record beforehand, so the identity checks below can
        // tell a replaced entry from an untouched one.
        const Value before = mapOf({{"Game5", mapOf({{"old", true}})}});
        dir.fields.sharedobj3.set("Object1to10", before);
        dir.fields.ssst = row.ssst;
        if (row.opened) dir.fields.LevelOpenedArr.push(Value(row.ssst));
        // The waiting list gets the level as a double, so the lookup has to match 5.0 with level
        // 5.
        if (row.waiting) dir.fields.RarrWaitingRemove.push(Value(static_cast<double>(row.ssst)));
        // Completion is a key such as "Game5" in sharedobj.data, which is separate from the
        // sharedobj3 record.
        if (row.completed) dir.fields.sharedobj.data.set("Game" + std::to_string(row.ssst), true);
        const auto recordBefore = dir.bytes("quellmere.conf");

        dir.saves().writeGameData(dir.fields, row.frame);

        const Value now = dir.fields.sharedobj3.get("Object1to10");
        if (row.copied) {
            // The record takes the band object itself. The old entry is replaced, not merged.
            EXPECT_TRUE(now.isSameObject(dir.fields.Object1to10));
        } else {
            EXPECT_TRUE(now.isSameObject(before));
        }
        // Level 5 belongs to the first band, so the copy must not bring the other four along.
        for (const char* key : {"Object11to20", "Object21to30", "Object31to40", "Object41to50"})
            EXPECT_FALSE(dir.fields.sharedobj3.has(key)) << key;
        EXPECT_EQ(dir.bytes("quellmere.conf"), recordBefore);  // no file is written
    }
}

TEST(WriteGameData, TheCopiedBandFollowsTheBandIntoTheNextWrite) {
    SaveFolder dir;
    dir.start();
    dir.fields.ssst = 34;
    // Without this entry the band file would still be written, as for level 23 above, but the
    // record would get no Object31to40.
    dir.fields.LevelOpenedArr.push(Value(34));
    const Value state = mapOf({{"saved", "saved"}, {"labelname", "main3"}});

    dir.saves().storeData1(dir.fields, state, kTitleFrame);
    dir.saves().mainStorage(dir.fields);

    EXPECT_EQ(dir.decoded("quellmere.conf").get("Object31to40"), mapOf({{"Game34", state}}));
    EXPECT_EQ(dir.decoded("File31to40.conf"), mapOf({{"Game34", state}}));
}

TEST(MainStorage, KeepsEveryKeyTheFileHeldKnownOrNot) {
    SaveFolder dir;
    const Value unknown = mapOf({{"nested", Value::array({Value(1), Value("a"), Value(2.5)})}});
    dir.put("quellmere.conf",
            mapOf({{"tcoin", 40}, {"zzFromAnOlderVersion", unknown}, {"Game7", Value::object()}, {"lpanx", -300}}));
    dir.start();
    dir.fields.ssst = 3;
    dir.fields.LevelOpenedArr.push(Value(3));
    dir.saves().storeData1(dir.fields, mapOf({{"saved", "saved"}}), kTitleFrame);
    dir.fields.NewTotalHintCount = 14;
    // store is given the member itself and no key name; the value then appears in the record under
    // "NewTotalHintCount".
    SaveRecord::store(dir.fields, dir.fields.NewTotalHintCount);
    ASSERT_TRUE(dir.saves().mainStorage(dir.fields));

    const Value record = dir.decoded("quellmere.conf");
    EXPECT_EQ(record.get("zzFromAnOlderVersion"), unknown);
    // An empty object is kept as well, not dropped for having no content.
    EXPECT_EQ(record.get("Game7"), Value::object());
    EXPECT_EQ(record.get("lpanx"), Value(-300));
    EXPECT_EQ(dir.fields.lpanx, 0);  // written by its owner, never read back
    EXPECT_EQ(record.get("NewTotalHintCount"), Value(14));
}

TEST(MainStorage, SetsTcoinFromTheFieldBeforeEveryWrite) {
    SaveFolder dir;
    dir.start();
    // Only the field changes here, with no store call: mainStorage itself brings tcoin up to date.
    dir.fields.totalCoins = 7;
    dir.saves().mainStorage(dir.fields);
    EXPECT_EQ(dir.decoded("quellmere.conf").get("tcoin"), Value(7));
}

TEST(SharedLists, ARestoredListIsOneObjectWithTheRecordAndPROGRESS_COUNTIsACopy) {
    SaveFolder dir;
    Value progress = test::levelIndexed();
    dir.put("quellmere.conf", mapOf({{"tcoin", 40},
                                     {"ArrayChecked1", true},
                                     {"LevelOpenedArr", Value::array({Value(1)})},
                                     {"PROGRESS_COUNT", progress}}));
    dir.start();

    // Pushing to the field therefore also changes the record. Replacing the field by a new list
    // would break that link, and later pushes would miss the file.
    EXPECT_TRUE(dir.fields.LevelOpenedArr.isSameObject(dir.fields.sharedobj3.get("LevelOpenedArr")));
    EXPECT_FALSE(dir.fields.PROGRESS_COUNT.isSameObject(dir.fields.sharedobj3.get("PROGRESS_COUNT")));

    // Changed in place, never stored again: the list reaches the file, the progress does not.
    dir.fields.LevelOpenedArr.push(Value(2));
    dir.fields.PROGRESS_COUNT.setAt(1, Value(40));
    dir.saves().mainStorage(dir.fields);
    Value record = dir.decoded("quellmere.conf");
    EXPECT_EQ(record.get("LevelOpenedArr"), Value::array({Value(1), Value(2)}));
    EXPECT_EQ(record.get("PROGRESS_COUNT").at(1), Value(0));

    // Stored as a copy taken now; later changes stay out of the record until the next copy.
    SaveRecord::store(dir.fields, dir.fields.PROGRESS_COUNT);
    dir.fields.PROGRESS_COUNT.setAt(1, Value(55));
    dir.saves().mainStorage(dir.fields);
    record = dir.decoded("quellmere.conf");
    EXPECT_EQ(record.get("PROGRESS_COUNT").at(1), Value(40));
}

TEST(BandFiles, ADamagedBandIsReadAsEmptyKeptAndSetAsideBeforeItsFirstWrite) {
    SaveFolder dir;
    const std::vector<std::uint8_t> garbage = {0x0A, 0x0B, 0x01, 0x0B, 'G', 'a'};
    dir.put("File11to20.conf", garbage);
    dir.start();

    EXPECT_EQ(dir.fields.Object11to20, Value::object());
    EXPECT_EQ(dir.bytes("File11to20.conf"), garbage);  // left as it is until the band is written
    ASSERT_EQ(dir.notices.size(), 1u);                 // told at once, naming the file and where it will go
    EXPECT_NE(dir.notices[0].find("File11to20.conf.unreadable"), std::string::npos) << dir.notices[0];

    dir.fields.ssst = 15;
    const Value state = mapOf({{"saved", "saved"}});
    // The damaged bytes move to the .unreadable file before the new band is written. The new file
    // holds Game15 alone, since the band counted as empty when it was read.
    dir.saves().storeData1(dir.fields, state, kTitleFrame);

    EXPECT_EQ(dir.bytes("File11to20.conf.unreadable"), garbage);
    EXPECT_EQ(dir.decoded("File11to20.conf"), mapOf({{"Game15", state}}));

    // A zero-length band is an empty band, not a damaged one: nothing is set aside for it.
    dir.fields.ssst = 45;
    dir.saves().storeData1(dir.fields, state, kTitleFrame);
    EXPECT_FALSE(dir.exists("File41to50.conf.unreadable"));
    EXPECT_EQ(dir.decoded("File41to50.conf"), mapOf({{"Game45", state}}));
}

}  // namespace
}  // namespace qm
