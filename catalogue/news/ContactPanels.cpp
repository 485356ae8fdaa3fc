/*
 * Shows two pop-ups that already stand on the root, looked up by name at each call. Each opening
 * sounds the click, sets the language, wires the buttons and only then makes the panel visible;
 * when the panel isn't on the root, the click is all that happens.
 */
#include "catalogue/news/ContactPanels.h"

#include "catalogue/MenuArt.h"
#include "catalogue/news/OutboundLinks.h"
#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "level_runtime/Art.h"

namespace qm {

namespace {

void closedBy(RootHost& host, const std::shared_ptr<DisplayObject>& panel) {
    // The panel's own button keeps this handler, so it holds the panel weakly: a strong pointer
    // would let the two keep each other alive.
    std::weak_ptr<DisplayObject> weak = panel;
    art::onPress(art::at(panel, "btnClose"), "btnClose", [&host, weak] {
        host.ClickSound();
        if (auto p = weak.lock()) p->setVisible(false);
    });
}
}  // namespace

ContactPanels::ContactPanels(RootHost& host, OutboundLinks& links) : host_(host), links_(links) {}

void ContactPanels::ContactFun1() {
    host_.ClickSound();
    auto panel = host_.instance("mailpop1");
    if (!panel) return;
    putOnLanguage(art::at(panel, "txt"), host_.fields().Language);
    closedBy(host_, panel);
    links_.wireRow(panel, "Wappvek", OutboundLinks::Target::Chat);
    panel->setVisible(true);
}

void ContactPanels::onShare() {
    host_.ClickSound();
    auto panel = host_.instance("mailpop");
    if (!panel) return;
    putOnLanguage(art::at(panel, "txt"), host_.fields().Language);
    closedBy(host_, panel);
    panel->setVisible(true);
}

}  // namespace qm
