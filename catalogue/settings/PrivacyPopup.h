#pragma once
// The privacy pop-up of the settings panel: two pages side by side on a strip that slides one
// page width, next on page 1 and previous on page 2, each hidden while the strip moves so a
// double tap moves one page; the second page's contact link opens the support mail. Made once
// a run on top of the root, over the settings, which wait under it until it is closed; every
// opening starts on page 1.
#include <memory>

#include "platform/loop/EventLoop.h"

namespace qm {

class DisplayObject;
class OutboundLinks;
class RootHost;
class Tweener;

class PrivacyPopup {
public:
    static constexpr double kPageMs = 500;
    static constexpr double kPageWidth = 1210;
    static constexpr double kFirstPageX = -150;

    PrivacyPopup(RootHost& host, OutboundLinks& links);
    ~PrivacyPopup();
    PrivacyPopup(const PrivacyPopup&) = delete;
    PrivacyPopup& operator=(const PrivacyPopup&) = delete;

    // ShowPrivacyPop: the click, then the pop-up on page 1.
    void ShowPrivacyPop();
    void NextPage();
    void PrevPage();
    void ClsPopup();
    void PrivacyCtFun();

    const std::shared_ptr<DisplayObject>& popup() const { return privacy_; }

private:
    void showPages(bool first, bool second);
    // The strip to page 1 or 2, the button that leads back shown once it is there.
    void slide(int toPage);
    Tweener* tweener();

    RootHost& host_;
    OutboundLinks& links_;
    // Kept apart from the host: the panel goes when the menus go, after the root has started to.
    EventLoop& loop_;
    OwnerId owner_;
    std::shared_ptr<DisplayObject> privacy_;
    std::unique_ptr<Tweener> tweener_;
};

}  // namespace qm
