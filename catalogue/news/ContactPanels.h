#pragma once
// The two placed contact pop-ups: the contact panel `mailpop1` (the level page's contact button
// and the bridge's contact forward: the support mail and the maker's four social pages) and the
// mail notice `mailpop` (the settings panel's contact button: a text that names the mailbox).
// Both are hidden until opened and hidden again by their close buttons.
namespace qm {

class OutboundLinks;
class RootHost;

class ContactPanels {
public:
    ContactPanels(RootHost& host, OutboundLinks& links);

    // ContactFun1 and ContactFun2: the click, then the contact panel.
    void ContactFun1();
    // onShare and ContactFun: the click, then the mail notice.
    void onShare();

private:
    RootHost& host_;
    OutboundLinks& links_;
};

}  // namespace qm
