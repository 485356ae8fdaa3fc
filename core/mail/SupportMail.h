#pragma once
// The support mail: GameRoot prepares its subject and body once for the current language, so
// every mail button (settings, news, level page, congratulation panel, contact panel, privacy
// screen, the interface library's social bar, the in-level settings panel) only hands them to
// the mail composer. The body names the game and its version, carries three device lines whose
// values stay empty, and leaves labelled lines for the issue, the level and a comment.
//
// Call sites in GameRoot:
//   onCoremobFrame:                 SupportMail::startupTexts(*this, Language, version);
//   ContactDetails() (language screen's continue, privacy contact):
//                                   SupportMail::contactDetails(*this, Language, version);
//   EmailVek / support5 / PrivacyCtFun:
//                                   SupportMail::compose(links, *this, settings);
// The composer gets a mailto: link with subject and body percent-encoded, so "&", "?", "#" and
// line feeds in the texts reach the mail as written.
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/Links.h"

namespace qm {

class Settings;
struct SupportMailFields;
struct SupportMailRow;

class SupportMail {
public:
    // Settings naming the support mailbox and the mailboxes in copy (a comma-separated list).
    static constexpr const char* kMailboxSetting = "supportMailbox";
    static constexpr const char* kCopySetting = "supportMailCopy";

    // ContactDetails: GameName, MyMess, subj and MySpecs from the row of that language, in that
    // order (MySpecs takes the new MyMess). For a language that is not one of the 26 all four
    // stay as they were and the answer is false.
    static bool contactDetails(SupportMailFields& mail, std::string_view language, std::string_view version);
    // The start-up step: the seven texts (device values included) emptied, then contactDetails.
    static void startupTexts(SupportMailFields& mail, std::string_view language, std::string_view version);

    // The message part: greeting, empty line, game, version, empty line, issue, level, comment
    // (no line feed after the last).
    static std::string message(const SupportMailRow& row, std::string_view gameName, std::string_view version);

    // To the support mailbox, the copy mailboxes in copy, subj as subject, MySpecs as body.
    static MailDraft draft(const SupportMailFields& mail, const Settings& settings);
    // Hands the draft to the mail composer; false when the composer refused the link.
    static bool compose(Links& links, const SupportMailFields& mail, const Settings& settings);

    // The addresses of a comma-separated list, blanks around them dropped, empty ones left out.
    static std::vector<std::string> addressList(std::string_view list);
};

}  // namespace qm
