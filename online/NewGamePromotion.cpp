/*
 * Turns the feed's text into values and decides, from the game's fields alone, whether the pop-up,
 * the icon or a module download is due. prologue runs before the feed is asked, levelExit on its
 * answer, popupLoaded once the module has been read, and then one of the three answers.
 * promoshowed carries the pop-up through these steps: 1 while it is shown and unanswered, 2 once
 * it is answered or put off. The functions change the fields in memory, and saving them is left to
 * the caller.
 */
#include "online/NewGamePromotion.h"

#include <cmath>
#include <cstdlib>

#include "core/state/RootFields.h"
#include "core/text/XmlFeed.h"

namespace qm {

namespace {

// Takes the number at the start of the text and drops its fraction, so "12.9abc" gives 12. Text
// without a number, infinity and NaN give 0. Finite values beyond the range are held at its ends,
// because casting them would be undefined behaviour.
std::int32_t wholeNumber(const char* text) {
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (end == text || !std::isfinite(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(std::trunc(v));
}

bool campaignOn(const RootFields& f) {
    return f.newGamelaunch == "YES";
}

// Another title's campaign: one for our own store id is ignored.
bool anotherTitle(const RootFields& f) {
    return f._appId != f.PromoStoreID;
}

}  // namespace

std::optional<NewGameFeed> NewGameFeed::parse(std::string_view xml) {
    const std::optional<XmlFeed> xmlFeed = XmlFeed::parse(xml);
    if (!xmlFeed) return std::nullopt;
    auto id = [&xmlFeed](const char* name) { return xmlFeed->value(name, "id"); };
    NewGameFeed feed;
    feed.NewGameLaunch = id("NewGameLaunch");
    feed.NewGamelink = id("NewGamelink");
    feed.ChangeId = id("ChangeId");
    feed.MaxsessionId = wholeNumber(id("MaxsessionId").c_str());
    feed.NewGameName = id("NewGameName");
    feed.PromoID = id("PromoID");
    feed.Quellmere = wholeNumber(id("Quellmere").c_str());
    return feed;
}

namespace new_game_promotion {

bool prologue(RootFields& f) {
    // Setting 2 below makes a second call do nothing, so one unanswered showing is counted once.
    if (f.promoshowed != 1) return false;
    // With a MaxsessionId of 3, the next showing is due at start 1 + 3 + 1 = 5. After remindLater,
    // which sets both numbers to 0, it is due at 4.
    f.SessionNumber = 1;
    f.promoshowed = 2;
    f.SessionCheckFull = 1;
    f.remindLater = true;
    f.remind_me += 1;
    return true;
}

bool newerCampaign(std::string_view seen, std::string_view id) {
    // UTF-8 bytes order as code points do, which is the code units' order for every id of
    // the basic plane.
    return seen < id;
}

NewGameDecision levelExit(RootFields& f, const NewGameFeed& feed, bool cachedVersionCheck) {
    f.newGamelaunch = feed.NewGameLaunch;
    f.newGamelaunchLink = feed.NewGamelink;
    f.ChangeIdNewgame = feed.ChangeId;
    f.MaxsessionIdNewgame = feed.MaxsessionId;
    f.NewgameNameId = feed.NewGameName;
    f.PromoStoreID = feed.PromoID;
    f.FullPromotionVersion = std::to_string(feed.Quellmere);
    NewGameDecision d;
    // Decided before the gate below, so a newer module reaches the cache even when no pop-up is
    // due yet.
    d.download = cachedVersionCheck && f.FullPromotion < feed.Quellmere;
    if (!anotherTitle(f) || f.SessionNumber < 3) return d;
    const bool on = campaignOn(f);
    // The seen id is not raised here but in popupLoaded, so the reset repeats at each exit until
    // the module has loaded.
    if (on && newerCampaign(f.ChangeIdNewCheck, f.ChangeIdNewgame)) {
        f.dont_showN = false;
        f.remindLater = false;
        f.get_now = false;
        f.remind_me = 0;
    }
    if (on && !f.dont_showN && f.remind_me < kMostShowings) {
        // The sum below is taken in 64 bits because the feed can give a MaxsessionId as high as
        // 2147483647.
        if (!f.remindLater) {
            d.showPopup = true;
        } else if (static_cast<std::int64_t>(f.SessionNumber) >=
                   std::int64_t{f.SessionCheckFull} + f.MaxsessionIdNewgame + 1) {
            d.showPopup = true;
            // The wait is used up: if the pop-up cannot show this time, the next exit tries again
            // without waiting.
            f.remindLater = false;
        }
    }
    d.requestIcon = on;
    return d;
}

NewGameDecision startup(RootFields& f, const NewGameFeed& feed) {
    f.newGamelaunch = feed.NewGameLaunch;
    f.newGamelaunchLink = feed.NewGamelink;
    f.PromoStoreID = feed.PromoID;
    f.MaxsessionIdNewgame = feed.MaxsessionId;
    NewGameDecision d;
    d.requestIcon = anotherTitle(f) && campaignOn(f);
    return d;
}

// The id is recorded even during play, but promoshowed stays as it was, so prologue does not count
// a showing that never happened.
bool popupLoaded(RootFields& f, bool levelInPlay) {
    f.ChangeIdNewCheck = f.ChangeIdNewgame;
    if (levelInPlay) return false;
    f.promoshowed = 1;
    return true;
}

// remind_me counts the showings put off so far, so 4 means that the fifth is on screen.
bool offersClose(const RootFields& f) {
    return f.remind_me >= kMostShowings - 1;
}

void remindLater(RootFields& f) {
    f.promoshowed = 2;
    f.SessionNumber = 0;
    f.SessionCheckFull = 0;
    f.remindLater = true;
    f.remind_me += 1;
}

void dontShow(RootFields& f) {
    f.promoshowed = 2;
    f.dont_showN = true;
}

// It is dont_showN, not get_now, that keeps levelExit from showing the pop-up again.
std::string install(RootFields& f) {
    f.promoshowed = 2;
    f.dont_showN = true;
    f.get_now = true;
    return f.newGamelaunchLink + "&Quellmere";
}

std::string moreGamesText(const RootFields& f, Moment moment) {
    // Nothing gives the day a value, so the texts carry what the runtime writes for an unset
    // text.
    const std::string head = f.NewgameNameId + " nullDAY ";
    switch (moment) {
        case Moment::Shown:
            return head + "promotionshow";
        case Moment::Remind:
            return head + "remind_later " + std::to_string(f.remind_me);
        case Moment::DontShow:
            return head + "dont_show";
        case Moment::Install:
            return head + " installed remindme" + std::to_string(f.remind_me) + " time";
    }
    return head;
}

}  // namespace new_game_promotion

}  // namespace qm
