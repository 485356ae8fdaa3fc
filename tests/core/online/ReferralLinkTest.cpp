// The share link carries the scrambled own id, encoded so that any code unit survives a URL.
#include <gtest/gtest.h>

#include "online/ReferralRewards.h"

namespace qm {
namespace {

TEST(ReferralScramble, TwiceWithTheSameKeyGivesTheTextBack) {
    for (const std::u16string text : {u"", u"PXR_0123abcd", u"\u00e9\u4e2d"}) {
        for (int key : {0, 123, 418, 999})
            EXPECT_EQ(ReferralRewards::xorString(ReferralRewards::xorString(text, key), key), text);
    }
    EXPECT_EQ(ReferralRewards::xorString(u"A", 1), u"@");
}

TEST(ReferralScramble, LinkHoldsNothingAURLCannotCarry) {
    const std::string link = ReferralRewards::referralLink("https://store.example.invalid/app?id=q", "PXR_ab12", 418);
    const std::string prefix = "https://store.example.invalid/app?id=q&referrer=";
    ASSERT_EQ(link.rfind(prefix, 0), 0u);
    const std::string id = link.substr(prefix.size());
    EXPECT_FALSE(id.empty());
    for (char c : id)
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '%' || c == '-' || c == '.' || c == '_' ||
                    c == '~')
            << c;
    // 'P' (0x50) ^ 418 (0x1A2) = 0x1F2: two bytes of UTF-8, percent-encoded.
    EXPECT_EQ(id.substr(0, 6), "%C7%B2");
}

}  // namespace
}  // namespace qm
