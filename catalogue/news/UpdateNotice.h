#pragma once
// The update notice on the title (`updatenotice`): each time its panel comes into being (the
// root coming to the title from another screen) it asks the app version feed again; when the
// feed names a later version and lets the notice show, the notice offers the store page.
//   UpdateNotice notice(host, links);
//   notice.panelPlaced();   // at each title set-up; acts only on a panel it hasn't seen
#include <memory>
#include <optional>
#include <string>

#include "catalogue/news/AppVersionFeed.h"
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
    void processXML(const std::string& text);
    void Func();
    void closeBtnFun();

    // The feed that arrived last in this run (released by the notice's buttons).
    const std::optional<AppVersionFeed>& feed() const { return feed_; }

private:
    std::shared_ptr<DisplayObject> panel() const;

    RootHost& host_;
    OutboundLinks& links_;
    std::weak_ptr<DisplayObject> seen_;
    HttpRequest request_;
    std::optional<AppVersionFeed> feed_;
};

}  // namespace qm
