// The single-level queue, the icons, the confirmations and the network's reactions. The group
// pop-up and its queue are in GroupDownloads.cpp.
#include "catalogue/downloads/DownloadManager.h"

#include "catalogue/LevelModuleStore.h"
#include "catalogue/MenuArt.h"
#include "core/RootFrames.h"
#include "core/RootHost.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/LevelLists.h"
#include "core/state/RootFields.h"
#include "level_runtime/Art.h"
#include "platform/modules/ModuleBundle.h"
#include "platform/modules/ModuleSignature.h"
#include "platform/storage/PrivateStorage.h"

namespace qm {

DownloadManager::DownloadManager(RootHost& root, LevelModuleStore& store, std::string signingKeyHex)
    : root_(root), store_(store), signingKeyHex_(std::move(signingKeyHex)), single_(root.http()), group_(root.http()) {}

DownloadManager::~DownloadManager() = default;

bool DownloadManager::onLevelPage() const {
    return root_.rootFrame() == root_frame::SelectionLevel;
}

// Gives 0 for any other gameno. Callers take 0 as "no chapter on show" and leave the icons alone.
int DownloadManager::chapter() const {
    const std::int32_t g = root_.fields().gameno;
    return g == 1 || g == 2 ? g : 0;
}

// The path is built from the chapter on show, not from the level: with gameno 2, level 30 is
// looked up as mMc2.levePanel.levels2.lpan.d30. Null when no chapter is on show.
std::shared_ptr<DisplayObject> DownloadManager::icon(int level) const {
    const int c = chapter();
    if (!c) return nullptr;
    return root_.instance("mMc2.levePanel.levels" + std::to_string(c) + ".lpan.d" + std::to_string(level));
}

// The one way a downloaded file gets onto the device, used by both queues. A failed download, a
// refused bundle and a failed write all end in DeleteFile, so the caller needs only the bool.
bool DownloadManager::keep(int level, const ModuleDownload::Result& result) {
    if (result.ok) {
        ModuleBundle bundle;
        // The same checks as at every load, so a tampered or foreign file never stays.
        const bool genuine = !parseModuleBundle(result.bytes, bundle) && !verifyModuleBundle(bundle, signingKeyHex_) &&
                             bundle.level == level;
        // parseModuleBundle and verifyModuleBundle give a false value on success, hence the
        // negations above. Parsing has to come first, as it fills the bundle that the other two
        // tests read.
        if (genuine && store_.store(level, result.bytes)) return true;
    }
    store_.DeleteFile(level);
    return false;
}

// ---- icons

void DownloadManager::Downloadlevelclicked1(int level) {
    RootFields& f = root_.fields();
    if (!isLevelNumber(level)) return;
    // Set before anything is asked: the confirmation's answer comes later and finds its level only
    // through this field.
    f.d_level_num = level;
    root_.ClickSound();
    // The icon's frame is the state that decides. For an absent level the network is looked at
    // first, so while it is down the notice appears even if the player has ticked away the
    // question.
    switch (art::currentFrame(icon(level))) {
        case kIconStored:
            Downloadlevelclicked();
            break;
        case kIconAbsent:
            if (f.isNetworkFailed)
                nointernet_popup_show();
            else if (f.level_download_conform)
                Downloadlevelclicked();
            else
                level_load_popupshow();
            break;
        default:
            break;  // queued, downloading or installed: nothing
    }
}

// Runs straight from a tap or after the yes button of the download question. The frame is read
// again here, so a level that was queued or stored while the question stood open is not queued a
// second time.
void DownloadManager::Downloadlevelclicked() {
    RootFields& f = root_.fields();
    const int frame = art::currentFrame(icon(f.d_level_num));
    if (frame == kIconAbsent) {
        level_download_check();
    } else if (frame == kIconStored) {
        // confirmDelete chooses between level and group by this flag, which an earlier group
        // delete may have left set.
        f.bulk_delete = false;
        if (f.level_delete_conform)
            confirmDelete();
        else
            level_delete_popupshow();
    }
}

// The record is written wherever the game is; only the icons need the level page. Icons of levels
// in neither list are left as they are, so a return to absent has to come from levelinitialState
// or confirmDelete.
void DownloadManager::stateChange() {
    root_.MainStorage();
    if (!onLevelPage() || !chapter()) return;
    const RootFields& f = root_.fields();
    for (int n = (chapter() - 1) * kChapterLevels + 1; n <= chapter() * kChapterLevels; ++n) {
        // Completed is tested before queued, so a level found in both lists shows as stored.
        const bool fetched = listHoldsLevel(f.download_completedArr, n);
        if (fetched)
            art::frame(icon(n), kIconStored);
        else if (listHoldsLevel(f.download_progressArr, n))
            art::frame(icon(n), kIconQueued);
    }
}

void DownloadManager::levelinitialState() {
    if (!onLevelPage() || !chapter()) return;
    const RootFields& f = root_.fields();
    for (int n = (chapter() - 1) * kChapterLevels + 1; n <= chapter() * kChapterLevels; ++n) {
        // The marks go from weakest to strongest and a later one overrides: a queued level whose
        // file is already stored shows 3, and one that came with the application shows 4 whatever
        // the lists say. Stored is read from the files here, not from download_completedArr as in
        // stateChange.
        int mark = kIconAbsent;
        if (listHoldsLevel(f.download_progressArr, n) && !listHoldsLevel(f.download_completedArr, n))
            mark = kIconQueued;
        if (store_.stored(n)) mark = kIconStored;
        if (store_.packaged(n)) mark = kIconInstalled;
        auto d = icon(n);
        art::frame(d, mark);
        // The level page is made anew at each visit, so an icon is never wired twice.
        if (d)
            d->addEventListener(EventType::Click, "Downloadlevelclicked1",
                                [this, n](Event&) { Downloadlevelclicked1(n); });
    }
}

// ---- the confirmations

void DownloadManager::wirePopups() {
    const std::string& language = root_.fields().Language;
    auto load = root_.instance("level_load_popup");
    auto del = root_.instance("level_delete_popup");
    auto offline = root_.instance("nointernet_popup");
    putOnLanguage(load, language);
    putOnLanguage(del, language);
    putOnLanguage(offline, language);
    // Each confirmation's box: ticked, the question is not asked again; written at once.
    auto confirmationBox = [this](const std::shared_ptr<DisplayObject>& popup, bool RootFields::*ticked,
                                  const char* key) {
        auto box = art::at(popup, "chk_box");
        // The handler belongs to the box, so it holds the box weakly and does not keep it alive.
        // The field arrives as a pointer to member, which lets both confirmations share this code.
        art::onPress(box, key, [this, weak = std::weak_ptr<DisplayObject>(box), ticked, key] {
            RootFields& f = root_.fields();
            root_.ClickSound();
            f.*ticked = !(f.*ticked);
            art::frame(weak.lock(), tickBoxFrame(f.*ticked));
            root_.storeKey(key);
            root_.MainStorage();
        });
    };
    confirmationBox(load, &RootFields::level_download_conform, "level_download_conform");
    confirmationBox(del, &RootFields::level_delete_conform, "level_delete_conform");
    art::onPress(art::at(load, "yes_btn"), "conformdownload", [this] {
        root_.ClickSound();
        // The question is hidden first; confirmDownload then goes by the icon's frame at this
        // moment.
        art::visible(root_.instance("level_load_popup"), false);
        confirmDownload();
    });
    art::onPress(art::at(load, "no_btn"), "Downloadpopup_close", [this] {
        root_.ClickSound();
        art::visible(root_.instance("level_load_popup"), false);
    });
    art::onPress(art::at(del, "yes_btn"), "conformdelete", [this] {
        root_.ClickSound();
        art::visible(root_.instance("level_delete_popup"), false);
        confirmDelete();
    });
    art::onPress(art::at(del, "no_btn"), "deletepopup_close", [this] {
        // bulk_delete stays until the group pop-up is opened or closed.
        root_.ClickSound();
        art::visible(root_.instance("level_delete_popup"), false);
    });
    art::onPress(art::at(offline, "close_btn"), "nointernet_popup_close", [this] {
        art::visible(root_.instance("nointernet_popup"), false);
        root_.ClickSound();
    });
}

void DownloadManager::level_load_popupshow() {
    wirePopups();
    auto popup = root_.instance("level_load_popup");
    // The box is drawn from the saved choice at each showing, since the drawing itself does not
    // hold the state.
    art::frame(art::at(popup, "chk_box"), tickBoxFrame(root_.fields().level_download_conform));
    art::visible(popup, true);
}

// bulk_delete must be set before this call: it picks which of the two texts, txt5 for a group or
// txt1 for a level, is seen.
void DownloadManager::level_delete_popupshow() {
    const RootFields& f = root_.fields();
    wirePopups();
    auto popup = root_.instance("level_delete_popup");
    art::frame(art::at(popup, "chk_box"), tickBoxFrame(f.level_delete_conform));
    art::visible(art::at(popup, "txt5"), f.bulk_delete);
    art::visible(art::at(popup, "txt1"), !f.bulk_delete);
    art::visible(popup, true);
}

void DownloadManager::nointernet_popup_show() {
    wirePopups();
    // Visibility follows the flag, so a call while the network is up hides the notice.
    art::visible(root_.instance("nointernet_popup"), root_.fields().isNetworkFailed);
}

void DownloadManager::confirmDownload() {
    Downloadlevelclicked();
}

// Acts on what was noted when the question was asked: bulk_delete_num for a group, d_level_num for
// one level. A level that came with the application keeps its icon.
void DownloadManager::confirmDelete() {
    RootFields& f = root_.fields();
    if (f.bulk_delete) {
        deleteGroup(f.bulk_delete_num);
        return;
    }
    const int n = f.d_level_num;
    store_.Deletelevel(n);
    if (!store_.packaged(n)) art::frame(icon(n), kIconAbsent);
    root_.MainStorage();
}

// ---- the single-level queue

void DownloadManager::level_download_check() {
    RootFields& f = root_.fields();
    const int n = f.d_level_num;
    if (!isLevelNumber(n) || store_.packaged(n) || store_.stored(n)) return;
    // Must be worked out before the level is added, or the queue would never look empty. Tapping
    // 12 with nothing queued starts it at once; tapping 13 meanwhile only makes the queue 12, 13.
    // After a failure the head is still queued, so a new tap waits behind it too.
    const bool idle = f.download_progressArr.size() == 0 && !f.leveldownload_proccesing;
    addLevelOnce(f.download_progressArr, n);
    stateChange();
    if (!idle) return;
    f.load_error = false;
    f.leveldownload_proccesing = true;
    level_download_init();
}

void DownloadManager::level_download_init() {
    RootFields& f = root_.fields();
    const int n = firstLevel(f.download_progressArr);
    if (!isLevelNumber(n)) return;
    f.level_download = n;
    // The level travels with the callback, so the result is checked against the level that was
    // asked for even if level_download changes meanwhile.
    single_.start(n, f.srcUrl, f.new_srcUrl,
                  [this, n](ModuleDownload::Result result) { levelArrived(n, std::move(result)); });
}

void DownloadManager::levelArrived(int level, ModuleDownload::Result result) {
    RootFields& f = root_.fields();
    if (!keep(level, result)) {
        // The queue stops with the level at its head; the network's return on the level page
        // starts it again.
        if (onLevelPage()) stateChange();
        f.leveldownload_proccesing = false;
        return;
    }
    // Entered as completed before it leaves the queue, so the stateChange below both saves the
    // result and turns the icon to stored.
    addLevelOnce(f.download_completedArr, level);
    root_.store(f.download_completedArr);
    root_.analytics().logLeveldownload("level_download :" + std::to_string(level));
    // Removed only from the head. With 12, 13 queued and 12 arriving, 13 becomes the head and
    // level_download_init takes it next.
    if (firstLevel(f.download_progressArr) == level) removeLevelOnce(f.download_progressArr, level);
    stateChange();
    // Cleared before the empty-queue return, so the next tap finds the queue idle and can start
    // it.
    f.leveldownload_proccesing = false;
    if (f.download_progressArr.size() == 0) return;
    f.leveldownload_proccesing = true;
    level_download_init();
}

// ---- the network

void DownloadManager::onConnection(bool available) {
    // Expects isNetworkFailed to be set already, because nointernet_popup_show reads it. Only the
    // single queue is restarted here.
    RootFields& f = root_.fields();
    const bool queued = f.download_progressArr.size() > 0;
    if (available) {
        // The running test keeps a repeated "available" report from starting the head a second
        // time.
        if (onLevelPage() && queued && !single_.running()) {
            f.leveldownload_proccesing = true;
            level_download_init();
        }
        if (popupShown()) art::visible(root_.instance("download_popup.txtInfo1"), false);
        return;
    }
    if (onLevelPage() && queued) nointernet_popup_show();
    if (popupShown()) art::visible(root_.instance("download_popup.txtInfo1"), true);
}

}  // namespace qm
