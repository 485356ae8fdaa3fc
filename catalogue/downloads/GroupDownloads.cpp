// The group pop-up and the group queue. A row per group: down_text<g> (1 offer, 2 downloaded,
// 3 downloading), the loader loader<g> with one frame per level of the group, the count
// txt<g>, the caption p_txt<g>, and the buttons down_btn<g> and delete_btn<g>.
#include "catalogue/downloads/DownloadManager.h"

#include "catalogue/LevelModuleStore.h"
#include "catalogue/MenuArt.h"
#include "core/RootFrames.h"
#include "core/RootHost.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/LevelLists.h"
#include "core/state/RootFields.h"
#include "level_runtime/Art.h"

namespace qm {

namespace {

constexpr int kRowOffer = 1;
constexpr int kRowDone = 2;
constexpr int kRowRunning = 3;

}  // namespace

// Only group 1 depends on offcount: with 3 it runs from 4 to 10, seven levels. An unknown number
// gives 0 to -1, over which a loop does nothing.
DownloadGroup DownloadManager::group(int g) const {
    return downloadGroup(g, root_.fields().offcount);
}

std::shared_ptr<DisplayObject> DownloadManager::row(const std::string& part, int g) const {
    return root_.instance("download_popup." + part + std::to_string(g));
}

// The root frame counts as well as the clip's own flag: before Title1 the pop-up is not taken as
// shown.
bool DownloadManager::popupShown() const {
    auto popup = root_.instance("download_popup");
    return root_.rootFrame() >= root_frame::Title1 && popup && popup->visible();
}

void DownloadManager::setRowText(int g, int frame) {
    auto text = row("down_text", g);
    // The frame is set first, so that the mc put in the language is the one on the new frame.
    art::frame(text, frame);
    putOnLanguage(art::at(text, "mc"), root_.fields().Language);
}

// ---- the pop-up

void DownloadManager::Downloadlevelpopup() {
    RootFields& f = root_.fields();
    f.bulk_delete = false;
    root_.ClickSound();
    // Recounts even if the pop-up cannot be found, so loader_count is up to date either way.
    level_loader_check();
    auto popup = root_.instance("download_popup");
    if (!popup) return;
    art::visible(popup, true);
    art::visible(art::at(popup, "txtInfo1"), false);
    // The group delete asks through level_delete_popup, whose buttons are wired here.
    wirePopups();
    Downloadpop_visible();
}

// Draws the page on show, after opening and after each page turn. It first puts every row back to
// the plain offer, then marks the queued groups, and lets the count come last.
void DownloadManager::Downloadpop_visible() {
    RootFields& f = root_.fields();
    auto popup = root_.instance("download_popup");
    if (!popup) return;
    const std::string& language = f.Language;
    // The buttons are placed per page: each drawing wires the page on show.
    art::onPress(art::at(popup, "chk_box"), "chk_box_clicked", [this] { chk_box_clicked(); });
    art::onPress(art::at(popup, "closeBtn"), "Downloadlevelpopup_close", [this] { Downloadlevelpopup_close(); });
    art::onPress(art::at(popup, "nextBtn"), "Downloadlevel_next", [this] { Downloadlevel_next(); });
    art::onPress(art::at(popup, "prevBtn"), "Downloadlevel_prev", [this] { Downloadlevel_prev(); });
    art::frame(art::at(popup, "chk_box"), tickBoxFrame(f.completed_levels_delete));
    f.page_num = art::currentFrame(popup);
    // level_download_check(int) draws only rows between these two, so they have to be set before
    // the count at the end.
    f.starting_point = 1;
    f.ending_point = kDownloadGroups;
    putOnLanguage(art::at(popup, "h_txt" + std::to_string(f.page_num)), language);
    putOnLanguage(art::at(popup, "conform_txt" + std::to_string(f.page_num)), language);
    putOnLanguage(art::at(popup, "txtInfo1"), language);
    for (int g = f.starting_point; g <= f.ending_point; ++g) {
        setRowText(g, kRowOffer);
        art::frame(row("loader", g), 1);
        putOnLanguage(row("p_txt", g), language);
        auto del = row("delete_btn", g);
        art::visible(del, false);
        art::onPress(del, "Bulk_deleteinit", [this, g] { Bulk_deleteinit(g); });
        auto down = row("down_btn", g);
        if (f.isNetworkFailed) {
            art::visible(art::at(popup, "txtInfo1"), true);
        } else {
            art::onPress(down, "Bulk_Downloadinit", [this, g] { Bulk_Downloadinit(g); });
        }
        if (listHoldsLevel(f.bulkdownloadprocessArray, g)) setRowText(g, kRowRunning);
    }
    // Has to follow the loop, which set the loaders to 1 and hid the delete buttons; a fully
    // stored group gets its text and button back here.
    level_loader_check();
}

void DownloadManager::Downloadlevel_next() {
    root_.ClickSound();
    // Frames count from 1, so the remainder is taken before adding: of two pages, 1 gives 2 and 2
    // gives 1.
    if (Clip* c = art::clip(root_.instance("download_popup"))) c->gotoAndStop(c->currentFrame() % c->totalFrames() + 1);
    Downloadpop_visible();
}

void DownloadManager::Downloadlevel_prev() {
    root_.ClickSound();
    // Page 1 wraps round to the last page, the reverse of Downloadlevel_next.
    if (Clip* c = art::clip(root_.instance("download_popup")))
        c->gotoAndStop(c->currentFrame() == 1 ? c->totalFrames() : c->currentFrame() - 1);
    Downloadpop_visible();
}

void DownloadManager::chk_box_clicked() {
    RootFields& f = root_.fields();
    root_.ClickSound();
    f.completed_levels_delete = !f.completed_levels_delete;
    art::frame(root_.instance("download_popup.chk_box"), tickBoxFrame(f.completed_levels_delete));
    // Written when the pop-up closes.
    root_.store(f.completed_levels_delete);
}

// Group downloads and deletes do not touch the level icons, so on the level page these are drawn
// again from the files once the pop-up goes.
void DownloadManager::Downloadlevelpopup_close() {
    root_.fields().bulk_delete = false;
    root_.ClickSound();
    art::visible(root_.instance("download_popup"), false);
    root_.MainStorage();
    // Closing stops no download.
    if (root_.rootFrame() == root_frame::SelectionLevel) levelinitialState();
}

// ---- counting

void DownloadManager::level_download_check(int g) {
    RootFields& f = root_.fields();
    const DownloadGroup levels = group(g);
    if (!isDownloadGroup(g)) return;
    int count = 0;
    for (int n = levels.first; n <= levels.last; ++n)
        if (store_.stored(n)) ++count;
    f.loader_count[static_cast<std::size_t>(g)] = count;
    root_.store(f.loader_count[static_cast<std::size_t>(g)]);
    if (g < f.starting_point || g > f.ending_point) return;
    auto loader = row("loader", g);
    // The loader has no frame for zero, so 0 and 1 stored files both show frame 1; the number in
    // txt tells them apart.
    art::frame(loader, count < 1 ? 1 : count);
    // Group 3 has nine levels, 27 to 35. With 9 stored the loader is on its last frame and the
    // count equals the size, so the row is done and can be deleted. With 5 neither branch applies
    // and text and button stay as they were.
    if (Clip* c = art::clip(loader); c && c->currentFrame() == c->totalFrames() && count == levels.size()) {
        setRowText(g, kRowDone);
        art::visible(row("delete_btn", g), true);
    } else if (art::currentFrame(loader) == 1) {
        art::visible(row("delete_btn", g), false);
    }
    art::text(row("txt", g), std::to_string(count));
}

void DownloadManager::level_loader_check() {
    for (int g = 1; g <= kDownloadGroups; ++g) level_download_check(g);
}

// ---- the group queue

void DownloadManager::Bulk_Downloadinit(int g) {
    // A tap also serves to resume: a stopped group is still in both lists, addLevelOnce adds
    // nothing, and leaving stoppedGroups_ gives it its turn back.
    RootFields& f = root_.fields();
    root_.ClickSound();
    if (!isDownloadGroup(g) || f.isNetworkFailed) return;
    // Marked as downloading only once it really starts or waits its turn.
    addLevelOnce(f.bulkdownloadprocessArray, g);
    stoppedGroups_.erase(g);
    root_.analytics().logLevelbulkdownload("level_bulk_download :" + std::to_string(g));
    addLevelOnce(f.downloadQueArray, g);
    setRowText(g, kRowRunning);
    // Another group is under way, so this one stays in downloadQueArray until
    // bulk_levelDownload_Direction picks it.
    if (f.downloadproceesing || group_.running()) return;
    // download_limit holds the group under way, download_count the level it has reached and
    // end_limit its last level. A resumed group begins at its first level again, but files already
    // stored are passed over.
    f.download_limit = g;
    f.loader_count[static_cast<std::size_t>(g)] = 0;
    f.download_count = group(g).first;
    f.end_limit = group(g).last;
    Bulk_level_download_init();
}

void DownloadManager::Bulk_level_download_init() {
    RootFields& f = root_.fields();
    setRowText(f.download_limit, kRowRunning);
    // An empty range ends up here: with offcount 10, group 1 would run from 11 to 10, and the next
    // call finishes it without a download.
    if (f.download_count > f.end_limit) {
        bulk_levelDownload_Direction();
        return;
    }
    const int n = f.download_count;
    // A stored level is skipped by going straight on to the next. The two methods call each other
    // for this, at most once per level of a group.
    if (store_.stored(n)) {
        bulk_levelDownload_Direction();
        return;
    }
    // Set only when a file is really requested, not while stored levels are being skipped.
    f.downloadproceesing = true;
    group_.start(n, f.srcUrl, f.new_srcUrl,
                 [this, n](ModuleDownload::Result result) { groupFileArrived(n, std::move(result)); });
}

void DownloadManager::groupFileArrived(int level, ModuleDownload::Result result) {
    RootFields& f = root_.fields();
    if (!keep(level, result)) {
        // The group stops and stays first in its queue; a download tap starts it again.
        f.downloadproceesing = false;
        // Clearing the flag above lets another group start, while this entry keeps the stopped one
        // from being chosen when that group finishes.
        stoppedGroups_.insert(f.download_limit);
        setRowText(f.download_limit, kRowOffer);
        return;
    }
    setRowText(f.download_limit, kRowDone);
    // Recounts after each file, which moves the loader and the number on.
    level_loader_check();
    bulk_levelDownload_Direction();
}

void DownloadManager::bulk_levelDownload_Direction() {
    RootFields& f = root_.fields();
    // Strictly less, because the step comes before the next request: at 34 of 27 to 35 it moves to
    // 35 and goes on, at 35 it falls through to the end of the group.
    if (f.download_count < f.end_limit) {
        ++f.download_count;
        Bulk_level_download_init();
        return;
    }
    // The group is done: it leaves both lists (it need not be the first: a stopped group
    // stays first while a later one runs).
    const int done = f.download_limit;
    // The group's number is kept in a local above, since download_limit is overwritten when the
    // next group starts.
    f.end_limit = 0;
    f.download_count = 0;
    f.downloadproceesing = false;
    removeLevelOnce(f.downloadQueArray, done);
    removeLevelOnce(f.bulkdownloadprocessArray, done);
    // The next group waiting its turn; a stopped one waits for its own tap.
    int next = 0;
    // 0 is no group number, so it stands for "none found" and ends the loop at the first hit. With
    // 2, 3, 1 queued, 2 stopped and 3 just done, the list is 2, 1 and group 1 goes next.
    for (std::size_t i = 0; i < f.downloadQueArray.size() && !next; ++i)
        if (const int g = f.downloadQueArray.at(i).asInt(); isDownloadGroup(g) && !stoppedGroups_.contains(g)) next = g;
    if (!next) return;
    f.download_limit = next;
    f.download_count = group(next).first;
    f.end_limit = group(next).last;
    Bulk_level_download_init();
}

// ---- the group delete

void DownloadManager::Bulk_deleteinit(int g) {
    RootFields& f = root_.fields();
    if (!isDownloadGroup(g)) return;
    // Both fields are set before the question is shown: its text depends on the first, and
    // confirmDelete needs both once the player says yes.
    f.bulk_delete = true;
    f.bulk_delete_num = g;
    if (f.level_delete_conform)
        deleteGroup(g);
    else
        level_delete_popupshow();
}

void DownloadManager::deleteGroup(int g) {
    const DownloadGroup levels = group(g);
    for (int n = levels.first; n <= levels.last; ++n) store_.Deleteleve2(n);
    resetRow(g);
    // Saved after resetRow, so the record gets the zeroed count.
    root_.MainStorage();
}

// Sets the row by hand to what a count of zero would show, and also puts the text back to the
// offer, which level_download_check(int) does not do.
void DownloadManager::resetRow(int g) {
    setRowText(g, kRowOffer);
    art::frame(row("loader", g), 1);
    art::text(row("txt", g), "0");
    art::visible(row("delete_btn", g), false);
    root_.fields().loader_count[static_cast<std::size_t>(g)] = 0;
    root_.store(root_.fields().loader_count[static_cast<std::size_t>(g)]);
}

}  // namespace qm
