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
        out.insert(out.end(),
                   {static_cast<std::uint8_t>((v >> 14) | 0x80), static_cast<std::uint8_t>(((v >> 7) & 0x7F) | 0x80),
                    static_cast<std::uint8_t>(v & 0x7F)});
    } else {
        out.insert(out.end(),
                   {static_cast<std::uint8_t>((v >> 22) | 0x80), static_cast<std::uint8_t>(((v >> 15) & 0x7F) | 0x80),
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

// An array of `count` objects of one class with `keys` keys each (k0, k1, ...), every key
// but the first object's a reference to the string table.
std::vector<std::uint8_t> objectsWithKeys(std::uint32_t count, std::uint32_t keys) {
    std::vector<std::uint8_t> out = denseArray(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == 0) {
            out.insert(out.end(), {0x0A, 0x0B, 0x01});
        } else {
            out.insert(out.end(), {0x0A, 0x01});
        }
        for (std::uint32_t k = 0; k < keys; ++k) {
            if (i == 0) {
                const std::string key = "k" + std::to_string(k);
                u29(out, static_cast<std::uint32_t>(key.size() << 1) | 1);
                out.insert(out.end(), key.begin(), key.end());
            } else {
                u29(out, k << 1);  // the k-th text read
            }
            out.push_back(0x01);
        }
        out.push_back(0x01);
    }
    return out;
}

// `count` entries of one value's bytes: null, a Boolean or a small integer.
std::vector<std::uint8_t> entries(std::uint32_t count, std::initializer_list<std::uint8_t> value) {
    std::vector<std::uint8_t> out = denseArray(count);
    out.reserve(out.size() + value.size() * count);
    for (std::uint32_t i = 0; i < count; ++i) out.insert(out.end(), value);
    return out;
}

std::vector<std::uint8_t> nulls(std::uint32_t count) {
    return entries(count, {0x01});
}

struct SizeCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::string refusal;  // empty: reads
    // A refused file stops where its bound is passed, long before its end.
    std::size_t stopsBefore = 0;
};

const std::uint32_t kObjects = static_cast<std::uint32_t>(amf3::kMaxObjects);
const std::uint32_t kKeys = static_cast<std::uint32_t>(amf3::kMaxKeys);
const std::uint32_t kValues = static_cast<std::uint32_t>(amf3::kMaxValues);

const std::string kObjectsRefused = "more than " + std::to_string(kObjects) + " arrays, objects, byte arrays and dates";
const std::string kKeysRefused = "more than " + std::to_string(kKeys) + " keys";
const std::string kValuesRefused = "more than " + std::to_string(kValues) + " values";

std::vector<SizeCase> cases() {
    return {
        // Objects that each hold keys cost the most: the most one value may build.
        {"objects holding keys up to both bounds", objectsWithKeys(kObjects - 1, kKeys / (kObjects - 1)), ""},
        // The array is one object of the table, its entries the rest.
        {"objects at the bound", emptyObjects(kObjects - 1), ""},
        {"one object past the bound", emptyObjects(kObjects), kObjectsRefused, 4 + 3 * std::size_t{kObjects} + 8},
        // A save file of 15 million empty objects (45 MB) is refused past the bound, not after
        // building a gigabyte.
        {"fifteen million empty objects", emptyObjects(15'000'000), kObjectsRefused, 4 + 3 * std::size_t{kObjects} + 8},
        {"keys at the bound", manyKeys(kKeys), ""},
        {"one key past the bound", manyKeys(kKeys + 1), kKeysRefused, 0},
        // The array itself is a value too.
        {"values at the bound", nulls(kValues - 1), ""},
        {"one value past the bound", nulls(kValues), kValuesRefused, 0},
        {"ten million nulls", nulls(10'000'000), kValuesRefused, 5 + std::size_t{kValues} + 1},
        // The commonest values, small integers and Booleans, count the same.
        {"small integers at the bound", entries(kValues - 1, {0x04, 0x05}), ""},
        {"one small integer past the bound", entries(kValues, {0x04, 0x05}), kValuesRefused, 0},
        {"one Boolean past the bound", entries(kValues, {0x03}), kValuesRefused, 0},
    };
}

TEST(Amf3Size, WhatOneRecordMayBuildIsBoundedApartFromItsBytes) {
    for (const SizeCase& c : cases()) {
        SCOPED_TRACE(c.name);
        if (c.refusal.empty()) {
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
