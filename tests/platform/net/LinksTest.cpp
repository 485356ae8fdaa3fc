// Outbound links and the support mail: what is recorded, how a mail becomes a mailto:
// URL, which links are refused, and that the desktop opener gets the link as one
// argument with no shell in between.
#include "platform/net/Links.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace qm {
namespace {

using Request = Links::Request;

// Covers how Links builds, accepts and records what it is asked to open. Mail drafts go through
// mailtoUrl as a table of exact results, then links and mails go through openLink and composeMail,
// with requests() showing what was kept. Those tests use default options, while the last one
// switches to the desktop mode and starts a real process that writes down the argument it
// received.
struct MailCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    MailDraft mail;
    const char* expected;
};

class MailLinks : public ::testing::TestWithParam<MailCase> {};

TEST_P(MailLinks, ComposeAPercentEncodedMailtoUrl) {
    EXPECT_EQ(Links::mailtoUrl(GetParam().mail), GetParam().expected);
}

// A comma separates addresses, so one inside an address is written as %2C, while the at sign and a
// plus stay as they are. An empty subject, body or cc leaves its parameter out, and with none left
// there is no question mark either. Every kind of line end becomes %0D%0A: "a\r\nb\rc" has two of
// them, not three.
INSTANTIATE_TEST_SUITE_P(
    Mails, MailLinks,
    ::testing::Values(MailCase{"Support",
                               {{"help@quellmere.example"}, {}, "Level 3 & more?", "Device: Pixel\nVersion 1.2 100%"},
                               "mailto:help@quellmere.example?subject=Level%203%20%26%20more%3F"
                               "&body=Device%3A%20Pixel%0D%0AVersion%201.2%20100%25"},
                      MailCase{"SeveralAndCc",
                               {{"a+b@x.example", "c@y.example"}, {"d@z.example"}, "", ""},
                               "mailto:a+b@x.example,c@y.example?cc=d@z.example"},
                      MailCase{"AddressThatWouldBreakTheUrl",
                               {{"odd?&,name@x.example"}, {}, "", ""},
                               "mailto:odd%3F%26%2Cname@x.example"},
                      MailCase{"Utf8AndLineEnds",
                               {{"h@x.example"}, {}, "Caf\xC3\xA9", "a\r\nb\rc"},
                               "mailto:h@x.example?subject=Caf%C3%A9&body=a%0D%0Ab%0D%0Ac"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Links, RecordsLinksAndMailsInOrder) {
    Links links;
    EXPECT_TRUE(links.openLink("https://play.example.com/store/apps/details?id=quellmere"));
    EXPECT_TRUE(links.composeMail({{"help@quellmere.example"}, {}, "Hi", ""}));
    // A mail is recorded as its finished URL, without a body parameter here because the draft's
    // body is empty.
    EXPECT_EQ(links.requests(),
              (std::vector<Request>{{Request::Kind::Link, "https://play.example.com/store/apps/details?id=quellmere"},
                                    {Request::Kind::Mail, "mailto:help@quellmere.example?subject=Hi"}}));
}

TEST(Links, RefusesOtherSchemesAndLinksWithSpacesOrControls) {
    Links links;
    // Besides foreign schemes, the list has accepted schemes with nothing behind them and an https
    // address wrapped in another scheme.
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "ftp://x.example/", "https://x.example/a b",
                            "https://x.example/\n", "mailto:", "https:", "x-open:https://x.example/", ""}) {
        EXPECT_FALSE(links.openLink(url)) << url;
    }
    EXPECT_FALSE(links.composeMail({}));  // nobody to write to
    // A refused request must leave no record.
    EXPECT_TRUE(links.requests().empty());
    EXPECT_TRUE(links.openLink("HTTPS://Example.com/"));
}

TEST(Links, DesktopOpenerGetsTheLinkAsOneArgumentWithoutAShell) {
    // The process id keeps test runs that go on at the same time out of each other's files.
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("qm-links-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto out = dir / "opened";
    const auto marker = dir / "injected";
    // The opener writes its last argument into a file; a shell reading the link would
    // create the marker instead.
    Links::Options options;
    options.mode = Links::Mode::Desktop;
    // The shell takes the first argument after its script as $0 and the next as $1. The output
    // path is therefore $0, and the link, which is appended last, is $1.
    options.opener = {"/bin/sh", "-c", "printf '%s' \"$1\" > \"$0\"", out.string()};
    // Holds two forms of command substitution that would create the marker if a shell read the
    // link as code. ${IFS} takes the place of a space, because a link with a real space is refused
    // before any opener starts.
    const std::string url =
        "https://x.example/?a=$(touch${IFS}" + marker.string() + ")&b=`touch${IFS}" + marker.string() + "`;x";
    {
        Links links(options);
        ASSERT_TRUE(links.openLink(url));
        std::string written;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The opener runs as a process of its own, so the file may be missing or half written at
        // first. It is read again every 5 ms until the whole link is there or 10 seconds have
        // passed.
        while (written != url && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::ifstream in(out);
            std::stringstream s;
            s << in.rdbuf();
            written = s.str();
        }
        EXPECT_EQ(written, url);
        EXPECT_EQ(links.requests().size(), 1u);
    }
    // Checked only after the whole link was written or the wait ran out, so the opener has had its
    // time to act.
    EXPECT_FALSE(std::filesystem::exists(marker));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qm
