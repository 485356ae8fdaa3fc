#pragma once
// The update notice on the title (`updatenotice`): each time its panel comes into being (the
// root coming to the title from another screen) it asks the app version feed again; when the
// feed names a later version and lets the notice show, the notice offers the store page.
//   UpdateNotice notice(host, links);
//   notice.panelPlaced();   // at each title set-up; acts only on a panel it hasn't seen
// The feed (up to the 1 MB a text answer may hold) is read on a worker thread and handed back
// through the loop, so reading it never holds up a frame.
#include <memory>
#include <optional>
#include <string>

#include "catalogue/news/AppVersionFeed.h"
#include "platform/loop/OffLoopWork.h"
#include "platform/net/Http.h"

namespace qm {

class DisplayObject;
class OutboundLinks;
class RootHost;

class UpdateNotice {
public:
    static constexpr const char* kPanel = "updatenotice";
    static constexpr const char* kFeedSetting = "appVersionFeed";

    UpdateNotice(RootHost& host, OutboundLinks& links);
    ~UpdateNotice();
    UpdateNotice(const UpdateNotice&) = delete;
    UpdateNotice& operator=(const UpdateNotice&) = delete;

    void panelPlaced();
    // Requests the feed, with the milliseconds since the start appended so no cache answers.
    void load_newgamefun();
    // Reads the feed's text off the loop thread; once read, the loop applies it (feedRead).
    void processXML(std::string text);
    void Func();
    void closeBtnFun();

    // The feed that arrived last in this run (released by the notice's buttons).
    const std::optional<AppVersionFeed>& feed() const { return feed_; }

private:
    std::shared_ptr<DisplayObject> panel() const;
    // The feed as read: not well-formed (nullopt) changes nothing.
    void feedRead(std::optional<AppVersionFeed> parsed);

    RootHost& host_;
    OutboundLinks& links_;
    std::weak_ptr<DisplayObject> seen_;
    HttpRequest request_;
    OffLoopWork reading_;
    std::optional<AppVersionFeed> feed_;
};

}  // namespace qm
