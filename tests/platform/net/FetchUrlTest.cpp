// Which addresses the real client may fetch at all.
#include "platform/net/FetchUrl.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Checks the address policy without any network, as a table of addresses and the verdict expected
// for each. Every address goes through FetchUrl::check, whose verdict and refusal text must agree.
// A separate test puts bare host strings to isLoopbackHost, where the edges of the loopback range
// are easier to reach.
struct UrlCase {
    const char* url;
    bool allowed;
};

class FetchUrlPolicy : public ::testing::TestWithParam<UrlCase> {};

TEST_P(FetchUrlPolicy, AllowsHttpsAndPlainHttpOnlyToLoopback) {
    const FetchUrl checked = FetchUrl::check(GetParam().url);
    EXPECT_EQ(checked.allowed(), GetParam().allowed) << GetParam().url << ": " << checked.refusal;
    // A refused address must come with a reason, and an allowed one must have none.
    EXPECT_EQ(checked.refusal.empty(), GetParam().allowed);
}

// Scheme and host are matched whatever their case. The refused hosts include near misses: one just
// past the 127 net, names that only begin with a loopback name, and an IPv6 form that wraps a
// private IPv4 address.
INSTANTIATE_TEST_SUITE_P(
    Urls, FetchUrlPolicy,
    ::testing::Values(UrlCase{"https://levels.example.com/QM_3", true}, UrlCase{"HTTPS://Levels.Example.com/", true},
                      UrlCase{"http://127.0.0.1:8080/QM_3", true}, UrlCase{"http://127.9.8.7/", true},
                      UrlCase{"http://localhost/", true}, UrlCase{"http://LocalHost:99/x", true},
                      UrlCase{"http://[::1]:8080/", true}, UrlCase{"HTTP://127.0.0.1/", true},
                      UrlCase{"http://levels.example.com/QM_3", false}, UrlCase{"http://10.0.0.1/", false},
                      UrlCase{"http://128.0.0.1/", false}, UrlCase{"http://127.0.0.1.example.com/", false},
                      UrlCase{"http://localhost.example.com/", false}, UrlCase{"http://[::2]/", false},
                      UrlCase{"http://[::ffff:10.0.0.1]/", false}, UrlCase{"ftp://127.0.0.1/", false},
                      UrlCase{"file:///etc/passwd", false}, UrlCase{"javascript:alert(1)", false},
                      UrlCase{"//127.0.0.1/", false}, UrlCase{"https://", false}, UrlCase{"", false}));

TEST(LoopbackHost, IsTheWholeLoopbackNetAndNothingThatMerelyStartsLikeIt) {
    EXPECT_TRUE(isLoopbackHost("127.0.0.1"));
    EXPECT_TRUE(isLoopbackHost("127.255.255.254"));
    EXPECT_TRUE(isLoopbackHost("[::1]"));
    // Four parts are not enough: each must also fit in a byte, and 256 doesn't.
    EXPECT_FALSE(isLoopbackHost("127.0.0.256"));
    EXPECT_FALSE(isLoopbackHost("127.0.0"));
    EXPECT_FALSE(isLoopbackHost("127.0.0.1.5"));
    EXPECT_FALSE(isLoopbackHost("localhost."));
    EXPECT_FALSE(isLoopbackHost(""));
}

}  // namespace
}  // namespace qm
