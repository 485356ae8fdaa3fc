// Records whose few bytes stand for far more in memory: many empty objects, many keys, many
// values. Each is refused once it passes its bound, having built no more than that bound,
// and one at the bound still reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/values/Amf3.h"
#include "platform/values/Amf3Limits.h"

namespace qm {
namespace {

void u29(std::vector<std::uint8_t>& out, std::uint32_t v) {
    if (v < 0x80) {
        out.push_back(static_cast<std::uint8_t>(v));
    } else if (v < 0x4000) {
        out.insert(out.end(), {static_cast<std::uint8_t>((v >> 7) | 0x80), static_cast<std::uint8_t>(v & 0x7F)});
    } else if (v < 0x200000) {
        out.insert(out.end(), {static_cast<std::uint8_t>((v >> 14) | 0x80), static_cast<std::uint8_t>(((v >> 7) & 0x7F) | 0x80),
                               static_cast<std::uint8_t>(v & 0x7F)});
    } else {
        out.insert(out.end(), {static_cast<std::uint8_t>((v >> 22) | 0x80), static_cast<std::uint8_t>(((v >> 15) & 0x7F) | 0x80),
                               static_cast<std::uint8_t>(((v >> 8) & 0x7F) | 0x80), static_cast<std::uint8_t>(v & 0xFF)});
    }
}

std::vector<std::uint8_t> denseArray(std::uint32_t count) {
    std::vector<std::uint8_t> out{0x09};
    u29(out, (count << 1) | 1);
    out.push_back(0x01);  // no named entries
    return out;
}

// An array of `count` empty anonymous objects: three bytes each after the first.
std::vector<std::uint8_t> emptyObjects(std::uint32_t count) {
    std::vector<std::uint8_t> out = denseArray(count);
    out.reserve(out.size() + 3 * std::size_t{count} + 1);
    if (count > 0) out.insert(out.end(), {0x0A, 0x0B, 0x01, 0x01});  // traits inline, dynamic, no members
    for (std::uint32_t i = 1; i < count; ++i) out.insert(out.end(), {0x0A, 0x01, 0x01});  // traits by reference
    return out;
}

// One object with `count` keys k0, k1, ... each holding null.
std::vector<std::uint8_t> manyKeys(std::uint32_t count) {
    std::vector<std::uint8_t> out{0x0A, 0x0B, 0x01};
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string key = "k" + std::to_string(i);
        u29(out, static_cast<std::uint32_t>(key.size() << 1) | 1);
        out.insert(out.end(), key.begin(), key.end());
        out.push_back(0x01);
    }
    out.push_back(0x01);
    return out;
}

std::vector<std::uint8_t> nulls(std::uint32_t count) {
    std::vector<std::uint8_t> out = denseArray(count);
    out.insert(out.end(), count, 0x01);
    return out;
}

struct SizeCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* refusal;  // nullptr: reads
    // A refused file stops where its bound is passed, long before its end.
    std::size_t stopsBefore = 0;
};

const std::uint32_t kObjects = static_cast<std::uint32_t>(amf3::kMaxObjects);
const std::uint32_t kKeys = static_cast<std::uint32_t>(amf3::kMaxKeys);
const std::uint32_t kValues = static_cast<std::uint32_t>(amf3::kMaxValues);

std::vector<SizeCase> cases() {
    return {
        // The array is one object of the table, its entries the rest.
        {"objects at the bound", emptyObjects(kObjects - 1), nullptr},
        {"one object past the bound", emptyObjects(kObjects), "more than 65536 arrays, objects, byte arrays and dates",
         4 + 3 * std::size_t{kObjects} + 8},
        // A save file of 15 million empty objects (45 MB) is refused at its 65,537th.
        {"fifteen million empty objects", emptyObjects(15'000'000),
         "more than 65536 arrays, objects, byte arrays and dates", 4 + 3 * std::size_t{kObjects} + 8},
        {"keys at the bound", manyKeys(kKeys), nullptr},
        {"one key past the bound", manyKeys(kKeys + 1), "more than 262144 keys", 0},
        // The array itself is a value too.
        {"values at the bound", nulls(kValues - 1), nullptr},
        {"one value past the bound", nulls(kValues), "more than 1048576 values", 0},
        {"ten million nulls", nulls(10'000'000), "more than 1048576 values", 5 + std::size_t{kValues} + 1},
    };
}

TEST(Amf3Size, WhatOneRecordMayBuildIsBoundedApartFromItsBytes) {
    for (const SizeCase& c : cases()) {
        SCOPED_TRACE(c.name);
        if (!c.refusal) {
            EXPECT_NO_THROW(amf3::decode(c.bytes));
            continue;
        }
        try {
            amf3::decode(c.bytes);
            ADD_FAILURE() << "read whole";
        } catch (const Amf3Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
            EXPECT_LT(e.offset(), c.stopsBefore ? c.stopsBefore : c.bytes.size());
        }
    }
}

}  // namespace
}  // namespace qm
