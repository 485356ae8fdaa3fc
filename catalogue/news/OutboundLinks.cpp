/*
 * Gathers the ways out of the game, so that one check decides which web addresses may be opened.
 * open, openGuarded and wireRow end in openQuiet, which hands the mail to the host and looks up
 * the other targets in the settings by the key from settingOf. Those addresses, and links passed
 * in by other classes, go through openSafe. promotionFun opens nothing itself: it leaves its
 * address in UrlGet for the confirmation.
 */
#include "catalogue/news/OutboundLinks.h"

#include "catalogue/MenuArt.h"
#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "core/subsystems/EconomyServices.h"
#include "level_runtime/Art.h"
#include "platform/device/Settings.h"
#include "platform/net/Links.h"
#include "platform/services/Services.h"
#include "platform/services/ShareSheet.h"

namespace qm {

OutboundLinks::OutboundLinks(RootHost& host) : host_(host) {}

const char* OutboundLinks::settingOf(Target target) {
    switch (target) {
        case Target::SupportMail:
            return "supportMailbox";
        case Target::SocialPage:
            return "socialPage";
        case Target::PhotoProfile:
            return "photoProfile";
        case Target::MessageProfile:
            return "messageProfile";
        case Target::Chat:
            return "chatLink";
        case Target::Channel:
            return "channelLink";
    }
    return "";
}

bool OutboundLinks::safe(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    return url.size() > kScheme.size() && url.substr(0, kScheme.size()) == kScheme;
}

bool OutboundLinks::openSafe(const std::string& url) {
    return safe(url) && host_.links().openLink(url);
}

void OutboundLinks::openQuiet(Target target) {
    // The mail is composed by the host and has no single address to open, so it leaves before the
    // https check, which would refuse it.
    if (target == Target::SupportMail) {
        host_.composeSupportMail();
        return;
    }
    openSafe(host_.settings().endpoint(settingOf(target)));
}

void OutboundLinks::open(Target target) {
    openQuiet(target);
    host_.ClickSound();
}

void OutboundLinks::openGuarded(Target target) {
    // Returns before open, so a blocked press makes no click either.
    if (host_.fields().nextstop) return;
    open(target);
}

void OutboundLinks::wireRow(const std::shared_ptr<DisplayObject>& row, const char* chatButton, Target chatTarget) {
    const std::pair<const char*, Target> buttons[] = {{"mailvek", Target::SupportMail},
                                                      {"fbvek", Target::SocialPage},
                                                      {"instavek", Target::PhotoProfile},
                                                      {"tweetvek", Target::MessageProfile},
                                                      {chatButton, chatTarget}};
    // Each handler takes its own copy of the target, because the table is gone once this method
    // returns.
    for (const auto& [name, target] : buttons)
        art::onPress(art::at(row, name), name, [this, to = target] { open(to); });
}

void OutboundLinks::Ratingfun1() {
    host_.economy().Ratingfun1();
}

void OutboundLinks::shareGameFun() {
    host_.ClickSound();
    ShareSheet* share = host_.services().share.get();
    // The click has sounded by now, so a device without sharing still answers the press.
    if (!share || !share->isSupported()) return;
    share->share({"Download now", host_.fields()._urlStr});
}

void OutboundLinks::promotionFun() {
    host_.ClickSound();
    const std::string page = host_.settings().endpoint("developerPage");
    // The confirmation's yes opens whatever waits in UrlGet: an address that may not leave
    // the game waits there as nothing.
    host_.fields().UrlGet = safe(page) ? page : std::string();
    host_.askFun();
}

}  // namespace qm
