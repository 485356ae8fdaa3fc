#include "catalogue/news/ContactPanels.h"

#include "catalogue/MenuArt.h"
#include "catalogue/news/OutboundLinks.h"
#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "level_runtime/Art.h"

namespace qm {

namespace {
using Target = OutboundLinks::Target;

void closedBy(RootHost& host, const std::shared_ptr<DisplayObject>& panel) {
    std::weak_ptr<DisplayObject> weak = panel;
    onPress(art::at(panel, "btnClose"), "btnClose", [&host, weak] {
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
    const std::pair<const char*, Target> buttons[] = {{"mailvek", Target::SupportMail},
                                                      {"fbvek", Target::SocialPage},
                                                      {"instavek", Target::PhotoProfile},
                                                      {"tweetvek", Target::MessageProfile},
                                                      {"Wappvek", Target::Chat}};
    for (const auto& [name, target] : buttons)
        onPress(art::at(panel, name), name, [this, target] { links_.open(target); });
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
