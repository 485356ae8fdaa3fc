#pragma once
// Numbers to text and back, the way the game's runtime does it, so that a number shown in a
// text field or a text stored into a number field gives what the game was written against.
#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

// Shortest text that reads back as the same number: "1.5", "100", "1e+21", "1e-7", "NaN",
// "Infinity", "-Infinity"; negative zero gives "0".
std::string numberToText(double d);

// A whole text as a number: surrounding white space is ignored, the empty text is 0, "0x"
// starts a hexadecimal number, "Infinity" may carry a sign; anything else is NaN.
double textToNumber(std::string_view text);

// Number to 32-bit integer as stored into an int field: the fraction is cut, the result wraps
// modulo 2^32; NaN and the infinities give 0.
std::int32_t numberToInt32(double d);
std::uint32_t numberToUint32(double d);

}  // namespace qm
