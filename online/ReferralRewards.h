#pragma once
// Inviting friends for hints. A player shares a link to the store page that carries their
// referral id ("PXR_" and the device id) scrambled; a friend who installs through it reads the
// install referrer at the first start, unscrambles it and credits the inviting player in the
// realtime database, 2 hints per install, at referrals/<id>/Coin. The inviting player looks
// the counter up at every start (once they pressed the invite button) and gets the reward
// pop-up; its claim plays the coin animation and adds the hints.
//
// What keeps this honest with outside text and two devices writing at once:
// - the unscrambled referrer becomes a database key only when it is exactly the prefix and a
//   device id (32 lower-case hex digits), so no install link can reach another node;
// - a player never credits themself (an install through one's own link counts nothing);
// - credits go through the database's increment, so two friends' installs arriving together
//   both count;
// - a claim takes the amount it shows off the counter (an increment by minus that amount)
//   before the hints are granted, and grants them only once the database has applied it: a
//   credit that arrives between the look-up and the claim stays for the next start, and the
//   same hints can never be claimed twice. A counter claimed to 0 shows no pop-up.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

class DatabasePath;
class DisplayObject;
class RealtimeDatabase;
class RootHost;

class ReferralRewards {
public:
    static constexpr double kPopupHoldMs = 1500;  // the claimed pop-up stays this long

    explicit ReferralRewards(RootHost& host);
    ~ReferralRewards();
    ReferralRewards(const ReferralRewards&) = delete;
    ReferralRewards& operator=(const ReferralRewards&) = delete;

    // ---- the installing player
    // Asks the store for the install referrer; its answer credits the inviting player (when it
    // names one) and marks the referrer read for good.
    void gettingRefferalurl();
    // The referrer's text as the store hands it: unscrambled, checked and credited.
    void vaidateUrl(const std::optional<std::string>& referrer);

    // ---- the inviting player
    // Looks the own counter up; above 0 the reward pop-up shows it.
    void checkSharedReward(const std::optional<std::string>& id);
    void invitepopuptrue();
    void invitepopupfalse();
    void ShareFunForRefferal();

    // ---- the id and the link
    // Every UTF-16 code unit of the text XOR key. Applying it twice with the same key gives
    // the text back.
    static std::u16string xorString(const std::u16string& text, int key);
    // The share link: the store page with the query parameter "referrer" (joined with "?" or
    // "&" as the page's address needs), the scrambled own id percent-encoded as UTF-8 so that
    // whatever the scramble yields travels intact in a URL.
    static std::string referralLink(const std::string& storePage, const std::string& ownId, int key);
    // The referrer text of an install link unscrambled back to the id it carries.
    static std::string unscramble(const std::string& referrer, int key);
    // A referral id: the prefix followed by a device id, nothing more.
    static bool corectRefferal(std::string_view id, std::string_view prefix);
    // The pop-up's line for a counter: installs X bonus = their product, no spaces ("3X2=6").
    static std::string rewardLine(std::int32_t counter, std::int32_t bonus);

private:
    RealtimeDatabase* database() const;
    std::optional<DatabasePath> coinPath(const std::string& id) const;
    void readRewardFromDatabase(const std::string& id);
    void disconnectSetValue();
    void callrefferalRewrdPopUp(std::int32_t value);
    void refferalRewardClaimFun();
    void refferalRewardClaimClosefun();
    void refferalRewardcompeted();
    // Takes the claimed amount off the own counter, then grants it once the database has
    // applied that; a refused claim grants nothing and closes the pop-up.
    void markClaimed(std::int32_t amount);
    void addcoins(std::int32_t n);
    std::shared_ptr<DisplayObject> popup() const;

    // fn(*this, answer...) for an answer that comes later: nothing once this is gone.
    template <class Fn>
    auto later(Fn fn) {
        return [self = std::weak_ptr<ReferralRewards*>(self_), fn = std::move(fn)](auto&&... answer) {
            if (auto alive = self.lock(); alive && *alive) fn(**alive, answer...);
        };
    }

    RootHost& host_;
    bool referrerListening_ = false;
    bool shareListening_ = false;
    std::shared_ptr<ReferralRewards*> self_;
};

}  // namespace qm
