// The update badge's version comparison: dotted whole numbers, part by part.
#include <gtest/gtest.h>

#include "core/title/VersionNumber.h"

namespace qm {
namespace {

struct VersionCase {
    const char* installed;
    const char* latest;
    bool newer;
};

class VersionCompare : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionCompare, ComparesPartByPartAsNumbers) {
    const VersionCase& c = GetParam();
    EXPECT_EQ(version_number::isNewer(c.installed, c.latest), c.newer) << c.installed << " -> " << c.latest;
}

INSTANTIATE_TEST_SUITE_P(Versions, VersionCompare,
                         ::testing::Values(VersionCase{"1.9", "1.10", true},  // not as text
                                           VersionCase{"1.10", "1.9", false}, VersionCase{"3.4", "3.4", false},
                                           VersionCase{"3.4", "3.4.0", false},  // a missing part is 0
                                           VersionCase{"3.4.0", "3.4", false}, VersionCase{"3.4", "3.4.1", true},
                                           VersionCase{"2", "10", true},
                                           VersionCase{"3.4", " 3.5\n", true},  // feed text with blanks around it
                                           VersionCase{"3.04", "3.4", false},   // leading zeros are the same number
                                           VersionCase{"3.4", "", false},       // the feed has not answered
                                           VersionCase{"", "3.4", false},
                                           VersionCase{"3.4", "4.0beta", false},  // not a version: no badge
                                           VersionCase{"3.4", "3..5", false}, VersionCase{"3.4", "3.5.", false},
                                           VersionCase{"3.4", "-4", false}, VersionCase{"3.4", "4,0", false},
                                           VersionCase{"3.4", "1234567890123456789.0", false}));

TEST(VersionNumber, ParsesDottedWholeNumbers) {
    EXPECT_EQ(version_number::parse("1.10.0"), (std::vector<std::uint64_t>{1, 10, 0}));
    EXPECT_EQ(version_number::parse("7"), (std::vector<std::uint64_t>{7}));
    EXPECT_FALSE(version_number::parse("1.x"));
    EXPECT_FALSE(version_number::parse("."));
}

}  // namespace
}  // namespace qm
