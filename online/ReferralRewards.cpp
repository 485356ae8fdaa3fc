/*
 * Runs both sides of a referral over one counter per player in the database. On the installing
 * side gettingRefferalurl passes the store's text to vaidateUrl, which adds the bonus to the
 * counter of the id it finds. On the inviting side checkSharedReward reads the own counter and
 * opens the pop-up, and a claim goes through the coin animation, refferalRewardcompeted and
 * markClaimed before addcoins grants anything. Tempvalue carries the shown amount from the pop-up
 * to the claim. Database answers, the animation and the closing timer come back through later(),
 * which drops them once this object is gone.
 */
#include "online/ReferralRewards.h"

#include <cmath>
#include <limits>

#include "core/RootHost.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/RootFields.h"
#include "core/subsystems/EconomyServices.h"
#include "level_runtime/Art.h"
#include "platform/device/DeviceId.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/UrlEncoding.h"
#include "platform/services/Services.h"

namespace qm {

namespace {

// Handler keys: listening again under the same key changes nothing.
constexpr const char* kReferrerAnswered = "installReferrerEventHandler";
constexpr const char* kReferrerUnavailable = "installReferrerErrorHandler";
constexpr const char* kShareCompleted = "share_shareCompleteHandler";
// Pop-up presses are registered under these keys, and the claim is taken away again by its key, so
// both ends must use the same constant.
constexpr const char* kClaim = "refferalRewardClaimFun";
constexpr const char* kClose = "refferalRewardClaimClosefun";

// Decodes UTF-8 to UTF-16 without ever failing: malformed bytes become U+FFFD. For example C3 A9
// starts with cp 0x03 and length 2, and the second byte makes it (0x03 << 6) | 0x29 = 0xE9.
std::u16string fromUtf8(const std::string& text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The default stands for a byte that can't start a character, such as a stray continuation
        // byte: one U+FFFD, one byte consumed.
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (c < 0x80)
            cp = c;
        else if ((c >> 5) == 0x6)
            len = 2, cp = c & 0x1F;
        else if ((c >> 4) == 0xE)
            len = 3, cp = c & 0x0F;
        else if ((c >> 3) == 0x1E)
            len = 4, cp = c & 0x07;
        if (len > 1) {
            // A sequence cut off by the end of the text becomes a single U+FFFD, and taking all
            // remaining bytes ends the loop without reading past the end.
            if (i + len > text.size()) {
                len = text.size() - i;
                cp = 0xFFFD;
            } else {
                for (std::size_t k = 1; k < len; ++k) {
                    unsigned char cc = static_cast<unsigned char>(text[i + k]);
                    if ((cc >> 6) != 0x2) {
                        cp = 0xFFFD;
                        // Only the bytes before the wrong one are consumed, so that one is read
                        // again as a start: E2 41 gives U+FFFD and then "A".
                        len = k;
                        break;
                    }
                    cp = (cp << 6) | (cc & 0x3F);
                }
            }
        }
        // Beyond 16 bits a character needs a surrogate pair. U+1F600 less 0x10000 is 0xF600; its
        // upper bits give 0xD83D and its lower ten 0xDE00.
        if (cp > 0xFFFF) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            // A lone surrogate in three bytes, as toUtf8 writes it, passes unchanged: ED A0 80
            // gives 0xD800. Replacing it with U+FFFD would lose that unit of a scrambled id.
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
            // Three bytes reach up to 0xFFFF, the largest code unit, so no four-byte form is
            // needed.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// The counter as a whole number of hints: fractions cut, anything out of range nothing.
std::optional<std::int32_t> counterOf(const nlohmann::json& value) {
    // This test also holds for unsigned JSON numbers. One too large for int64 turns negative in
    // the conversion, and the range check refuses it.
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n < 0 || n > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
        return static_cast<std::int32_t>(n);
    }
    if (value.is_number_float()) {
        // 6.9 becomes 6, while -0.5 floors to -1 and is refused. The range is tested before the
        // cast, which would be undefined for a value that doesn't fit.
        const double d = std::floor(value.get<double>());
        if (!std::isfinite(d) || d < 0 || d > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
        return static_cast<std::int32_t>(d);
    }
    // Text, null, booleans, arrays and objects hold no counter, even a text such as "6".
    return std::nullopt;
}

}  // namespace

ReferralRewards::ReferralRewards(RootHost& host) : host_(host), self_(std::make_shared<ReferralRewards*>(this)) {}

// Clearing the pointer matters while a later() callback is still running, since its locked copy
// keeps self_'s target alive: another callback could still lock it, but finds nullptr.
ReferralRewards::~ReferralRewards() {
    *self_ = nullptr;
    Services& s = host_.services();
    // These handlers capture this directly instead of going through later(), so they must be
    // removed before the object goes. The flags tell whether they were registered.
    if (referrerListening_ && s.installReferrer) {
        s.installReferrer->completed.remove(kReferrerAnswered);
        s.installReferrer->unavailable.remove(kReferrerUnavailable);
    }
    if (shareListening_ && s.share) s.share->completed.remove(kShareCompleted);
}

RealtimeDatabase* ReferralRewards::database() const {
    return host_.services().database.get();
}

std::shared_ptr<DisplayObject> ReferralRewards::popup() const {
    return host_.instance("refferalRewrdPopUp");
}

// Gives nothing as soon as one step of the path is refused, and the callers test for that before
// they use the database.
std::optional<DatabasePath> ReferralRewards::coinPath(const std::string& id) const {
    const auto referrals = DatabasePath::parse("referrals");
    const auto node = referrals ? referrals->child(id) : std::nullopt;
    return node ? node->child("Coin") : std::nullopt;
}

// ---- the id and the link

std::u16string ReferralRewards::xorString(const std::u16string& text, int key) {
    std::u16string out;
    out.reserve(text.size());
    // Only the low 16 bits of the key take part. With key 5, "a" (0x61) becomes "d" (0x64), and a
    // second pass brings "a" back.
    for (char16_t u : text) out.push_back(static_cast<char16_t>(u ^ static_cast<char16_t>(key)));
    return out;
}

std::string ReferralRewards::referralLink(const std::string& storePage, const std::string& ownId, int key) {
    return withQueryParameter(storePage, "referrer", toUtf8(xorString(fromUtf8(ownId), key)));
}

// XOR undoes itself, so this repeats the steps of referralLink without the URL encoding.
std::string ReferralRewards::unscramble(const std::string& referrer, int key) {
    return toUtf8(xorString(fromUtf8(referrer), key));
}

bool ReferralRewards::corectRefferal(std::string_view id, std::string_view prefix) {
    // The order of the tests matters: an id shorter than the prefix fails the comparison, so the
    // second substr never starts beyond the end, which would throw.
    return !prefix.empty() && id.substr(0, prefix.size()) == prefix && isDeviceId(id.substr(prefix.size()));
}

std::string ReferralRewards::rewardLine(std::int32_t counter, std::int32_t bonus) {
    // Without a positive bonus the plain counter is shown, which also keeps the division below
    // from dividing by 0.
    if (bonus <= 0) return std::to_string(counter);
    // Whole installs only: a counter of 7 with a bonus of 2 reads "3X2=6".
    const std::int64_t installs = counter / bonus;
    return std::to_string(installs) + "X" + std::to_string(bonus) + "=" + std::to_string(installs * bonus);
}

// ---- the installing player

void ReferralRewards::gettingRefferalurl() {
    InstallReferrer* referrer = host_.services().installReferrer.get();
    if (!referrer) return;
    referrer->completed.listen(kReferrerAnswered, [this](const std::optional<std::string>& text) {
        vaidateUrl(text);
        // Read once per installation; an install that came without a referrer answers too. A
        // request that never answers leaves the flag, and the next start asks again.
        RootFields& f = host_.fields();
        f.callOnlyOnce = true;
        host_.store(f.callOnlyOnce);
        host_.MainStorage();
    });
    // Does nothing on purpose: callOnlyOnce stays as it was, so the referrer can be asked for
    // again.
    referrer->unavailable.listen(kReferrerUnavailable, [](const std::string&) {});
    referrerListening_ = true;
    // Asked only after both listeners are in place, so even an immediate answer is heard.
    referrer->request();
}

void ReferralRewards::vaidateUrl(const std::optional<std::string>& referrer) {
    RootFields& f = host_.fields();
    if (!referrer) return;
    // The key must be the one the link was made with. Under a different key the prefix no longer
    // matches, so changing it makes links already shared name nobody.
    std::string id = unscramble(*referrer, f.key);
    // An ordinary store install, or a link someone made up, names nobody.
    if (!corectRefferal(id, f.constanString)) return;
    f.RefferalId = std::move(id);
    // An install through one's own link earns nothing.
    if (f.RefferalId == f.encrptString) return;
    readRewardFromDatabase(f.RefferalId);
}

// Adds the bonus to the counter of the given player and reads nothing back. A bonus of 0 or less
// is refused, as a negative one would take hints away.
void ReferralRewards::readRewardFromDatabase(const std::string& id) {
    const RootFields& f = host_.fields();
    RealtimeDatabase* db = database();
    const auto coin = coinPath(id);
    if (!db || !coin || f.refferalBonus <= 0) return;
    // One step on the server: a friend installing at the same moment counts too.
    if (db->increment(*coin, f.refferalBonus)) disconnectSetValue();
}

// Marks this player's own id, not the credited one, as connected.
void ReferralRewards::disconnectSetValue() {
    RealtimeDatabase* db = database();
    const auto status = DatabasePath::parse("status");
    const auto own = status ? status->child(host_.fields().encrptString) : std::nullopt;
    if (!db || !own) return;
    db->set(*own, nlohmann::json("connected"));
    // Registered ahead of time, because the app can't write once its connection has ended.
    db->setOnDisconnect(*own, "disconnected");
}

// ---- the inviting player

void ReferralRewards::checkSharedReward(const std::optional<std::string>& id) {
    if (!id || !host_.fields().isShareRefferal) return;
    RealtimeDatabase* db = database();
    const auto coin = coinPath(*id);
    if (!db || !coin) return;  // an id that can't be a database key has nothing waiting
    // The answer may arrive after this object is gone, hence later(). A failed read, a missing
    // counter, or one that is 0 or unusable shows no pop-up.
    db->readOnce(*coin, later([](ReferralRewards& rewards, const DatabaseRead& read) {
        if (!read.ok || !read.value) return;
        const auto owed = counterOf(*read.value);
        if (owed && *owed > 0) rewards.callrefferalRewrdPopUp(*owed);
    }));
}

void ReferralRewards::callrefferalRewrdPopUp(std::int32_t value) {
    RootFields& f = host_.fields();
    auto shown = popup();
    if (!shown) return;
    // The claim works with this stored amount and doesn't read the counter again.
    f.Tempvalue = value;
    shown->setVisible(true);
    art::counterText(art::at(shown, "txtCoins"), art::number(f.NewTotalHintCount));
    art::label(art::at(shown, "coin_btn"), f.Language);
    auto claim = art::at(shown, "claimBtn");
    art::label(art::at(claim, "txt1"), f.Language);
    // Can show less than Tempvalue: 5 owed with a bonus of 2 reads "2X2=4", and the claim still
    // takes 5.
    art::text(art::at(shown, "cointxt"), rewardLine(value, f.refferalBonus));
    auto coin = art::at(shown, "coin1");
    art::frame(coin, 1);
    art::noInput(coin, true);
    // Registered at every showing, since a claim removes its own handler.
    art::onPress(claim, kClaim, [this] { refferalRewardClaimFun(); });
    art::onPress(art::at(shown, "closeBtn"), kClose, [this] { refferalRewardClaimClosefun(); });
}

void ReferralRewards::refferalRewardClaimFun() {
    auto shown = popup();
    if (!shown) return;
    host_.ClickSound();
    // One claim per showing.
    if (auto claim = art::at(shown, "claimBtn")) claim->removeEventListener(EventType::PointerDown, kClaim);
    // The coins fly from frame 2, with their sound there; the last frame finishes the claim
    // (without the animation in the art, at once).
    auto coin = art::at(shown, "coin1");
    // The sound is hooked to frame 2 only when the clip has one.
    if (Clip* fly = art::clip(coin); fly && fly->totalFrames() >= 2)
        fly->addFrameScript(2, later([](ReferralRewards& rewards) { rewards.host_.Playsound("coincollect"); }));
    // The coin is held weakly: a strong copy kept by the coin's own playback would hold the coin
    // alive through itself.
    art::playToEnd(coin, later([weakCoin = std::weak_ptr<DisplayObject>(coin)](ReferralRewards& rewards) {
                       art::frame(weakCoin.lock(), 1);
                       rewards.refferalRewardcompeted();
                   }));
    host_.economy().updateCoins();
}

void ReferralRewards::refferalRewardcompeted() {
    RootFields& f = host_.fields();
    // Taken and cleared in one go, so a second run finds 0 and returns before it reaches the
    // database.
    const std::int32_t amount = f.Tempvalue;
    f.Tempvalue = 0;
    if (auto claim = art::at(popup(), "claimBtn")) claim->removeEventListener(EventType::PointerDown, kClaim);
    if (amount <= 0) return;
    markClaimed(amount);
    disconnectSetValue();
}

void ReferralRewards::markClaimed(std::int32_t amount) {
    RealtimeDatabase* db = database();
    // The player's own counter, where a friend's install has added to it. If 6 is shown and
    // another 2 arrive before the claim, 8 - 6 leaves 2 for a later start and 6 are granted.
    const auto coin = coinPath(host_.fields().encrptString);
    // One callback serves both ends: increment gets it for the database's answer, and it is called
    // directly with false when there is no database, no path, or increment returns false.
    const auto granted = later([amount](ReferralRewards& rewards, bool applied) {
        if (applied) {
            rewards.addcoins(amount);
        } else {
            // The database didn't take the claim: nothing is granted, and the counter waits
            // for the next start.
            art::visible(rewards.popup(), false);
        }
    });
    // The hints come only once the server has taken them off the counter.
    if (!db || !coin || !db->increment(*coin, -static_cast<std::int64_t>(amount), granted)) granted(false);
}

void ReferralRewards::addcoins(std::int32_t n) {
    host_.analytics().logreferalrewardclaim();
    // The whole counter, also when it is odd and the pop-up's line shows less.
    EconomyServices& economy = host_.economy();
    economy.addToBalance(Currency::Hints, n);
    art::counterText(art::at(popup(), "txtCoins"), art::number(host_.fields().NewTotalHintCount));
    // The pop-up stays up for kPopupHoldMs with the new total, and the coin display is updated
    // after it has closed.
    host_.loop().setTimeout(kPopupHoldMs, later([](ReferralRewards& rewards) {
                                art::visible(rewards.popup(), false);
                                rewards.host_.economy().updateCoins();
                            }));
}

void ReferralRewards::refferalRewardClaimClosefun() {
    // Nothing is written to the database here, so what is owed stays owed.
    host_.ClickSound();
    // The counter stays, and the pop-up comes back at the next start.
    art::visible(popup(), false);
}

void ReferralRewards::invitepopuptrue() {
    const RootFields& f = host_.fields();
    auto invite = host_.instance("Invitepopup");
    if (!invite) return;
    invite->setVisible(true);
    // The bonus for one install, not the amount waiting in the counter.
    art::text(art::at(invite, "coinbox"), std::to_string(f.refferalBonus));
    for (const char* text : {"Txt1", "Txt2", "Txt3", "Txt4"}) art::label(art::at(invite, text), f.Language);
    host_.ClickSound();
}

void ReferralRewards::invitepopupfalse() {
    art::visible(host_.instance("Invitepopup"), false);
    host_.ClickSound();
}

void ReferralRewards::ShareFunForRefferal() {
    RootFields& f = host_.fields();
    host_.analytics().loginvitefrends();
    // The reward check starts with the press, whether or not the share goes through.
    f.isShareRefferal = true;
    host_.store(f.isShareRefferal);
    host_.MainStorage();
    ShareSheet* share = host_.services().share.get();
    if (!share || !share->isSupported()) return;
    // The listener removes itself, so one finished share is counted once. After a share that never
    // finishes it stays, and the next press listens under the same key without adding a second.
    share->completed.listen(kShareCompleted, [this] {
        host_.analytics().logsharecomplete();
        host_.services().share->completed.remove(kShareCompleted);
        shareListening_ = false;
    });
    // Set before the sheet opens: if completion were reported from inside share(), setting it
    // afterwards would overwrite the handler's false.
    shareListening_ = true;
    share->share({"Reffer and Get Reward", referralLink(f._GameUrl, f.encrptString, f.key)});
}

}  // namespace qm
