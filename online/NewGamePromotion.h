#pragma once
// The rules of the new-game promotion, over the game's fields and without a screen: one
// campaign (a ChangeId) of the maker's newest title is announced by the new-game feed; its
// pop-up shows after a level is left, at most five times a campaign, waits a number of starts
// after the player puts it off, and stops for good once the player refuses it or installs the
// title. A new ChangeId starts over. NewGamePromotionScreen runs the feed, the module and the
// pop-up on these rules.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

struct RootFields;

// The feed "newGamePromotion.xml": each value is the attribute id of a child element.
struct NewGameFeed {
    std::string NewGameLaunch;
    std::string NewGamelink;
    std::string ChangeId;
    std::int32_t MaxsessionId = 0;
    std::string NewGameName;
    std::string PromoID;
    std::int32_t Quellmere = 0;  // the version of the new-game module

    // Nothing for text that is not well-formed XML with a root element.
    static std::optional<NewGameFeed> parse(std::string_view xml);
};

// What the answer of a check asks for.
struct NewGameDecision {
    bool download = false;   // fetch the newer module into the cache
    bool showPopup = false;  // load the pop-up from the cached module
    bool requestIcon = false;
};

namespace new_game_promotion {

inline constexpr int kMostShowings = 5;

// A pop-up shown and never answered counts as put off. True when it changed the fields.
bool prologue(RootFields& f);

// The answer of the check after a level exit: keeps the feed's values, and with the gate
// passed (another title than ours, three starts or more) applies a new campaign and the show
// rules. `cachedVersionCheck`: the module's version is compared with the cached one, so a
// newer module is downloaded.
NewGameDecision levelExit(RootFields& f, const NewGameFeed& feed, bool cachedVersionCheck);

// The start's check: only the icon, for another title's campaign that is on.
NewGameDecision startup(RootFields& f, const NewGameFeed& feed);

// Campaign ids compare as text, code unit by code unit: "" is below every id, "10" below "9".
bool newerCampaign(std::string_view seen, std::string_view id);

// The pop-up module has loaded: the campaign counts as seen. Whether it may show now: not
// while a level is being played (on the game page away from its completion).
bool popupLoaded(RootFields& f, bool levelInPlay);

// The end of the install button's animation: close instead of remind from the fifth showing.
bool offersClose(const RootFields& f);

// The three answers.
void remindLater(RootFields& f);
void dontShow(RootFields& f);
// The promoted title's store page to open.
std::string install(RootFields& f);

// The item texts of "TITLE_MOREGAMES".
enum class Moment { Shown, Remind, DontShow, Install };
std::string moreGamesText(const RootFields& f, Moment moment);

}  // namespace new_game_promotion

}  // namespace qm
