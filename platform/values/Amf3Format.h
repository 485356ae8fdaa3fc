#pragma once
// Markers and integer range of the AMF 3 format, shared by the reader and the writer.
#include <cstdint>

namespace qm::amf3 {

enum Marker : std::uint8_t {
    kUndefined = 0x00,
    kNull = 0x01,
    kFalse = 0x02,
    kTrue = 0x03,
    kInteger = 0x04,
    kDouble = 0x05,
    kString = 0x06,
    kXmlDocument = 0x07,
    kDate = 0x08,
    kArray = 0x09,
    kObject = 0x0A,
    kXml = 0x0B,
    kByteArray = 0x0C,
    kVectorInt = 0x0D,
    kVectorUint = 0x0E,
    kVectorDouble = 0x0F,
    kVectorObject = 0x10,
    kDictionary = 0x11,
};

// U29: 29 bits in one to four bytes. The integer marker carries a signed 29-bit value;
// ints outside it travel as doubles.
inline constexpr std::uint32_t kU29Max = (1u << 29) - 1;
inline constexpr std::int32_t kIntMin = -(1 << 28);
inline constexpr std::int32_t kIntMax = (1 << 28) - 1;
// Lengths and counts share the U29 with a flag bit.
inline constexpr std::uint32_t kMaxLength = (1u << 28) - 1;

// Low bits of the object header (U29O).
inline constexpr std::uint32_t kInlineObject = 0x1;
inline constexpr std::uint32_t kInlineTraits = 0x2;
inline constexpr std::uint32_t kExternalizable = 0x4;
inline constexpr std::uint32_t kDynamic = 0x8;

}  // namespace qm::amf3
