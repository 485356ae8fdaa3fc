/*
 * Builds the support mail in two stages. The texts are first put together from a language row and
 * stored in the mail fields; later draft and compose turn the stored texts and the mailbox
 * settings into a mail. A language change reaches the mail only after contactDetails has run
 * again.
 */
#include "core/mail/SupportMail.h"

#include <initializer_list>

#include "core/mail/SupportMailTexts.h"
#include "core/state/SupportMailFields.h"
#include "platform/device/Settings.h"

namespace qm {

// Labels and values are joined with nothing between them, so spacing and colons must come from the
// row.
std::string SupportMail::message(const SupportMailRow& row, std::string_view gameName, std::string_view version) {
    std::string out;
    out += row.greeting;
    out += "\n\n";
    out += row.gameLabel;
    out += gameName;
    out += '\n';
    out += row.versionLabel;
    out += version;
    out += "\n\n";
    out += row.issueLabel;
    out += '\n';
    out += row.levelLabel;
    out += '\n';
    out += row.commentLabel;
    return out;
}

bool SupportMail::contactDetails(SupportMailFields& mail, std::string_view language, std::string_view version) {
    const SupportMailRow* row = supportMailRow(language);
    // Leaves before the first write, so the fields never mix two languages.
    if (!row) return false;
    mail.GameName = std::string(row->gameName);
    mail.MyMess = message(*row, mail.GameName, version);
    mail.subj = std::string(row->subject);
    std::string specs;
    specs += row->osLabel;
    specs += mail.MyOS;
    specs += '\n';
    specs += row->manufacturerLabel;
    specs += mail.MyManufacturer;
    specs += '\n';
    specs += row->modelLabel;
    specs += mail.MyModel;
    specs += "\n\n";
    specs += mail.MyMess;
    mail.MySpecs = std::move(specs);
    return true;
}

void SupportMail::startupTexts(SupportMailFields& mail, std::string_view language, std::string_view version) {
    for (std::string* text :
         {&mail.MyOS, &mail.MyManufacturer, &mail.MyModel, &mail.MyMess, &mail.GameName, &mail.subj, &mail.MySpecs})
        text->clear();
    // The answer is dropped on purpose of the start state: for an unknown language all seven texts
    // simply stay empty.
    contactDetails(mail, language, version);
}

std::vector<std::string> SupportMail::addressList(std::string_view list) {
    std::vector<std::string> out;
    constexpr std::string_view kBlanks = " \t\r\n";
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        std::string_view item = list.substr(0, comma);
        // After the last item the rest becomes empty, which ends the loop; substr past npos is
        // avoided.
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        const std::size_t first = item.find_first_not_of(kBlanks);
        if (first == std::string_view::npos) continue;
        // Some non-blank is certain here, so the last one is found too. " a , ,b" gives "a" and
        // "b": in " a " first and last are both 1, hence length 1.
        item = item.substr(first, item.find_last_not_of(kBlanks) - first + 1);
        out.emplace_back(item);
    }
    return out;
}

MailDraft SupportMail::draft(const SupportMailFields& mail, const Settings& settings) {
    MailDraft draft;
    draft.to = addressList(settings.endpoint(kMailboxSetting));
    draft.cc = addressList(settings.endpoint(kCopySetting));
    draft.subject = mail.subj;
    draft.body = mail.MySpecs;
    return draft;
}

bool SupportMail::compose(Links& links, const SupportMailFields& mail, const Settings& settings) {
    return links.composeMail(draft(mail, settings));
}

}  // namespace qm
