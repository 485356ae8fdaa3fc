/*
 * Loads the two promotion strips and runs the news panel. The counters fpromonews1 and fpromonews2
 * in the root's fields say how far each strip has moved, and NewsFun sets up the whole panel from
 * them. A tap on a strip opens the title in view, moves its counter on until the last row, and
 * calls NewsFun again. Parts are looked up by path at each use, not kept, because the panel
 * changes frames in between.
 */
#include "catalogue/news/NewsPanel.h"

#include <optional>
#include <string_view>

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
#include "platform/symbols/JsonTree.h"

namespace qm {

namespace {
constexpr int kSecondLook = 2;  // the panel's frame once strip 2 rests on its last title
constexpr int kTitleFrame = 11;
using Target = OutboundLinks::Target;

void readStrip(const JsonValue& doc, std::string_view key, std::vector<NewsStripRow>& rows) {
    const std::optional<JsonValue> strip = doc.find(key);
    if (!strip || !strip->isArray()) return;
    // The row count is fixed beforehand: surplus entries in the file are ignored, and a short
    // table leaves the remaining rows blank. An entry that isn't an object is skipped but keeps
    // its place, so the rows after it still match their frames.
    for (std::size_t i = 0; i < rows.size() && i < strip->size(); ++i) {
        const JsonValue row = (*strip)[i];
        if (!row.isObject()) continue;
        if (const auto link = row.find("link"); link && link->isString()) rows[i].link = std::string(link->text());
        if (const auto name = row.find("name"); name && name->isString()) rows[i].name = std::string(name->text());
    }
}
}  // namespace

NewsStrips NewsStrips::load(const std::filesystem::path& file) {
    NewsStrips strips;
    const std::optional<std::string> content = readPackageFile(file);
    if (!content) return strips;
    // An editor's byte order mark before the JSON is no fault of the table.
    std::string_view text = *content;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    try {
        // Where a key stands twice in an object, the later one wins.
        const JsonTree tree(text, JsonKeys::LastCounts);
        if (!tree.root().isObject()) return strips;
        readStrip(tree.root(), "strip1", strips.strip1);
        readStrip(tree.root(), "strip2", strips.strip2);
    } catch (const JsonSyntaxError&) {
        // A broken file gives no strips.
    }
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
    // Made once and kept. If the pop-up can't be made, panel_ stays null and the next opening
    // tries again.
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
    // Both start hidden at each opening, so nothing is left over from the last one: fillNewGameBar
    // may bring back the first, and the end of this method the second.
    art::visible(part("gamebar"), false);
    art::visible(part("reach"), false);
    fillNewGameBar();
    // From counter 6 on, the panel stands on its second frame. The close button, the language text
    // and the new-game bar are set up again there, as the first pass reached those of the frame
    // shown before.
    if (f.fpromonews2 >= static_cast<int>(NewsStrips::kStrip2Rows)) {
        art::frame(panel_, kSecondLook);
        art::onPress(part("close_btn"), "newsclose", [this] {
            panel_->setVisible(false);
            host_.ClickSound();
        });
        putOnLanguage(part("S3"), f.Language);
        fillNewGameBar();
    }
    // The counters double as frame numbers: with fpromonews1 at 3, the first strip shows its frame
    // 3, which openStripRow maps to the third row.
    art::frame(part("gamebar1.m1"), f.fpromonews1);
    art::frame(part("gamebar2.m1"), f.fpromonews2);
    art::onPress(part("gamebar1.N1"), "gamebar1Fun", [this] { gamebar1Fun(); });
    art::onPress(part("gamebar2.N1"), "gamebar2Fun", [this] { gamebar2Fun(); });
    fillUpdateRow(f.fpromonews1 >= static_cast<int>(NewsStrips::kStrip1Rows));

    // The contact row takes the place of the new-game bar and shows only when fillNewGameBar left
    // that bar hidden or the bar isn't there.
    if (auto bar = part("gamebar"); !bar || !bar->visible()) {
        art::visible(part("reach"), true);
        art::visible(part("reach.mailvek"), true);
        links_.wireRow(part("reach"), "watsappvek", Target::Channel);
    }
}

void NewsPanel::fillNewGameBar() {
    const RootFields& f = host_.fields();
    // Both are needed: the feed's announcement, which must read exactly "YES", and the new game's
    // module (newgameswf).
    if (!f.newgameswf || f.newgameavailable != "YES") return;
    art::visible(part("gamebar"), true);
    placeNewGameIcon(part("gamebar.ic"));
    art::onPress(part("gamebar.N1"), "gotonewgame", [this] { gotonewgame(); });
}

void NewsPanel::placeNewGameIcon(const std::shared_ptr<DisplayObject>& holder) {
    auto icon = host_.online().newGameIcon();
    // Checked before the holder is emptied, so without a new icon the old one stays.
    if (!holder || !icon) return;
    // A newer module's icon replaces the one the holder showed before.
    holder->removeChildren();
    holder->addChild(icon);
}

// Frame 2 of updtxt goes with an offered update, frame 1 with the dimmed row. The language is set
// last because it has to apply to the frame just chosen.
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
    // Frames count from 1, rows from 0: in a strip of 8, frame 8 opens row 7, while frames 0 and 9
    // open and log nothing. A row without a link opens nothing either, but its event is still
    // logged.
    if (frame < 1 || static_cast<std::size_t>(frame) > strip.size()) return;
    const NewsStripRow& row = strip[static_cast<std::size_t>(frame - 1)];
    links_.openSafe(row.link);
    host_.analytics().logMoreGameNewsEvent(row.name);
}

void NewsPanel::gamebar1Fun() {
    RootFields& f = host_.fields();
    host_.ClickSound();
    // Uses the frame on show, so it has to run before the counter moves. With the counter at 7 the
    // tap opens the seventh title, stores 8, and NewsFun shows the eighth; from then on each tap
    // opens the eighth again.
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
    // The tap that takes the counter from 5 to 6 also makes NewsFun switch the panel to its second
    // frame. At 6 the counter rests and nothing is stored.
    if (f.fpromonews2 < static_cast<int>(NewsStrips::kStrip2Rows)) {
        ++f.fpromonews2;
        host_.store(f.fpromonews2);
    }
    NewsFun();
}

void NewsPanel::updatenewversion() {
    // Asked again at the press, since dimming the row doesn't take the handler off a button that
    // was wired earlier.
    if (!updateOffered(host_.fields())) return;
    links_.Ratingfun1();
    host_.ClickSound();
}

void NewsPanel::gotonewgame() {
    RootFields& f = host_.fields();
    // The feed's newvar is itself the key under which the shared data notes that this new game was
    // opened; an empty name leaves no note.
    if (!f.newvar.empty()) f.sharedobj.data.set(f.newvar, Value(true));
    links_.openSafe(f.newGamelaunchLink);
    host_.ClickSound();
    host_.analytics().logMoreGamesEvent("more_newspage");
    host_.analytics().logMoreGameTitlePage(f.NewgameNameId + " news");
    if (host_.rootFrame() == kTitleFrame) art::visible(host_.instance("exm"), false);
}

}  // namespace qm
