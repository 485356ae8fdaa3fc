/*
 * Writes values through PrivateStorage and checks the outcome against the raw file, and puts
 * damaged files in place with rawWrite to see how readValue classifies them. Each test has its own
 * TempFolder, so a file exists only if that test made it. Reads report trouble through a status
 * and an error text, and a write that fails returns false.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/storage/PrivateStorage.h"
#include "platform/values/Amf3.h"
#include "tests/platform/storage/StorageTestSupport.h"

namespace qm {
namespace {

using test::rawRead;
using test::rawWrite;
using test::TempFolder;

// Mixes numbers, a boolean, a string, an array and nested objects, the innermost one empty, so
// that one round trip covers them all.
Value sampleRecord() {
    Value record = Value::object();
    record.set("tcoin", Value(40));
    record.set("LevelOpenedArr", Value::array({Value(1), Value(3), Value(26)}));
    record.set("dontshow_skipvar", Value(true));
    record.set("Language", Value("de"));
    Value band = Value::object();
    band.set("Game3", Value::object());
    record.set("Object1to10", band);
    return record;
}

TEST(StorageValue, WrittenRecordReadsBackEqualAndIsPlainAmf3OnDisk) {
    TempFolder dir;
    PrivateStorage storage(dir.path());
    const Value record = sampleRecord();
    ASSERT_TRUE(storage.writeValue("quellmere.conf", record));

    StoredValue read = storage.readValue("quellmere.conf");
    ASSERT_EQ(read.status, StoredValue::Ok) << read.error;
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.value, record) << read.value.dump();
    // Equality with the bare encoding means the file carries no header or trailer of the storage's
    // own.
    EXPECT_EQ(rawRead(dir.path() / "quellmere.conf"), amf3::encode(record));
}

TEST(StorageValue, ReadTellsMissingEmptyMalformedAndUnreadableApart) {
    TempFolder dir;
    PrivateStorage storage(dir.path());
    ASSERT_TRUE(storage.createEmpty("File1to10.conf"));
    rawWrite(dir.path() / "truncated.conf", Bytes{0x0a, 0x0b, 0x01, 0x09});  // object, then a cut key
    Bytes trailing = amf3::encode(Value(7));
    // One byte after a complete value: decoding must use up the whole file, not just find a value
    // at its start.
    trailing.push_back(0x01);
    rawWrite(dir.path() / "trailing.conf", trailing);
    // A folder under the asked name is there but has no bytes to read, which must not be taken for
    // Missing.
    std::filesystem::create_directory(dir.path() / "folder.conf");

    struct Case {
        const char* name;
        StoredValue::Status status;
        bool hasError;
    };
    // Nothing creates "quellmere.conf" in this test, hence Missing; Missing and Empty come without
    // an error text.
    const Case cases[] = {
        {"quellmere.conf", StoredValue::Missing, false},  {"File1to10.conf", StoredValue::Empty, false},
        {"truncated.conf", StoredValue::Malformed, true}, {"trailing.conf", StoredValue::Malformed, true},
        {"folder.conf", StoredValue::Unreadable, true},
    };
    for (const Case& c : cases) {
        StoredValue read = storage.readValue(c.name);
        EXPECT_EQ(read.status, c.status) << c.name << ": " << read.error;
        EXPECT_FALSE(read.ok()) << c.name;
        // Whatever the failure, no partly decoded value is handed out.
        EXPECT_TRUE(read.value.isUndefined()) << c.name;
        EXPECT_EQ(!read.error.empty(), c.hasError) << c.name << ": " << read.error;
    }
}

TEST(StorageValue, MalformedCarriesTheDecodersMessage) {
    TempFolder dir;
    PrivateStorage storage(dir.path());
    const Bytes bad = {0x0a, 0x0b, 0x01, 0x09};
    rawWrite(dir.path() / "quellmere.conf", bad);
    std::string expected;
    try {
        amf3::decode(bad);
    } catch (const Amf3Error& e) {
        expected = e.what();
    }
    // Stops here if decode did not throw, as there would be no message to compare with.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(storage.readValue("quellmere.conf").error, expected);
    // Reading a damaged file leaves it as it is.
    EXPECT_EQ(rawRead(dir.path() / "quellmere.conf"), bad);
}

TEST(StorageValue, FileLargerThanAnyAmf3ValueIsMalformedWithoutBeingDecoded) {
    TempFolder dir;
    PrivateStorage storage(dir.path());
    {
        // A sparse file: it claims its size without taking the disk.
        std::filesystem::path big = dir.path() / "huge.conf";
        rawWrite(big, Bytes{0x04, 0x01});
        // One byte over the limit, the smallest size that must be refused.
        std::filesystem::resize_file(big, amf3::kMaxEncodedBytes + 1);
    }
    StoredValue read = storage.readValue("huge.conf");
    EXPECT_EQ(read.status, StoredValue::Malformed);
    // Malformed alone would prove little, since bytes after a value give it too; the word shows
    // that the size was the reason.
    EXPECT_NE(read.error.find("larger"), std::string::npos) << read.error;
}

TEST(StorageValue, ValueThatCannotBeWrittenKeepsTheOldFile) {
    TempFolder dir;
    PrivateStorage storage(dir.path());
    ASSERT_TRUE(storage.writeValue("quellmere.conf", sampleRecord()));
    // Taken after the asserted write, so the later comparison cannot pass by matching two missing
    // files.
    const auto before = rawRead(dir.path() / "quellmere.conf");

    Value bad = Value::object();
    bad.set("", Value(1));  // an empty key would end the member list early
    EXPECT_FALSE(storage.writeValue("quellmere.conf", bad));
    EXPECT_EQ(rawRead(dir.path() / "quellmere.conf"), before);
    // The failed write must not leave a temporary behind either.
    EXPECT_EQ(test::folderNames(dir.path()), std::vector<std::string>{"quellmere.conf"});
}

}  // namespace
}  // namespace qm
