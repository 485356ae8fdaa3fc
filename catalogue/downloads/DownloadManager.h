#pragma once
// Fetching and deleting level modules ahead of time, in two ways besides the game page's own
// download:
//
//   one level      the download icon d<n> of a level button: a tap asks (or, with the
//                  confirmation's box ticked, at once) to download or delete the level; the
//                  downloads wait in one queue, first in first out, each level once.
//   a group        the group pop-up of the title and the level page: a row per group of
//                  levels (DownloadGroups.h) with its count, its download and delete buttons;
//                  the groups wait in their own queue.
//
// Icon frames: 1 not on the device, 2 queued or downloading, 3 stored, 4 installed with the
// application.
//
// Every file goes through the signed-module path: it is stored only when its bundle is
// signed with the game's key for that level (and checked again at every load), and a file
// that is refused, or any failed download, is deleted. Each queue has its own download and
// so its own fallback after an HTTP 404; one download's 404 never moves another to the
// fallback folder.
//
// A failure stops its queue: the single queue's head stays and starts again when the
// network comes back while the level page shows; a group stays first and starts again with a
// download tap. Neither queue starts while the network is down.
#include <memory>
#include <set>
#include <string>

#include "catalogue/ModuleDownload.h"
#include "catalogue/downloads/DownloadGroups.h"
#include "platform/loop/EventLoop.h"

namespace qm {

class DisplayObject;
class LevelModuleStore;
class RootHost;

class DownloadManager {
public:
    DownloadManager(RootHost& root, LevelModuleStore& store, std::string signingKeyHex);
    ~DownloadManager();
    DownloadManager(const DownloadManager&) = delete;
    DownloadManager& operator=(const DownloadManager&) = delete;

    // ---- the level page's icons
    // The icon of level n was tapped.
    void Downloadlevelclicked1(int level);
    // By the icon of d_level_num: frame 1 queues the level, frame 3 deletes it (asking first).
    void Downloadlevelclicked();
    // Writes the record; on the level page, queued levels at frame 2 and fetched ones at 3.
    void stateChange();
    // On the level page, every icon of the chapter from what is on the device and queued.
    void levelinitialState();

    // ---- the confirmations and the no-internet notice
    void level_load_popupshow();
    void level_delete_popupshow();
    void nointernet_popup_show();

    // ---- the single-level queue
    void level_download_check();
    void level_download_init();

    // ---- the group pop-up and the group queue
    void Downloadlevelpopup();
    void Downloadpop_visible();
    void Downloadlevel_next();
    void Downloadlevel_prev();
    void Downloadlevelpopup_close();
    void chk_box_clicked();
    // Recounts the stored files of group g into loader_count<g> and redraws its row.
    void level_download_check(int group);
    void level_loader_check();
    void Bulk_Downloadinit(int group);
    void Bulk_level_download_init();
    void bulk_levelDownload_Direction();
    void Bulk_deleteinit(int group);

    // ---- the network monitor's report (after the flag isNetworkFailed was set)
    void onConnection(bool available);

    const ModuleDownload& levelDownload() const { return single_; }
    const ModuleDownload& groupDownload() const { return group_; }

    static constexpr int kIconAbsent = 1;
    static constexpr int kIconQueued = 2;
    static constexpr int kIconStored = 3;
    static constexpr int kIconInstalled = 4;

private:
    // The bytes pass the signature and level check and are stored whole; false otherwise
    // (then nothing of the level is left on the device).
    bool keep(int level, const ModuleDownload::Result& result);
    void levelArrived(int level, ModuleDownload::Result result);
    void groupFileArrived(int level, ModuleDownload::Result result);
    void deleteGroup(int group);
    void resetRow(int group);
    void wirePopups();
    void confirmDownload();
    void confirmDelete();
    void setRowText(int group, int frame);
    bool onLevelPage() const;
    bool popupShown() const;
    int chapter() const;
    std::shared_ptr<DisplayObject> icon(int level) const;
    std::shared_ptr<DisplayObject> row(const std::string& part, int group) const;
    DownloadGroup group(int g) const;

    RootHost& root_;
    LevelModuleStore& store_;
    std::string signingKeyHex_;
    ModuleDownload single_;
    ModuleDownload group_;
    // Groups stopped by a failed file this run: they keep their place in the queue but wait
    // for a download tap, so a later group finishing does not send their files again.
    std::set<int> stoppedGroups_;
};

}  // namespace qm
