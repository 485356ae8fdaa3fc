#pragma once
// Outbound links: store pages, social pages, videos, and the support mail. On this
// platform every request is recorded (the terminal view prints the list, tests read it);
// with the desktop option the link is also handed to the desktop's opener. The opener is
// started directly with an argument vector, never through a shell, and only http, https
// and mailto links are accepted at all.
#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct MailDraft {
    std::vector<std::string> to;
    std::vector<std::string> cc;
    std::string subject;
    std::string body;
};

class Links {
public:
    enum class Mode { Record, Desktop };
    struct Options {
        Mode mode = Mode::Record;
        // The program and its first arguments; the link is appended as the last argument.
        std::vector<std::string> opener{"xdg-open"};
    };

    struct Request {
        enum class Kind { Link, Mail };
        Kind kind;
        std::string url;  // for a mail, the composed mailto: URL
        bool operator==(const Request&) const = default;
    };

    Links();
    explicit Links(Options options);
    ~Links();
    Links(const Links&) = delete;
    Links& operator=(const Links&) = delete;

    // False, and nothing recorded or opened, for a link that is not http, https or
    // mailto, or that holds spaces or control characters.
    bool openLink(const std::string& url);
    bool composeMail(const MailDraft& mail);

    const std::vector<Request>& requests() const { return requests_; }

    // mailto:to1,to2?cc=...&subject=...&body=... with every part percent-encoded; line
    // breaks in the body become CRLF, as mail wants them.
    static std::string mailtoUrl(const MailDraft& mail);
    static bool acceptable(std::string_view url);

private:
    bool record(Request::Kind kind, std::string url);
    void launch(const std::string& url);
    void reapChildren();

    Options options_;
    std::vector<Request> requests_;
    std::vector<pid_t> children_;
};

}  // namespace qm
