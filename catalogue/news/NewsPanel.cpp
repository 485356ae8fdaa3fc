#include "catalogue/news/NewsPanel.h"

#include <nlohmann/json.hpp>

#include "catalogue/MenuArt.h"
#include "catalogue/news/OutboundLinks.h"
#include "core/RootHost.h"
#include "core/RootPopups.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/RootFields.h"
#include "core/subsystems/OnlineServices.h"
#include "core/title/UpdateBadge.h"
#include "level_runtime/Art.h"
#include "platform/device/PackageFile.h"

namespace qm {

namespace {
constexpr int kSecondLook = 2;  // the panel's frame once strip 2 rests on its last title
constexpr int kTitleFrame = 11;
using Target = OutboundLinks::Target;

void readStrip(const nlohmann::json& doc, const char* key, std::vector<NewsStripRow>& rows) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_array()) return;
    for (std::size_t i = 0; i < rows.size() && i < it->size(); ++i) {
        const nlohmann::json& row = (*it)[i];
        if (!row.is_object()) continue;
        if (row.contains("link") && row["link"].is_string()) rows[i].link = row["link"].get<std::string>();
        if (row.contains("name") && row["name"].is_string()) rows[i].name = row["name"].get<std::string>();
    }
}
}  // namespace

NewsStrips NewsStrips::load(const std::filesystem::path& file) {
    NewsStrips strips;
    const std::optional<std::string> text = readPackageFile(file);
    if (!text) return strips;
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) return strips;
    readStrip(doc, "strip1", strips.strip1);
    readStrip(doc, "strip2", strips.strip2);
    return strips;
}

NewsPanel::NewsPanel(RootHost& host, OutboundLinks& links, NewsStrips strips)
    : host_(host), links_(links), strips_(std::move(strips)) {}

std::shared_ptr<DisplayObject> NewsPanel::part(const std::string& path) const {
    return art::at(panel_, path);
}

void NewsPanel::onclicknews() {
    host_.ClickSound();
    NewsFun();
}

void NewsPanel::NewsFun() {
    const RootFields& f = host_.fields();
    if (!panel_) {
        panel_ = rootPopup(host_, kName, kSymbol);
        if (!panel_) return;
        art::frame(panel_, 1);
        panel_->setVisible(false);
    }
    art::onPress(part("close_btn"), "newsclose", [this] {
        panel_->setVisible(false);
        host_.ClickSound();
    });
    putOnLanguage(part("S3"), f.Language);
    panel_->setVisible(true);
    art::visible(part("gamebar"), false);
    art::visible(part("reach"), false);
    fillNewGameBar();
    if (f.fpromonews2 >= static_cast<int>(NewsStrips::kStrip2Rows)) {
        art::frame(panel_, kSecondLook);
        art::onPress(part("close_btn"), "newsclose", [this] {
            panel_->setVisible(false);
            host_.ClickSound();
        });
        putOnLanguage(part("S3"), f.Language);
        fillNewGameBar();
    }
    art::frame(part("gamebar1.m1"), f.fpromonews1);
    art::frame(part("gamebar2.m1"), f.fpromonews2);
    art::onPress(part("gamebar1.N1"), "gamebar1Fun", [this] { gamebar1Fun(); });
    art::onPress(part("gamebar2.N1"), "gamebar2Fun", [this] { gamebar2Fun(); });
    fillUpdateRow(f.fpromonews1 >= static_cast<int>(NewsStrips::kStrip1Rows));

    if (auto bar = part("gamebar"); !bar || !bar->visible()) {
        art::visible(part("reach"), true);
        art::visible(part("reach.mailvek"), true);
        links_.wireRow(part("reach"), "watsappvek", Target::Channel);
    }
}

void NewsPanel::fillNewGameBar() {
    const RootFields& f = host_.fields();
    if (!f.newgameswf || f.newgameavailable != "YES") return;
    art::visible(part("gamebar"), true);
    placeNewGameIcon(part("gamebar.ic"));
    art::onPress(part("gamebar.N1"), "gotonewgame", [this] { gotonewgame(); });
}

void NewsPanel::placeNewGameIcon(const std::shared_ptr<DisplayObject>& holder) {
    auto icon = host_.online().newGameIcon();
    if (!holder || !icon) return;
    // A newer module's icon replaces the one the holder showed before.
    holder->removeChildren();
    holder->addChild(icon);
}

void NewsPanel::fillUpdateRow(bool shownAnyway) {
    const RootFields& f = host_.fields();
    auto row = part("newupdate");
    auto button = part("newupdate.updatemc");
    if (updateOffered(f)) {
        art::visible(row, true);
        art::alpha(button, 1);
        art::frame(part("newupdate.updtxt"), 2);
        art::onPress(button, "updatenewversion", [this] { updatenewversion(); });
    } else {
        art::visible(row, shownAnyway);
        art::alpha(button, kDimmedAlpha);
        art::frame(part("newupdate.updtxt"), 1);
    }
    putOnLanguage(part("newupdate.updtxt"), f.Language);
}

void NewsPanel::openStripRow(const std::vector<NewsStripRow>& strip, int frame) {
    if (frame < 1 || static_cast<std::size_t>(frame) > strip.size()) return;
    const NewsStripRow& row = strip[static_cast<std::size_t>(frame - 1)];
    links_.openSafe(row.link);
    host_.analytics().logMoreGameNewsEvent(row.name);
}

void NewsPanel::gamebar1Fun() {
    RootFields& f = host_.fields();
    host_.ClickSound();
    openStripRow(strips_.strip1, art::currentFrame(part("gamebar1.m1")));
    if (f.fpromonews1 >= static_cast<int>(NewsStrips::kStrip1Rows))
        fillUpdateRow(true);
    else
        ++f.fpromonews1;
    host_.store(f.fpromonews1);
    // Frame 3 of the art takes the panel back to its hidden first frame; NewsFun shows it anew.
    art::frame(panel_, 1);
    panel_->setVisible(false);
    putOnLanguage(part("S3"), f.Language);
    NewsFun();
}

void NewsPanel::gamebar2Fun() {
    RootFields& f = host_.fields();
    host_.ClickSound();
    openStripRow(strips_.strip2, art::currentFrame(part("gamebar2.m1")));
    if (f.fpromonews2 < static_cast<int>(NewsStrips::kStrip2Rows)) {
        ++f.fpromonews2;
        host_.store(f.fpromonews2);
    }
    NewsFun();
}

void NewsPanel::updatenewversion() {
    if (!updateOffered(host_.fields())) return;
    links_.Ratingfun1();
    host_.ClickSound();
}

void NewsPanel::gotonewgame() {
    RootFields& f = host_.fields();
    if (!f.newvar.empty()) f.sharedobj.data.set(f.newvar, Value(true));
    links_.openSafe(f.newGamelaunchLink);
    host_.ClickSound();
    host_.analytics().logMoreGamesEvent("more_newspage");
    host_.analytics().logMoreGameTitlePage(f.NewgameNameId + " news");
    if (host_.rootFrame() == kTitleFrame) art::visible(host_.instance("exm"), false);
}

}  // namespace qm
