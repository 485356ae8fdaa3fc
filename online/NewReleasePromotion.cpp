#include "online/NewReleasePromotion.h"

#include <cmath>
#include <random>

#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "level_runtime/Art.h"
#include "online/NewReleaseModule.h"
#include "platform/device/Settings.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/Http.h"
#include "platform/net/Links.h"
#include "platform/storage/PrivateStorage.h"
#include "platform/symbols/Module.h"
#include "platform/values/NumberText.h"

namespace qm {

namespace {

constexpr const char* kStoreButton = "navToPromotionFull";
constexpr const char* kCloseButton = "clsPromotion";

int uniformSlot() {
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_int_distribution<int>(1, NewReleaseFeed::kSlots)(random);
}

// A store page on the web; nothing else leaves the game from a downloaded panel.
bool storeLink(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    return url.size() > kScheme.size() && url.compare(0, kScheme.size(), kScheme) == 0;
}

}  // namespace

NewReleasePromotion::NewReleasePromotion(RootHost& host, SlotDraw draw)
    : host_(host),
      draw_(draw ? std::move(draw) : SlotDraw(uniformSlot)),
      self_(std::make_shared<NewReleasePromotion*>(this)) {}

NewReleasePromotion::~NewReleasePromotion() {
    *self_ = nullptr;
    // The module's symbols go with it; its root leaves the holder first.
    if (auto shown = content())
        if (auto parent = holder()) parent->removeChild(shown.get());
}

std::shared_ptr<DisplayObject> NewReleasePromotion::holder() const {
    return host_.instance("FullMc");
}

std::shared_ptr<DisplayObject> NewReleasePromotion::content() const {
    return PromoteLoaderFull_ ? PromoteLoaderFull_->root() : nullptr;
}

void NewReleasePromotion::storeSlot() {
    host_.fields().LastClickPromFull = PromNumFull_;
    host_.store(host_.fields().LastClickPromFull);
}

void NewReleasePromotion::CheckPromoNumFull() {
    RootFields& f = host_.fields();
    const int first = draw_();
    const int second = first == f.LastClickPromFull ? draw_() : first;
    const bool firstEver = f.PromNumFullSD < 1;
    PromNumFull_ = drawReleaseSlot(first, second, f.LastClickPromFull, firstEver);
    storeSlot();
    if (firstEver) {
        f.PromNumFullSD = 1;
        host_.store(f.PromNumFullSD);
    }
}

void NewReleasePromotion::PromoteGameFull() {
    CheckPromoNumFull();
    const std::string feed = host_.settings().endpoint("releasePromotionFeed");
    if (feed.empty()) return;
    // The running milliseconds keep every cache on the way from answering for the server.
    const std::string url = feed + "?" + numberToText(std::floor(host_.loop().now()));
    HttpTextHandlers handlers;
    handlers.onComplete = later(
        [](NewReleasePromotion& promotion, const std::string& answer) { promotion.PromoteXMLFull_Complete(answer); });
    handlers.onError = [](const HttpError&) {};
    host_.http().getText(url, std::move(handlers));
}

void NewReleasePromotion::PromoteXMLFull_Complete(const std::string& answer) {
    auto feed = NewReleaseFeed::parse(answer);
    if (!feed) return;
    PromoteXMLFull_ = std::move(feed);
    const RootFields& f = host_.fields();
    const ReleasePlan plan = planRelease(*PromoteXMLFull_, PromNumFull_, f._appId, f.CurChangeFull);
    if (plan.moved) {
        PromNumFull_ = plan.slot;
        storeSlot();
    }
    PromoURLFull_ = plan.link;
    ChangeIDFull_ = plan.changeId;
    if (plan.step == ReleasePlan::Step::Replace)
        ChangePromoFull();
    else if (plan.step == ReleasePlan::Step::Load)
        load_PromotionFull();
}

void NewReleasePromotion::ChangePromoFull() {
    PrivateStorage& storage = host_.storage();
    if (storage.exists(kCachedFile)) {
        if (!storage.remove(kCachedFile)) return;  // a failed deletion ends the chain
        host_.MainStorage();
    }
    load_PromotionFull();
}

void NewReleasePromotion::load_PromotionFull() {
    RootFields& f = host_.fields();
    // Saved before the module is obtained: after a failed download the file is missing, so
    // the next try downloads again.
    f.CurChangeFull = ChangeIDFull_;
    host_.store(f.CurChangeFull);
    host_.MainStorage();
    if (host_.storage().exists(kCachedFile)) {
        loadPromotionFull();
        return;
    }
    HttpBytesHandlers handlers;
    handlers.onComplete = later([](NewReleasePromotion& promotion, const std::vector<std::uint8_t>& bytes) {
        // Kept byte for byte as it came; it is checked at every load, this one included.
        if (!promotion.host_.storage().writeBytes(kCachedFile, bytes)) return;
        promotion.loadPromotionFull();
    });
    handlers.onError = [](const HttpError&) {};
    host_.http().getBytes(f.PromoFilePathFull, std::move(handlers));
}

void NewReleasePromotion::loadPromotionFull() {
    if (PromoteLoaderFull_) return;  // one module a run; it stays in FullMc
    PrivateStorage& storage = host_.storage();
    const auto bytes = storage.readBytes(kCachedFile, kNewReleaseModuleMaxBytes);
    if (!bytes) return;
    NewReleaseModuleLoad load = loadNewReleaseModule(*bytes, host_.settings().moduleSigningKey());
    if (!load.module) {
        // Damaged, tampered or signed by someone else: gone, so the next try fetches it anew.
        storage.remove(kCachedFile);
        return;
    }
    PromoteLoaderFull_ = std::move(load.module);
    Promo_READ_CompleteFull();
}

void NewReleasePromotion::Promo_READ_CompleteFull() {
    auto root = content();
    auto parent = holder();
    if (!root || !parent) return;
    isFullXmlComplete_ = true;
    root->setName(kPanelName);
    root->setWidth(kPanelWidth);
    root->setHeight(kPanelHeight);
    // Centred on the 1920 x 1080 stage, over the shade that keeps the game beneath untouched.
    root->setX((1920 - kPanelWidth) / 2);
    root->setY((1080 - kPanelHeight) / 2);
    parent->setVisible(false);
    // Placed first: the panel's children exist once it is in the display tree.
    parent->addChild(root);
    art::frame(art::at(root, "newRelease"), PromNumFull_);
    art::onClick(art::at(root, "newRelease.newReleaseButton"), kStoreButton, [this] { navToPromotionFull(); });
    art::onClick(art::at(root, "newRelease.cls"), kCloseButton, [this] { clsPromotion(); });
    languageTexts();
}

void NewReleasePromotion::languageTexts() {
    const std::string& language = host_.fields().Language;
    auto root = content();
    art::label(art::at(root, "newRelease.txt"), language);
    art::label(art::at(root, "newRelease.newReleaseButton.txt"), language);
}

void NewReleasePromotion::ShowFullPromotion() {
    auto parent = holder();
    if (!isFullXmlComplete_ || !parent || parent->numChildren() < 2) return;
    RootFields& f = host_.fields();
    languageTexts();
    if (!f.onetime) {
        f.onetime = true;
        parent->setVisible(true);
    } else {
        CheckPromoNumFull();
        PromoURLFull_ = PromoteXMLFull_ ? PromoteXMLFull_->link(PromNumFull_) : std::string();
        const bool ownTitle = !PromoteXMLFull_ || PromoteXMLFull_->storeId(PromNumFull_) == f._appId;
        if (!ownTitle) {
            art::frame(art::at(content(), "newRelease"), PromNumFull_);
            parent->setVisible(true);
        }
    }
    art::onClick(art::at(content(), "newRelease.cls"), kCloseButton, [this] { clsPromotion(); });
}

void NewReleasePromotion::navToPromotionFull() {
    // The panel stays open.
    if (storeLink(PromoURLFull_)) host_.links().openLink(PromoURLFull_);
}

void NewReleasePromotion::clsPromotion() {
    art::visible(holder(), false);
}

}  // namespace qm
