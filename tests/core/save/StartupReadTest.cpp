// The load step of the first frame: what a first start, a later start and every kind of
// damaged or incomplete save record leave in the fields and on the disk.
#include <gtest/gtest.h>

#include "platform/values/Amf3Limits.h"
#include "tests/core/save/SaveFolder.h"

namespace qm {
namespace {

using test::kBandFiles;
using test::mapOf;
using test::SaveFolder;

TEST(StartupRead, FirstStartWritesARecordOfTcoinAloneAndFiveEmptyBands) {
    SaveFolder dir;
    const auto report = dir.start();

    EXPECT_EQ(report.record, StoredValue::Missing);
    EXPECT_FALSE(report.restored);
    EXPECT_EQ(report.bandsCreated, 5);
    for (const char* band : kBandFiles) {
        ASSERT_TRUE(dir.exists(band)) << band;
        EXPECT_TRUE(dir.bytes(band).empty()) << band;
    }
    // An anonymous dynamic object with the one member tcoin = 40, byte for byte, so the file is
    // checked without trusting our own reader: 0A 0B 01 | "tcoin" 04 28 | 01.
    const std::vector<std::uint8_t> expected = {0x0A, 0x0B, 0x01, 0x0B, 't', 'c', 'o', 'i', 'n', 0x04, 0x28, 0x01};
    EXPECT_EQ(dir.bytes("quellmere.conf"), expected);
    EXPECT_FALSE(dir.exists("quellmere.conf.unreadable"));

    // Nothing was restored: the fields are at their start values.
    EXPECT_EQ(dir.fields.ssst, 1);
    EXPECT_EQ(dir.fields.Language, "english");
    EXPECT_EQ(dir.fields.strlanguageno, 1);
    EXPECT_EQ(dir.fields.Langstr, "");
    EXPECT_FALSE(dir.fields.LangPanelSaw);
    EXPECT_EQ(dir.fields.NewTotalHintCount, 10);
    EXPECT_EQ(dir.fields.NewTotalSkipCount, 1);
    EXPECT_EQ(dir.fields.TotalGemCount, 1);
    EXPECT_EQ(dir.fields.NewTotalKeyCount, 0);
    EXPECT_EQ(dir.fields.sharedobj3, mapOf({{"tcoin", 40}}));
}

TEST(StartupRead, SecondStartRestoresMigratesOnceAndReadsEmptyBands) {
    SaveFolder dir;
    dir.start();
    const auto firstRecord = dir.bytes("quellmere.conf");
    const auto report = dir.start();

    EXPECT_TRUE(report.restored);
    for (const auto status : report.bands) EXPECT_EQ(status, StoredValue::Empty);
    for (const char* band : kBandFiles) EXPECT_TRUE(dir.bytes(band).empty()) << band;  // read, not rewritten
    EXPECT_TRUE(dir.fields.ArrayChecked1);
    // The file holds the record whole: the load step writes nothing, the next write takes
    // what the restore changed along.
    EXPECT_EQ(dir.bytes("quellmere.conf"), firstRecord);
    ASSERT_TRUE(dir.saves().mainStorage(dir.fields));

    const Value record = dir.decoded("quellmere.conf");
    EXPECT_EQ(record.get("ArrayChecked1"), Value(true));
    EXPECT_EQ(record.get("LevelOpenedArr"), Value::array());
    EXPECT_EQ(record.get("tcoin"), Value(40));
    EXPECT_EQ(record.get("NewTotalHintCount"), Value(10));  // the wallet refresh stored the balances
    EXPECT_FALSE(dir.exists("quellmere.conf.unreadable"));
    EXPECT_TRUE(dir.notices.empty());
}

struct DamagedRecord {
    const char* what;
    std::vector<std::uint8_t> bytes;
};

class UnreadableRecord : public testing::TestWithParam<DamagedRecord> {};

TEST_P(UnreadableRecord, IsSetAsideWholeAndReplacedByAFreshRecord) {
    SaveFolder dir;
    dir.put("quellmere.conf.unreadable", std::vector<std::uint8_t>{'o', 'l', 'd'});
    dir.put("quellmere.conf", GetParam().bytes);

    const auto report = dir.start();

    EXPECT_TRUE(report.setAside);
    EXPECT_FALSE(report.restored);
    EXPECT_EQ(dir.bytes("quellmere.conf.unreadable"), GetParam().bytes);  // the damaged save, kept whole
    EXPECT_EQ(dir.decoded("quellmere.conf"), mapOf({{"tcoin", 40}}));
    EXPECT_EQ(dir.fields.ssst, 1);
    EXPECT_EQ(dir.fields.NewTotalHintCount, 10);
    // The player is told, once, and where the old record is.
    ASSERT_EQ(dir.notices.size(), 1u);
    EXPECT_NE(dir.notices[0].find("quellmere.conf.unreadable"), std::string::npos) << dir.notices[0];
}

std::vector<std::uint8_t> truncatedRecord() {
    auto bytes = amf3::encode(mapOf({{"tcoin", 40}, {"ssst", 23}, {"Language", "german"}}));
    bytes.resize(bytes.size() - 4);
    return bytes;
}

// A small file that would build more objects than any record holds: an array of empty
// objects past the reader's bound, under a key of an otherwise whole record.
std::vector<std::uint8_t> recordOfEmptyObjects() {
    Value junk = Value::array();
    for (std::size_t i = 0; i < amf3::kMaxObjects; ++i) junk.push(Value::object());
    return amf3::encode(mapOf({{"tcoin", 40}, {"ssst", 23}, {"junk", junk}}));
}

INSTANTIATE_TEST_SUITE_P(Records, UnreadableRecord,
                         testing::Values(DamagedRecord{"ZeroBytes", {}},
                                         DamagedRecord{"Garbage", {'n', 'o', 't', ' ', 'a', 'm', 'f'}},
                                         DamagedRecord{"CutShort", truncatedRecord()},
                                         DamagedRecord{"AnIntegerNotAMap", amf3::encode(Value(40))},
                                         DamagedRecord{"AnArrayNotAMap", amf3::encode(Value::array({Value(40)}))},
                                         DamagedRecord{"MoreObjectsThanAnyRecordHolds", recordOfEmptyObjects()}),
                         [](const auto& info) { return std::string(info.param.what); });

// A writable layer over the real disk on which nothing can be set aside.
class NoSetAsideFileSystem final : public FileSystem {
public:
    int openNew(const std::filesystem::path& p, int& fd) override { return real_->openNew(p, fd); }
    int openRead(const std::filesystem::path& p, int& fd) override { return real_->openRead(p, fd); }
    int write(int fd, std::span<const std::uint8_t> d, std::size_t& done) override { return real_->write(fd, d, done); }
    int read(int fd, std::span<std::uint8_t> b, std::size_t& done) override { return real_->read(fd, b, done); }
    int fsync(int fd) override { return real_->fsync(fd); }
    int close(int fd) override { return real_->close(fd); }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (to.filename().string().ends_with(".unreadable")) return EIO;
        return real_->rename(from, to);
    }
    int fsyncDir(const std::filesystem::path& dir) override { return real_->fsyncDir(dir); }
    int unlink(const std::filesystem::path& p) override { return real_->unlink(p); }
    int makeDir(const std::filesystem::path& p) override { return real_->makeDir(p); }
    int exists(const std::filesystem::path& p, bool& present) override { return real_->exists(p, present); }
    int list(const std::filesystem::path& dir, std::vector<std::string>& names) override {
        return real_->list(dir, names);
    }

private:
    std::shared_ptr<FileSystem> real_ = realFileSystem();
};

TEST(StartupRead, ADamagedRecordThatCannotBeSetAsideIsNeverWrittenOver) {
    SaveFolder dir(std::make_shared<NoSetAsideFileSystem>());
    const std::vector<std::uint8_t> garbage = {0xFF, 0x00, 0x13};
    dir.put("quellmere.conf", garbage);

    dir.start();
    EXPECT_FALSE(dir.saves().mainStorage(dir.fields));

    EXPECT_EQ(dir.bytes("quellmere.conf"), garbage);
    for (const char* band : kBandFiles) EXPECT_TRUE(dir.exists(band)) << band;  // the bands go on as usual
    ASSERT_EQ(dir.notices.size(), 1u);
    EXPECT_NE(dir.notices[0].find("nothing is saved in this run"), std::string::npos) << dir.notices[0];
}

TEST(StartupRead, ARecordWithoutTcoinIsWrittenBackWithItAndRestoredNextTime) {
    SaveFolder dir;
    dir.put("quellmere.conf", mapOf({{"ssst", 7}, {"later", "kept"}}));

    const auto first = dir.start();
    EXPECT_FALSE(first.restored);
    EXPECT_EQ(dir.fields.ssst, 1);
    EXPECT_EQ(dir.decoded("quellmere.conf"), mapOf({{"ssst", 7}, {"later", "kept"}, {"tcoin", 40}}));

    const auto second = dir.start();
    EXPECT_TRUE(second.restored);
    EXPECT_EQ(dir.fields.ssst, 7);
}

TEST(StartupRead, BandFilesWinOverBandCopiesInTheRecord) {
    SaveFolder dir;
    const Value state = mapOf({{"saved", "saved"}, {"puzzle3", 2}});
    dir.put("quellmere.conf", mapOf({{"tcoin", 40},
                                     {"Object1to10", mapOf({{"Game3", state}})},
                                     {"Object11to20", mapOf({{"Game12", state}})}}));
    dir.put("File11to20.conf", mapOf({{"Game14", state}}));

    dir.start();

    EXPECT_EQ(dir.fields.Object1to10, Value::object());  // File1to10.conf was missing
    EXPECT_TRUE(dir.bytes("File1to10.conf").empty());
    EXPECT_EQ(dir.fields.Object11to20, mapOf({{"Game14", state}}));
}

TEST(StartupRead, AWalletRefreshThatThrowsIsDroppedAndTheStartGoesOn) {
    SaveFolder dir;
    dir.put("quellmere.conf", mapOf({{"tcoin", 40}, {"ssst", 12}}));
    const auto report = dir.saves().startupRead(dir.fields, [] { throw std::runtime_error("no display yet"); });

    EXPECT_TRUE(report.restored);
    EXPECT_EQ(dir.fields.ssst, 12);
    EXPECT_TRUE(dir.fields.ArrayChecked1);
    EXPECT_EQ(dir.fields.sharedobj3.get("ArrayChecked1"), Value(true));  // stored all the same
    ASSERT_TRUE(dir.saves().mainStorage(dir.fields));
    EXPECT_EQ(dir.decoded("quellmere.conf").get("ArrayChecked1"), Value(true));  // and written with the next save
}

// A file may hold a record that refers to itself. What the game keeps is released with the
// fields, what it sets aside at once; the sanitizer build's leak check fails this otherwise.
TEST(StartupRead, RecordsThatReferToThemselvesAreReleased) {
    auto ring = [](Value container, const char* key) {
        container.set(key, container);
        return container;
    };
    Value kept;
    Value keptState;
    {
        SaveFolder dir;
        Value record = ring(mapOf({{"tcoin", 40}}), "self");
        Value state = ring(Value::object(), "again");
        dir.put("quellmere.conf", record);
        dir.put("File1to10.conf", mapOf({{"Game1", state}}));
        // Not a map: set aside, and let go of at once.
        Value notAMap = ring(Value::array(), "loop");
        dir.put("File11to20.conf", notAMap);
        record.erase("self");
        state.erase("again");
        notAMap.erase("loop");
        dir.start();
        kept = dir.fields.sharedobj3.get("self");
        keptState = dir.fields.Object1to10.get("Game1");
        ASSERT_TRUE(kept.has("self"));
        ASSERT_TRUE(keptState.has("again"));
    }
    EXPECT_TRUE(kept.keys().empty());
    EXPECT_TRUE(keptState.keys().empty());
}

}  // namespace
}  // namespace qm
