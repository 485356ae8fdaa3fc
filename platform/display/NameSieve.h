#pragma once
// A quick sieve of a name rather than a hash: its length and three of its characters, which
// tell apart the numbered names art is full of ("i7", "i17", "cell3") and the language codes
// its labels carry in a few instructions whatever the length. Two names with different sieves
// differ; names with the same one are told apart by the whole comparison.
#include <array>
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

// A small table of bits that names mark by their sieves, for checking a list of names for one
// given twice in one pass: a name that lands on a bit no earlier name marked is new; only one
// that lands on a marked bit needs comparing whole with the earlier names.
class NameSieveBits {
public:
    // Marks the name's bit; true when an earlier name had marked it already.
    bool markedBefore(std::string_view name) {
        // The sieve spread over the 1,024 bits by a multiplicative hash, its top bits taken.
        const std::uint64_t spread = std::uint64_t{sieveOfName(name)} * 0x9E3779B97F4A7C15ull;
        const auto bit = static_cast<std::size_t>(spread >> (64 - kBits));
        std::uint64_t& word = words_[bit / 64];
        const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
        const bool before = (word & mask) != 0;
        word |= mask;
        return before;
    }

private:
    static constexpr int kBits = 10;  // enough that a symbol's labels seldom share a bit
    std::array<std::uint64_t, (std::size_t{1} << kBits) / 64> words_{};
};

}  // namespace qm
