#pragma once
// The store page: four tabs (hints, skips, videos, keys) with the balances and a watch-video
// button each; a rewarded advert watched from a tab opens the advert-reward pop-up, whose
// claim grants one unit of the currency of the tab showing. It is reached from the menus,
// the running level and every spend panel that found too little currency; its close button
// hands over to the resume of the waiting spend.
//
// Frames of the page: 1 none (hidden or closed), 2 hints, 3 skips, 4 videos, 5 keys.
#include <memory>
#include <string>

namespace qm {

class DisplayObject;
class Economy;

class StorePage {
public:
    explicit StorePage(Economy& economy) : e_(economy) {}

    void calEarnPage();
    void earnCoins(int state);
    void showCoinsPanel(bool show);
    // Holder and page both visible.
    bool shown() const;
    const std::shared_ptr<DisplayObject>& page() const { return page_; }

    // Tab switches: by the tab buttons and, for code, right after earnCoins.
    void visiblecoinpane();
    void visibleskippanel();
    void visibleenergypane();
    void visiblekeypanel();
    void visibleskippanell() { visibleskippanel(); }
    void visibleenergypanel() { visibleenergypane(); }
    void visiblekeypanell();

    void LanSet();
    void valueupdatefunn();
    void coinPanel();
    void adsFun();
    // A rewarded advert paid out with no spend panel to take it.
    void WatchVideoSuccess();

    // The advert-reward pop-up: open, claim, finish.
    void adrewardpopuppanel();
    void adrewardpopupanim();
    void adrewardpopupcoin();

private:
    void declareFun();
    void frameScript(int frame);
    void switchTo(int gemsvalue);
    void tabButtons(int frame);
    void earnCoinsActivity(const DisplayObject* pressed);
    std::shared_ptr<DisplayObject> tabClip(int frame) const;
    std::shared_ptr<DisplayObject> watchButton(int frame) const;

    Economy& e_;
    std::shared_ptr<DisplayObject> holder_;
    std::shared_ptr<DisplayObject> page_;
    bool flying_ = false;
};

}  // namespace qm
