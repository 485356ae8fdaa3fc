#pragma once
// AMF 3, the binary form of the save record, the level band files and the cloud copy of the
// record. encode() writes one value, decode() reads exactly one value back.
//
// Files come from disk and from the network, so decode() treats its input as hostile: every
// length is checked against what is left, references against their tables, nesting and size
// against fixed limits, and anything it cannot keep faithfully is refused with an Amf3Error
// instead of being guessed at.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/values/Value.h"

namespace qm {

class Amf3Error : public std::runtime_error {
public:
    Amf3Error(const std::string& what, std::size_t offset)
        : std::runtime_error("AMF 3: " + what + " at byte " + std::to_string(offset)), offset_(offset) {}
    // Where reading stopped (decode) or how much had been written (encode).
    std::size_t offset() const { return offset_; }

private:
    std::size_t offset_;
};

namespace amf3 {

// Nested arrays and objects, counting the outermost as 1. Save records are three deep.
inline constexpr int kMaxDepth = 64;
// The largest input decode() reads and the largest output encode() writes.
inline constexpr std::size_t kMaxEncodedBytes = 64u << 20;
// What decoding may build in memory: texts and keys count their bytes, every value and member
// a fixed overhead. References let a small file stand for a large value; this bounds it.
inline constexpr std::size_t kMaxDecodedBytes = 256u << 20;

// Throws Amf3Error for what cannot be written faithfully: nesting past kMaxDepth, an empty
// member key (it would end the member list), a text, array or byte array too long for AMF 3,
// or output past kMaxEncodedBytes. Arrays, objects and byte arrays met again (shared or in a
// cycle) are written as references.
std::vector<std::uint8_t> encode(const Value& value);

// Throws Amf3Error naming what was wrong and at which byte.
Value decode(std::span<const std::uint8_t> bytes);

}  // namespace amf3
}  // namespace qm
