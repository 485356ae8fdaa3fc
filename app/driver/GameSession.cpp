#include "app/driver/GameSession.h"

#include "platform/net/CurlHttp.h"
#include "platform/values/NumberText.h"

namespace qm::driver {

GameSession::GameSession(GameOptions options)
    : game_(std::move(options)),
      driver_({&game_.loop, &game_.stage, &game_.start(), &game_.lifecycle, &game_.sound,
               [this] { return linkLines(); }}) {}

// What the game handed to the browser or the mail composer, oldest first, what it shared
// through the local share sheet, and the leaderboard screens the local game services showed with the player's best
// score there; then a local advert while it covers the screen: on a device the player sees only the advert, which no
// art of the game draws. Nothing while there is nothing of these.
std::vector<std::string> GameSession::linkLines() const {
    std::vector<std::string> lines;
    if (!game_.links.requests().empty()) {
        lines.push_back("links:");
        for (const Links::Request& r : game_.links.requests())
            lines.push_back(std::string("  ") + (r.kind == Links::Request::Kind::Mail ? "mail " : "") + r.url);
    }
    if (const LocalShareSheet* share = game_.services.local.share; share && !share->shared().empty()) {
        lines.push_back("shared:");
        for (const ShareRequest& r : share->shared()) lines.push_back("  \"" + r.text + "\" " + r.link);
    }
    if (const LocalGameServices* games = game_.services.local.gameServices;
        games && !games->leaderboardScreens().empty()) {
        lines.push_back("leaderboards shown:");
        for (const std::string& id : games->leaderboardScreens()) {
            const std::optional<double> best = games->bestScore(id);
            lines.push_back("  " + id + ": " + (best ? "best score " + numberToText(*best) : std::string("no score")));
        }
    }
    if (const LocalAdverts* adverts = game_.services.local.adverts; adverts && adverts->isShowing())
        lines.push_back("advert: on screen, the game paused under it (it closes by itself)");
    return lines;
}

void useLocalServices(GameOptions& options) {
    options.http = [](EventLoop& loop) { return std::make_unique<CurlHttp>(loop); };
    options.services = [](EventLoop& loop, const PrivateStorage& storage) {
        return makeLocalServices(loop, storage.root() / "services");
    };
}

}  // namespace qm::driver
