#include "catalogue/settings/PrivacyPopup.h"

#include "catalogue/MenuArt.h"
#include "catalogue/news/OutboundLinks.h"
#include "core/RootHost.h"
#include "core/RootPopups.h"
#include "core/state/RootFields.h"
#include "level_runtime/Art.h"
#include "platform/tween/Tweener.h"

namespace qm {

PrivacyPopup::PrivacyPopup(RootHost& host, OutboundLinks& links)
    : host_(host), links_(links), loop_(host.loop()), owner_(loop_.newOwner()) {}

PrivacyPopup::~PrivacyPopup() {
    if (tweener_) tweener_->cancelOwner(owner_);
    loop_.cancelOwner(owner_);
}

Tweener* PrivacyPopup::tweener() {
    if (!tweener_) {
        Stage* stage = privacy_ ? privacy_->stage() : nullptr;
        if (!stage) return nullptr;
        tweener_ = std::make_unique<Tweener>(*stage);
    }
    return tweener_.get();
}

void PrivacyPopup::ShowPrivacyPop() {
    host_.ClickSound();
    if (!privacy_) privacy_ = rootPopup(host_, "privacy", "privacyMc");
    if (!privacy_) return;
    const std::string& language = host_.fields().Language;
    art::visible(art::at(privacy_, "cls"), true);
    auto strip = art::at(privacy_, "mc");
    putOnLanguage(strip, language);
    putOnLanguage(art::at(privacy_, "txt1"), language);
    if (strip) {
        if (Tweener* t = tweener()) t->cancelObject(strip.get());
        strip->setX(kFirstPageX);
    }
    showPages(true, false);
    art::visible(art::at(privacy_, "nxt"), true);
    // The language frames of the whole pop-up, its buttons included.
    putOnLanguage(privacy_, language);
    privacy_->setVisible(true);
    art::visible(art::at(privacy_, "prev"), false);
    art::onPress(art::at(privacy_, "nxt"), "NextPage", [this] { NextPage(); });
    art::onPress(art::at(privacy_, "prev"), "PrevPage", [this] { PrevPage(); });
    art::onPress(art::at(privacy_, "cls"), "ClsPopup", [this] { ClsPopup(); });
    art::onPress(art::at(strip, "ct"), "PrivacyCtFun", [this] { PrivacyCtFun(); });
}

// The strip holds both pages side by side, wider than the panel: what stands a page width or
// more along it is page 2's (its contact link with it), the rest page 1's. Only the page in
// view is shown, so the other's words and link are neither read nor pressed beside the panel.
void PrivacyPopup::showPages(bool first, bool second) {
    auto strip = art::at(privacy_, "mc");
    if (!strip) return;
    for (const auto& part : strip->children()) part->setVisible(part->x() >= kPageWidth ? second : first);
}

void PrivacyPopup::slide(int toPage) {
    auto strip = art::at(privacy_, "mc");
    Tweener* t = tweener();
    if (!strip || !t) return;
    // Both pages show while the strip moves from one to the other.
    showPages(true, true);
    TweenOptions options;
    options.owner = owner_;
    options.onComplete = [this, toPage] {
        showPages(toPage == 1, toPage == 2);
        art::visible(art::at(privacy_, toPage == 2 ? "prev" : "nxt"), true);
    };
    t->to(strip, kPageMs, TweenTo{.x = strip->x() + (toPage == 2 ? -kPageWidth : kPageWidth)}, options);
}

void PrivacyPopup::NextPage() {
    art::visible(art::at(privacy_, "nxt"), false);
    slide(2);
}

void PrivacyPopup::PrevPage() {
    art::visible(art::at(privacy_, "prev"), false);
    slide(1);
}

void PrivacyPopup::ClsPopup() {
    if (!privacy_) return;
    privacy_->setVisible(false);
    for (const auto& [name, key] : {std::pair{"cls", "ClsPopup"}, {"nxt", "NextPage"}, {"prev", "PrevPage"}})
        if (auto o = art::at(privacy_, name)) o->removeEventListener(EventType::PointerDown, key);
    host_.ClickSound();
}

void PrivacyPopup::PrivacyCtFun() {
    host_.ContactDetails();
    links_.openQuiet(OutboundLinks::Target::SupportMail);
}

}  // namespace qm
