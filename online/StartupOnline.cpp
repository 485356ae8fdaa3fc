#include "online/StartupOnline.h"

#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "platform/device/Settings.h"
#include "platform/display/DisplayObject.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/Http.h"
#include "platform/net/UrlEncoding.h"
#include "platform/services/Services.h"

namespace qm {

namespace {

// Handler keys: listening again under the same key changes nothing.
constexpr const char* kReferrerAnswered = "installReferrerEventHandler";
constexpr const char* kReferrerUnavailable = "installReferrerErrorHandler";

std::u16string fromUtf8(const std::string& text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (c < 0x80) cp = c;
        else if ((c >> 5) == 0x6) len = 2, cp = c & 0x1F;
        else if ((c >> 4) == 0xE) len = 3, cp = c & 0x0F;
        else if ((c >> 3) == 0x1E) len = 4, cp = c & 0x07;
        if (len > 1) {
            if (i + len > text.size()) {
                len = text.size() - i;
                cp = 0xFFFD;
            } else {
                for (std::size_t k = 1; k < len; ++k) {
                    unsigned char cc = static_cast<unsigned char>(text[i + k]);
                    if ((cc >> 6) != 0x2) {
                        cp = 0xFFFD;
                        len = k;
                        break;
                    }
                    cp = (cp << 6) | (cc & 0x3F);
                }
            }
        }
        if (cp > 0xFFFF) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

// Each code unit as its own code point, so a unit the scramble turned into half of a
// surrogate pair still survives the trip.
std::string toUtf8(const std::u16string& text) {
    std::string out;
    for (char16_t u : text) {
        auto cp = static_cast<std::uint32_t>(u);
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace

StartupOnline::StartupOnline(RootHost& host)
    : host_(host),
      tracking_(host),
      interstitials_(host),
      signIn_(host, [this] { cloud_.CheckNetBeforeAutoSave(); }),
      cloud_(host, signIn_),
      promotions_(host),
      newGame_(host) {}

StartupOnline::~StartupOnline() {
    Services& s = host_.services();
    if (s.installReferrer) {
        s.installReferrer->completed.remove(kReferrerAnswered);
        s.installReferrer->unavailable.remove(kReferrerUnavailable);
    }
}

// ---- referrals

void StartupOnline::gettingRefferalurl() {
    InstallReferrer* referrer = host_.services().installReferrer.get();
    if (!referrer) return;
    referrer->completed.listen(kReferrerAnswered, [this](const std::optional<std::string>&) {
        // One answer per installation is enough; an install that came without a referrer
        // answers too. Crediting the inviting player belongs to the referral rewards.
        RootFields& f = host_.fields();
        f.callOnlyOnce = true;
        host_.storeKey("callOnlyOnce");
        host_.MainStorage();
    });
    referrer->unavailable.listen(kReferrerUnavailable, [](const std::string&) {});
    referrer->request();
}

void StartupOnline::checkSharedReward(const std::optional<std::string>& id) {
    RootFields& f = host_.fields();
    if (!id || !f.isShareRefferal) return;
    RealtimeDatabase* database = host_.services().database.get();
    if (!database) return;
    std::optional<DatabasePath> referrals = DatabasePath::parse("referrals");
    std::optional<DatabasePath> own = referrals ? referrals->child(*id) : std::nullopt;
    std::optional<DatabasePath> coin = own ? own->child("Coin") : std::nullopt;
    if (!coin) return;  // an id that can't be a database key has nothing waiting
    database->readOnce(*coin, [this](const DatabaseRead& read) {
        if (!read.ok || !read.value || !read.value->is_number()) return;
        const double owed = read.value->get<double>();
        if (!(owed > 0)) return;
        host_.fields().Tempvalue = static_cast<std::int32_t>(owed);
        if (auto popup = host_.instance("refferalRewrdPopUp")) popup->setVisible(true);
    });
}

std::u16string StartupOnline::xorString(const std::u16string& text, int key) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t u : text) out.push_back(static_cast<char16_t>(u ^ static_cast<char16_t>(key)));
    return out;
}

std::string StartupOnline::referralLink(const std::string& storePage, const std::string& ownId, int key) {
    return withQueryParameter(storePage, "referrer", toUtf8(xorString(fromUtf8(ownId), key)));
}

void StartupOnline::ShareFunForRefferal() {
    RootFields& f = host_.fields();
    host_.analytics().loginvitefrends();
    f.isShareRefferal = true;
    host_.storeKey("isShareRefferal");
    host_.MainStorage();
    ShareSheet* share = host_.services().share.get();
    if (!share || !share->isSupported()) return;
    share->share({"Reffer and Get Reward", referralLink(f._GameUrl, f.encrptString, f.key)});
}

void StartupOnline::invitepopupfalse() {
    if (auto popup = host_.instance("Invitepopup")) popup->setVisible(false);
    host_.ClickSound();
}

// ---- tracking, country, network

void StartupOnline::uniqplayerDatabaseRequest() { tracking_.uniqplayerDatabaseRequest(); }
void StartupOnline::uniqplayerDatabaseRequest1() { tracking_.uniqplayerDatabaseRequest1(); }
void StartupOnline::DatabaseRequest(int level, int progress) { tracking_.DatabaseRequest(level, progress); }
void StartupOnline::DatabaseRequest1(int level, const std::string& action) { tracking_.DatabaseRequest1(level, action); }
void StartupOnline::findCountry() { tracking_.findCountry(); }

void StartupOnline::onConnection(bool available) {
    RootFields& f = host_.fields();
    if (!available) {
        f.isNetworkFailed = true;
        return;
    }
    if (!f.isNetworkFailed) return;
    f.isNetworkFailed = false;
    interstitials_.networkReturned();
}

// ---- adverts and rating

void StartupOnline::InitAdIronSource() { interstitials_.InitAdIronSource(); }
void StartupOnline::TaskcompletedFun2() { interstitials_.TaskcompletedFun2(); }
void StartupOnline::TaskcompletedFun() { interstitials_.TaskcompletedFun(); }

void StartupOnline::Application_Rater_init() {
    ReviewPrompt* review = host_.services().review.get();
    if (review) review->setApplicationId(host_.fields()._appId);
}

}  // namespace qm
