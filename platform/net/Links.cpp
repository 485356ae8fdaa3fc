/*
 * Checks outbound links, keeps a list of the accepted ones and, in Desktop mode, starts the opener
 * as a child process. Plain links and composed mails both pass through record, so the same check
 * covers a mailto: URL built here. Child pids are kept after a start and polled without blocking
 * before the next launch and on destruction.
 */
#include "platform/net/Links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <algorithm>
#include <cctype>

#include "platform/net/UrlEncoding.h"

extern char** environ;

namespace qm {
namespace {

// Characters an address keeps as they are in a mailto: URL: '@' and a few that mail
// addresses use and the URL may carry unescaped ('+' stays a plus, not a space).
constexpr std::string_view kAddressKeep = "@!$'*+";

// Each address is encoded before the commas go in, so a comma inside an address becomes %2C and
// cannot be taken for a separator.
std::string joinAddresses(const std::vector<std::string>& addresses) {
    std::string out;
    for (const auto& address : addresses) {
        if (!out.empty()) out += ',';
        out += percentEncode(address, kAddressKeep);
    }
    return out;
}

std::string crlf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            // Skips the LF of a CR LF pair so that it counts as one break: "a\r\nb" comes out
            // unchanged, while "a\n\rb" gets two breaks.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string lowerScheme(std::string_view url) {
    const auto colon = url.find(':');
    // An empty scheme matches none of the accepted ones, so text without a colon is refused.
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

}  // namespace

Links::Links() : Links(Options{}) {}

Links::Links(Options options) : options_(std::move(options)) {}

Links::~Links() {
    reapChildren();
}

bool Links::acceptable(std::string_view url) {
    for (char ch : url) {
        // Compared as unsigned, bytes from 0x80 up pass. As a signed char they would be negative
        // and fall under the 0x20 test.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F) return false;
    }
    const std::string scheme = lowerScheme(url);
    // "mailto:" is 7 characters, so something must follow it. A draft with every field empty
    // yields just that prefix and is refused.
    if (scheme == "mailto") return url.size() > 7;
    if (scheme == "http" || scheme == "https") {
        const std::string_view rest = url.substr(scheme.size() + 1);
        return rest.size() > 2 && rest.substr(0, 2) == "//";
    }
    return false;
}

std::string Links::mailtoUrl(const MailDraft& mail) {
    std::string url = "mailto:" + joinAddresses(mail.to);
    // The first field present takes '?', later ones '&', whichever fields were left out.
    char separator = '?';
    auto add = [&](std::string_view name, const std::string& value) {
        url += separator;
        url += name;
        url += '=';
        url += value;
        separator = '&';
    };
    if (!mail.cc.empty()) add("cc", joinAddresses(mail.cc));
    if (!mail.subject.empty()) add("subject", percentEncode(mail.subject));
    if (!mail.body.empty()) add("body", percentEncode(crlf(mail.body)));
    return url;
}

bool Links::openLink(const std::string& url) {
    return record(Request::Kind::Link, url);
}

bool Links::composeMail(const MailDraft& mail) {
    return record(Request::Kind::Mail, mailtoUrl(mail));
}

bool Links::record(Request::Kind kind, std::string url) {
    if (!acceptable(url)) return false;
    // Recorded before the launch, so an opener that fails to start still leaves the request in the
    // list and the call returns true.
    requests_.push_back({kind, url});
    if (options_.mode == Mode::Desktop) launch(url);
    return true;
}

void Links::launch(const std::string& url) {
    reapChildren();
    if (options_.opener.empty()) return;
    std::vector<std::string> args = options_.opener;
    args.push_back(url);
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must not change until the spawn call
    // returns. The null added last marks the end of the vector.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // A failed start is dropped like any other failure of an outside service.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0) {
        children_.push_back(pid);
    }
}

void Links::reapChildren() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        // With WNOHANG, 0 means the child is still running and its pid stays. A pid (now
        // collected) or -1 (nothing to wait for) removes it.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace qm
