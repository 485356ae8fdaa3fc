#pragma once
// A quick sieve of a name rather than a hash: its length and three of its characters, which
// tell apart the numbered names art is full of ("i7", "i17", "cell3") and the language codes
// its labels carry in a few instructions whatever the length. Two names with different sieves
// differ; names with the same one are told apart by the whole comparison.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qm {

inline std::uint32_t sieveOfName(std::string_view name) {
    const std::size_t n = name.size();
    if (n == 0) return 0;
    auto at = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(name[i])); };
    return (static_cast<std::uint32_t>(n) & 0xff) | at(0) << 8 | at(n / 2) << 16 | at(n - 1) << 24;
}

}  // namespace qm
