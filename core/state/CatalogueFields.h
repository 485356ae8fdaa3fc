#pragma once
// Menus and level catalogue: completion and stars, opened levels, level modules and
// downloads, the current level, the level page, chapters, settings, news and privacy.
// CompletedLevels itself is the save core's `sharedobj.data`.
//
// Numbered families are arrays indexed by their numbers (index 0 unused):
// Level<n>star<k> is LevelStar[n][k], levelfinish<n> is levelfinish[n], hcount<k> is
// hcount[k], loader_count<k> is loader_count[k]. RootFields answers their composed names.
#include <array>
#include <cstdint>
#include <string>

#include "core/state/AttachedLevelFields.h"
#include "platform/display/Filter.h"
#include "platform/values/Value.h"

namespace qm {

struct CatalogueFields {
    // ---- current level, level page, chapters, level loading
    std::int32_t ssst = 1;  // the current level, 1 to 50
    std::int32_t gameno = 0;
    std::int32_t chaptergloww = 0;  // written to the record, never read back
    std::int32_t chapterNum = 1;
    std::int32_t pageNumber = 1;
    static constexpr double MASK_WIDTH = 1980;  // the level page's scroller viewport
    static constexpr double MASK_HEIGHT = 1080;
    std::int32_t catlevlId1 = 1;
    std::int32_t catlevlId2 = 1;
    std::int32_t catlevlId3 = 1;
    bool nextlvl = false;
    bool nextstop = false;
    bool getkey = false;
    bool LevelRewardPromo = false;
    bool ProfileEnter = true;
    bool Cutscenevar = false;
    std::int32_t TLevelSelectNO = 0;  // written to the record, never read back
    double lpanx = 0;                 // written to the record, never read back
    std::int32_t ct2 = 0;             // completed levels of chapter 2, written only
    std::int32_t ct3 = 0;             // completed levels of chapter 1, written only
    std::int32_t str3 = 0;            // language button number, written only
    bool setlangvar = false;
    bool setanimvar = false;
    Value CurrentDayDate;  // set at "Maintitle"
    // The level page's working values, set by its entry script: the glow of a chosen level,
    // the range shown, the page ranges of the two chapters (index 1 to 4, "" at 0).
    GlowFilter cglowk;
    std::int32_t FE1 = 0;
    std::int32_t FE2 = 0;
    std::int32_t st1 = 0;
    bool moveNot = false;
    bool _mouseOver = false;
    Value Level1 = Value::array();
    Value Level2 = Value::array();
    // The game page: the module address the loader starts from, whether an advert was shown
    // at this level start, and the object handed to the level's getAccess.
    std::string strUrl;
    std::string urlstr;
    bool adloaded = false;
    Value obj = Value::object();
    // Store links of the promoted titles that the congratulation screen's strip opens by its
    // frame (index 1 to 13, "" at 0); set by the title set-up.
    Value newpromarr = Value::array();

    // ---- completion and stars
    std::array<std::array<bool, 4>, 51> LevelStar{};  // Level<n>star<k>, n 1..50, k 1..3
    std::array<bool, 51> levelfinish{};               // levelfinish<n>
    std::array<bool, 8> hcount{};                     // hcount<k>, k 1..7
    std::int32_t totalstarcount = 0;
    std::int32_t LearderValue = 0;      // number of completed levels: the price band
    Value StarArray1 = Value::array();  // saved as a copy
    Value LevelOpenedArr = Value::array();
    Value RarrWaitingRemove = Value::array();
    Value PlayingLevel = Value::array();
    Value DeleteCheckArray = Value::array();
    std::int32_t lastEntryNo = 1;
    double LastEntryLevel = 1;  // written only
    std::int32_t lastEnter = 1;
    bool levelComplete = false;
    // At a completion: the hints and skips spent on the level, captured before the counters
    // go back to 0 (the level reward panel reads them).
    std::int32_t UseCoinCount = 0;
    std::int32_t UseCoinCount1 = 0;
    bool nextBtnClick = false;  // the congratulation's Next is leaving the level
    bool starplay = false;
    bool isRandomLevel = false;
    Value SpentCount = levelIndexedList(102);
    Value SpentCountskip = levelIndexedList(102);

    // ---- level modules and downloads
    std::string srcUrl;      // primary level folder (a setting); the server switch replaces it
    std::string new_srcUrl;  // fallback level folder (a setting)
    Value download_progressArr = Value::array();
    bool leveldownload_proccesing = false;
    Value download_completedArr = Value::array();
    Value downloadQueArray = Value::array();
    Value bulkdownloadprocessArray = Value::array();
    std::array<std::int32_t, 6> loader_count{};  // loader_count<k>, k 1..5
    // The download pop-up: its loaders, the page and rows last drawn, group downloads.
    Value arrayLoader = Value::array();
    std::int32_t page_num = 1;
    std::int32_t starting_point = 1;
    std::int32_t ending_point = 1;
    bool bulk_delete = false;
    bool downloadproceesing = false;
    bool level_download_conform = false;
    bool level_delete_conform = false;
    bool completed_levels_delete = true;
    bool load_error = false;
    bool initial_level_loaded = false;
    bool adsshow = false;  // a level was opened once
    std::int32_t level_download = 1;
    std::int32_t d_level_num = 0;      // the level whose download icon was tapped last
    std::int32_t download_limit = 0;   // the group being fetched
    std::int32_t download_count = 0;   // the level of that group being fetched, 0 when idle
    std::int32_t end_limit = 0;        // that group's last level, 0 when idle
    std::int32_t bulk_delete_num = 0;  // the group the delete confirmation is for

    // ---- settings, news, update notice, privacy
    std::string server = "local";
    std::int32_t serverno = 1;
    std::string version1;
    std::string newvar;
    std::string newgameavailable;  // "YES" while the app version feed announces a new game
    std::string newgamelink;
    std::string newgameicon;        // kept from the feed; nothing shows it
    std::string urlLocal;           // kept from the feed; nothing uses it
    std::string newGamelaunchLink;  // the announced game's store page (new-game promotion)
    std::string NewgameNameId;      // its name in the analytics events
    bool IsUpdateClicked = false;   // the update notice was shown once (saved, nothing reads it)
    bool newgameswf = false;        // the new-game promotion module is loaded and its icon made
    std::int32_t upcoming1 = 5;
    std::int32_t upcoming2 = 0;
    std::string cate2 = "YES";
    std::string cate3 = "YES";
    std::uint32_t fpromo1 = 1;
    std::uint32_t fpromo2 = 2;
    std::int32_t fpromonews1 = 1;
    std::int32_t fpromonews2 = 1;
    bool instapopshow = false;
    bool ReadPrivacy = false;
    std::string nameStr = "PLAYER001";
};

}  // namespace qm
