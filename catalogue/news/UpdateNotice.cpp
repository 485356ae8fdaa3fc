/*
 * Fetches the version feed when a new notice panel appears and shows the notice if the answer
 * calls for it. Control runs from panelPlaced through load_newgamefun and processXML to feedRead;
 * only the parsing happens on the worker thread, while fields and panel are touched on the loop.
 * At most one request and one reading count at a time, as a new load cancels both.
 */
#include "catalogue/news/UpdateNotice.h"

#include "catalogue/MenuArt.h"
#include "catalogue/news/OutboundLinks.h"
#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "core/title/UpdateBadge.h"
#include "level_runtime/Art.h"
#include "platform/device/Settings.h"
#include "platform/loop/EventLoop.h"

namespace qm {

UpdateNotice::UpdateNotice(RootHost& host, OutboundLinks& links) : host_(host), links_(links) {}

UpdateNotice::~UpdateNotice() {
    // The callbacks of both hold this object's bare pointer, so neither may still arrive once it
    // is gone.
    request_.cancel();
    reading_.cancel();
}

std::shared_ptr<DisplayObject> UpdateNotice::panel() const {
    return host_.instance(kPanel);
}

void UpdateNotice::panelPlaced() {
    auto notice = panel();
    // Remembering the panel weakly tells a new one from one already handled: once the old panel is
    // destroyed, lock gives null, which can't equal the new one. Repeated calls for the same panel
    // therefore send no second request.
    if (!notice || notice == seen_.lock()) return;
    seen_ = notice;
    // Hidden before the request goes out; only feedRead shows it again.
    notice->setVisible(false);
    load_newgamefun();
    art::onPress(art::at(notice, "closeBtn"), "closeBtnFun", [this] { closeBtnFun(); });
    art::noInput(art::at(notice, "txt1"), true);
}

void UpdateNotice::load_newgamefun() {
    const std::string address = host_.settings().endpoint(kFeedSetting);
    if (address.empty()) return;
    const auto sinceStart = static_cast<long long>(host_.loop().now());
    HttpTextHandlers handlers;
    handlers.onComplete = [this](std::string text) { processXML(std::move(text)); };
    // A failed request changes nothing: the fields keep their saved or default values.
    handlers.onError = [](const HttpError&) {};
    // A newer answer replaces one still being read.
    request_.cancel();
    reading_.cancel();
    // At 5230 ms after the start the address ends in "?5230", so each request looks new to a
    // cache.
    request_ = host_.http().getText(address + "?" + std::to_string(sinceStart), std::move(handlers));
}

void UpdateNotice::processXML(std::string text) {
    // The worker gets its own text and a copy of architecture, as the root's fields belong to the
    // loop thread.
    reading_.start<std::optional<AppVersionFeed>>(
        host_.loop(),
        [text = std::move(text), architecture = host_.fields().architecture] {
            return AppVersionFeed::parse(text, architecture);
        },
        [this](std::optional<AppVersionFeed> parsed) { feedRead(std::move(parsed)); });
}

void UpdateNotice::feedRead(std::optional<AppVersionFeed> parsed) {
    RootFields& f = host_.fields();
    if (!parsed) return;
    feed_ = std::move(parsed);
    // Has to come before the updateOffered check below, which reads the version from these fields.
    feed_->applyTo(f);
    host_.store(f.upcoming1);
    host_.store(f.upcoming2);
    host_.store(f.cate2);
    host_.store(f.cate3);
    host_.store(f.swftotal);

    auto notice = panel();
    // The values above are applied and stored even when the notice stays hidden. To show it, the
    // panel must still be there, a later version must be on offer and the feed must allow it.
    if (!notice || !updateOffered(f) || !feed_->updatePanel) return;
    notice->setVisible(true);
    putOnLanguage(art::at(notice, "txt1"), f.Language);
    putOnLanguage(art::at(notice, "txt2"), f.Language);
    art::onPress(art::at(notice, "goStoreBtn"), "Func", [this] { Func(); });
    f.IsUpdateClicked = true;
    host_.store(f.IsUpdateClicked);
}

void UpdateNotice::Func() {
    host_.ClickSound();
    // Releases the feed only; the values already copied into the root's fields stay.
    feed_.reset();
    links_.openSafe(host_.fields()._urlStr);
}

void UpdateNotice::closeBtnFun() {
    host_.ClickSound();
    feed_.reset();
    art::visible(panel(), false);
}

}  // namespace qm
