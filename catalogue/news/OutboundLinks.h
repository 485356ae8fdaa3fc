#pragma once
// The game's links out: the support mail and the maker's social pages, the share sheet, the
// maker's page on the store and this game's store page. Every button that leads out of the game
// (settings tabs, the news and contact rows, the level page, the congratulation panel, the
// interface library's social bar, the contact panel, the privacy pop-up) comes here.
//
// The addresses are settings (endpoints.socialPage, photoProfile, messageProfile, chatLink,
// channelLink, storePage, developerPage; the mailboxes of the support mail); a link read from
// the settings or a feed leaves the game only as https, so a tampered settings file or feed
// can't hand the opener another kind of address.
#include <memory>
#include <string>
#include <string_view>

namespace qm {

class DisplayObject;
class RootHost;

class OutboundLinks {
public:
    // The kinds of target; each is one setting.
    enum class Target { SupportMail, SocialPage, PhotoProfile, MessageProfile, Chat, Channel };

    explicit OutboundLinks(RootHost& host);

    // Opens the target, then the click. The level page's guarded buttons open nothing while the
    // page is on its way into a level (nextstop).
    void open(Target target);
    void openGuarded(Target target);
    // Opens the target without the click (the privacy pop-up's contact link rebuilds the mail
    // texts first).
    void openQuiet(Target target);

    // The contact row under `row`: mailvek, fbvek, instavek and tweetvek open the mail and the
    // three pages, the button `chatButton` the chat or the channel.
    void wireRow(const std::shared_ptr<DisplayObject>& row, const char* chatButton, Target chatTarget);

    // Only an https address leaves the game; false and nothing opened for anything else.
    bool openSafe(const std::string& url);
    static bool safe(std::string_view url);
    // The setting that names each social target.
    static const char* settingOf(Target target);

    // The economy's rating: the click, this game's store page and the rating event.
    void Ratingfun1();
    // The click; the share sheet with "Download now" and the store page, where sharing works.
    void shareGameFun();
    // The click; the maker's page on the store after the leave-the-game confirmation.
    void promotionFun();

private:
    RootHost& host_;
};

}  // namespace qm
