// The link confirmation: before the game hands the more-games link to the browser, askpanel
// asks the player to confirm leaving the game. Only a yes opens the link.
#include "core/GameRoot.h"
#include "platform/net/Links.h"

namespace qm {

void GameRoot::askFun() {
    auto panel = find("askpanel");
    if (!panel) return;
    panel->setVisible(true);
    frameOf("askpanel.txt1", 1);
    languageFrame("askpanel.txt1.txt1");
    languageFrame("askpanel.yes1.txt");
    languageFrame("askpanel.EbtnClose.txt");
    onPress("askpanel.yes", "onclickyes", [this] { onclickyes(); });
    onPress("askpanel.no", "onclickno", [this] { onclickno(); });
}

void GameRoot::onclickyes() {
    hide("askpanel");
    // A refused or failed link (no browser) is dropped; the panel is gone and the request
    // used up either way.
    if (!UrlGet.empty()) context_.links.openLink(UrlGet);
    UrlGet.clear();
    ClickSound();
}

void GameRoot::onclickno() {
    ClickSound();
    hide("askpanel");
    // The request stays in UrlGet until the next caller replaces it.
}

}  // namespace qm
