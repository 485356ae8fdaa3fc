// The support mail: the texts in the player's language, rebuilt after a change of language, and
// the mail link handed to the composer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/mail/SupportMail.h"
#include "core/mail/SupportMailTexts.h"
#include "core/state/LanguageFields.h"
#include "core/state/SupportMailFields.h"
#include "platform/device/Settings.h"
#include "platform/net/Links.h"

namespace qm {
namespace {

// Checks the support mail from its table of texts to the finished mailto: link. startupTexts fills
// a SupportMailFields for a language and version, contactDetails refills it on a change of
// language, and compose encodes the fields into one Mail request in Links. The English and German
// bodies are spelled out in full, while the whole table is walked for its shape. Links are read
// back through parameter and percentDecode, so the assertions compare plain text instead of
// escapes.
const std::string kEnglishSpecs =
    "Device OS : \n"
    "Device Manufacturer : \n"
    "Device Model : \n"
    "\n"
    "Hello VEK,\n"
    "\n"
    "Game: Quellmere\n"
    "For Version: 1.0\n"
    "\n"
    "Write Your Issue : \n"
    "For Level: \n"
    "Comment : ";

// The German labels end in ": " where most English ones end in " : "; the separator belongs to
// each row's label, not to the code that joins the lines.
const std::string kGermanSpecs =
    "Geräte-OS: \n"
    "Gerätehersteller: \n"
    "Gerätemodell: \n"
    "\n"
    "Hallo VEK,\n"
    "\n"
    "Spiel: Quellmere\n"
    "für Version: 1.0\n"
    "\n"
    "schreibe dein Problem: \n"
    "für das Niveau: \n"
    "Kommentar: ";

// Turns each %XX into one byte, so a UTF-8 letter comes back from several escapes: "%C3%A4" gives
// the two bytes of "ä". A '%' with fewer than two characters after it is copied as it stands.
std::string percentDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            // Skips the two digits; the loop's own ++i then moves past the last of them.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The value of a query parameter of a mailto: link, still encoded; empty when it is absent.
std::string parameter(const std::string& url, const std::string& name) {
    // The first parameter follows '?' and later ones '&'. Searching with the lead and the '='
    // keeps a name from matching the tail of a longer one.
    for (const char* lead : {"?", "&"}) {
        const std::size_t at = url.find(lead + name + "=");
        if (at == std::string::npos) continue;
        // The 2 covers the lead character and the '='. With "?cc=" found at 10, the value starts
        // at 10 + 2 + 2 = 14.
        const std::size_t from = at + name.size() + 2;
        const std::size_t end = url.find('&', from);
        return url.substr(from, end == std::string::npos ? std::string::npos : end - from);
    }
    return {};
}

TEST(SupportMail, EnglishTextsAtStartUp) {
    SupportMailFields mail;
    // Stale values show that startupTexts overwrites both fields, one with the language's subject
    // and the other with an empty text.
    mail.MyOS = "left over";
    mail.subj = "left over";
    SupportMail::startupTexts(mail, "english", "1.0");

    EXPECT_EQ(mail.GameName, "Quellmere");
    EXPECT_EQ(mail.subj, "Regarding Issue/Feedback");
    EXPECT_EQ(mail.MySpecs, kEnglishSpecs);
    // MyMess is the same body without the device lines and the blank line after them, so it starts
    // at the greeting.
    EXPECT_EQ(mail.MyMess, kEnglishSpecs.substr(kEnglishSpecs.find("Hello")));
    EXPECT_EQ(mail.MyOS, "");  // nothing fills the device lines
}

TEST(SupportMail, AChangeOfLanguageRebuildsTheTexts) {
    SupportMailFields mail;
    SupportMail::startupTexts(mail, "english", "1.0");
    ASSERT_TRUE(SupportMail::contactDetails(mail, "german", "1.0"));
    EXPECT_EQ(mail.subj, "in Bezug auf Problem oder Feedback");
    EXPECT_EQ(mail.MySpecs, kGermanSpecs);

    Links links;
    ASSERT_TRUE(SupportMail::compose(links, mail, Settings()));
    ASSERT_EQ(links.requests().size(), 1u);
    const std::string& url = links.requests()[0].url;
    EXPECT_EQ(percentDecode(parameter(url, "subject")), "in Bezug auf Problem oder Feedback");
}

TEST(SupportMail, ALanguageOutsideTheListKeepsTheTexts) {
    SupportMailFields mail;
    SupportMail::startupTexts(mail, "english", "1.0");
    // The calls below pass version "2.0", so even a rebuild in the same language would change the
    // version line and be noticed.
    const SupportMailFields before = mail;
    for (const char* language : {"klingon", "English", ""}) {
        EXPECT_FALSE(SupportMail::contactDetails(mail, language, "2.0")) << language;
        EXPECT_EQ(mail.MySpecs, before.MySpecs) << language;
        EXPECT_EQ(mail.MyMess, before.MyMess) << language;
        EXPECT_EQ(mail.subj, before.subj) << language;
        EXPECT_EQ(mail.GameName, before.GameName) << language;
    }
}

TEST(SupportMail, TheLinkCarriesSubjectAndBodyEncoded) {
    SupportMailFields mail;
    // A version text with the characters that would cut a link written as it stands.
    SupportMail::startupTexts(mail, "english", "1.0 & beta?#2");
    Links links;
    ASSERT_TRUE(SupportMail::compose(links, mail, Settings()));
    ASSERT_EQ(links.requests().size(), 1u);
    const Links::Request& sent = links.requests()[0];
    EXPECT_EQ(sent.kind, Links::Request::Kind::Mail);

    const std::string& url = sent.url;
    // rfind from position 0 can match only at the very start, which makes this a prefix check that
    // also fixes the order of cc and subject.
    EXPECT_EQ(url.rfind("mailto:support@example.invalid?cc=team@example.invalid&subject=", 0), 0u) << url;
    // A bare '#' would start the fragment and end the query there. An '&' left bare in the version
    // would shorten the value that parameter returns, which the body comparison below catches.
    EXPECT_EQ(url.find_first_of(" \n#"), std::string::npos) << url;
    EXPECT_EQ(percentDecode(parameter(url, "subject")), mail.subj);
    std::string body = mail.MySpecs;
    // Line breaks in a mailto: body are written as CR LF. Stepping by 2 passes the pair just
    // inserted; stepping by 1 would find the same '\n' again and never end.
    for (std::size_t at = 0; (at = body.find('\n', at)) != std::string::npos; at += 2) body.replace(at, 1, "\r\n");
    EXPECT_EQ(percentDecode(parameter(url, "body")), body);
}

TEST(SupportMail, MailboxListsFromTheSettings) {
    struct Case {
        const char* list;
        std::vector<std::string> addresses;
    };
    // Entries are split at commas, trimmed at both ends and dropped when nothing is left, so " , "
    // gives an empty list.
    const Case cases[] = {
        {"team@example.invalid", {"team@example.invalid"}},
        {" a@x.invalid, b@y.invalid ,,c@z.invalid ", {"a@x.invalid", "b@y.invalid", "c@z.invalid"}},
        {"", {}},
        {" , ", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SupportMail::addressList(c.list), c.addresses) << c.list;
}

// The size check comes first because the subtraction would wrap for a text shorter than the tail,
// and substr would then throw.
bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

TEST(SupportMailTexts, EveryLanguageHasARowOfTheSameShape) {
    // Fatal, since the loop uses one index for both tables.
    ASSERT_EQ(kSupportMailRows.size(), kLanguageNames.size());
    for (std::size_t i = 0; i < kSupportMailRows.size(); ++i) {
        const SupportMailRow& row = kSupportMailRows[i];
        const std::string_view language = kLanguageNames[i];
        EXPECT_EQ(row.language, language);
        // Compares addresses: the lookup has to return this very row of the table.
        EXPECT_EQ(supportMailRow(language), &row);

        for (std::string_view label : {row.gameLabel, row.versionLabel, row.issueLabel, row.levelLabel,
                                       row.commentLabel, row.osLabel, row.manufacturerLabel, row.modelLabel}) {
            const bool separated =
                endsWith(label, " : ") || endsWith(label, ": ") || endsWith(label, ":") || endsWith(label, "：");
            EXPECT_TRUE(separated) << language << ": \"" << label << "\"";
            // Sizes count bytes. " : " and the full-width colon take 3 each, so a label made of
            // its separator alone fails.
            EXPECT_GT(label.size(), 3u) << language;
        }
        EXPECT_FALSE(row.subject.empty()) << language;
        EXPECT_FALSE(row.gameName.empty()) << language;
        EXPECT_TRUE(endsWith(row.greeting, ",")) << language;

        // The greeting names the maker by its initials; Korean greets plainly.
        std::string_view initials = "VEK";
        if (language == "hungarian" || language == "indonesia") initials = "vek";
        if (language == "hindi") initials = "वीईके";
        if (language == "korean")
            EXPECT_TRUE(endsWith(row.greeting, "?,")) << language;
        else
            EXPECT_NE(row.greeting.find(initials), std::string_view::npos) << language;

        SupportMailFields mail;
        SupportMail::startupTexts(mail, language, "3.4");
        // Twelve lines are joined by 11 breaks, as in kEnglishSpecs; a stray break inside a label
        // or greeting would raise the count.
        EXPECT_EQ(std::count(mail.MySpecs.begin(), mail.MySpecs.end(), '\n'), 11) << language;
        EXPECT_NE(mail.MySpecs.find(std::string(row.versionLabel) + "3.4\n"), std::string::npos) << language;
    }
    // The loop's check for one closing comma would still pass if this greeting lost its second
    // one.
    EXPECT_TRUE(endsWith(supportMailRow("indonesia")->greeting, ",,"));
}

}  // namespace
}  // namespace qm
