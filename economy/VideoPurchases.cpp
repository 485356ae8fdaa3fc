/*
 * Sells and opens two outside videos, the walkthrough of a level and the solution of the puzzle on
 * screen. Each flow stores the chosen numbers in RootFields, tests link and connection, then opens
 * a help already paid for or goes on to the offer. The offer may show the pop-up, charge at once
 * or send the player to the store. The charge ends in a page method that records the help as paid
 * before opening its link. The later steps read the stored numbers, so the entry has to run first.
 */
#include "economy/VideoPurchases.h"

#include "core/RootHost.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/RootFields.h"
#include "economy/Economy.h"
#include "economy/PaidOnce.h"
#include "economy/RewardedAdverts.h"
#include "economy/SpendCore.h"
#include "economy/SpendPanels.h"
#include "economy/StorePage.h"
#include "economy/Wallet.h"
#include "level_runtime/Art.h"
#include "level_runtime/HostedLevel.h"
#include "platform/device/Settings.h"
#include "platform/net/Links.h"

namespace qm {

namespace {

// A text entry of a list by index; "" for no list, an index outside it or no text.
std::string textAt(const Value& list, long index) {
    if (!list.isArray() || index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
    const Value entry = list.at(static_cast<std::size_t>(index));
    return entry.isText() ? entry.asText() : std::string();
}

}  // namespace

// The match is exact, and the length test comes first so that the character after the prefix
// exists when it is read. A host of 10 characters makes a prefix of 18, so the link needs at least
// 19 characters and a slash at index 18. The bare host without a path is refused, and an empty
// host refuses every link.
bool VideoPurchases::acceptableLink(const std::string& url, const std::string& videoHost) {
    const std::string prefix = "https://" + videoHost;
    if (videoHost.empty() || url.size() <= prefix.size() || url.compare(0, prefix.size(), prefix) != 0) return false;
    // The host must end where the path begins: https://video.example.invalid.evil/ is not it.
    return url[prefix.size()] == '/' && Links::acceptable(url);
}

bool VideoPurchases::openable(const std::string& url) const {
    return acceptableLink(url, e_.host().settings().endpoint("videoHost"));
}

// Runs ahead of a charge or an opening. After true the panel is already hidden and the notice
// shown, so the caller has to stop.
bool VideoPurchases::offlineSaid(SpendKind panel) {
    if (!e_.fields().isNetworkFailed) return false;
    e_.panels().hide(panel);
    e_.adverts().showNoVideoNotice();
    return true;
}

std::string VideoPurchases::walkthroughLink(int level) const {
    return textAt(e_.fields().arrWalkthroughUrl, level);
}

// With gameIdNum 3 and skippuzzleNum 2 this reads table[1][3][2]. A missing table or row ends as
// an empty link, which openable refuses, so the puzzle counts as having no video.
std::string VideoPurchases::puzzleLink() const {
    const RootFields& f = e_.fields();
    const Value& table = f.arrskipvideoUrl;
    const Value rows = table.isArray() && table.size() > 1 ? table.at(1) : Value();
    const Value row = rows.isArray() && f.gameIdNum >= 0 && static_cast<std::size_t>(f.gameIdNum) < rows.size()
                          ? rows.at(static_cast<std::size_t>(f.gameIdNum))
                          : Value();
    return textAt(row, f.skippuzzleNum);
}

// The press flips the frame of the box, not the flag: frame 2 goes to frame 1 and false, another
// frame to frame 2 and true. flag and key have to belong to the same field, because storeKey is
// given only the name.
void VideoPurchases::toggleSwitch(const std::shared_ptr<DisplayObject>& box, bool& flag, const char* key) {
    e_.host().ClickSound();
    const bool tick = art::currentFrame(box) != 2;
    art::frame(box, tick ? 2 : 1);
    flag = tick;
    if (auto level = e_.host().hostedLevel()) art::frame(level->settingsCheckBox(), tick ? 2 : 1);
    art::frame(e_.host().instance("settingPanels.chk_box"), tick ? 2 : 1);
    e_.host().storeKey(key);
    e_.host().MainStorage();
}

// ---------------------------------------------------------------- walkthrough

void VideoPurchases::walkthroughFun(int level) {
    // The link is tested before the connection, so a level without a usable link ends silently,
    // with no offline notice.
    RootFields& f = e_.fields();
    f.walkthorughNum = level;
    // Nothing is sold that cannot be shown.
    if (!openable(walkthroughLink(level)) || offlineSaid(SpendKind::Walkthrough)) return;
    if (paid::holdsLevel(paid::ofDifficulty(f, paid::List::Walkthroughs), level))
        gotoWalkthroughPage(f.ssst);
    else
        deductWalkthroughCoins();
}

// Asks first whether the level is paid, then whether the balance covers the price. A refused
// charge comes back here: with a price of 5 and a balance of 3, take returns false, this runs
// again and the last branch opens the store.
void VideoPurchases::deductWalkthroughCoins() {
    RootFields& f = e_.fields();
    SpendPanels& panels = e_.panels();
    auto clip = panels.panel(SpendKind::Walkthrough);
    panels.show(SpendKind::Walkthrough);
    art::frame(clip, 1);
    f.selectedState = RootFields::ENABLE_WALKTHROUGH_COINS;
    e_.core().initValue();
    const int price = f.REQUIRED_WALKTHROUGH_COINS;
    // arrWalkthroughEnabled counts as paid here although walkthroughFun does not ask it, so such a
    // level still gets the pop-up, on frame 3, and opens without a charge.
    if (paid::holdsLevel(paid::ofDifficulty(f, paid::List::Walkthroughs), f.walkthorughNum) ||
        paid::holdsLevel(f.arrWalkthroughEnabled, f.walkthorughNum)) {
        art::frame(clip, 3);
        panels.languageTexts(SpendKind::Walkthrough, {"txt1"});
        f.isEnoughCoinAvaiable_Walkthrough = true;
    } else if (f.TotalGemCount >= price) {
        // videoseen works once: it is cleared and the pop-up closed. Tested before
        // dontshow_videovar, it keeps a ticked box from charging in this pass.
        if (f.videoseen) {
            f.videoseen = false;
            panels.hide(SpendKind::Walkthrough);
        } else if (f.dontshow_videovar) {
            deductCoinsWalkthrough();
        } else {
            art::frame(clip, 1);
            art::counterText(art::at(clip, "txt1.txt"), std::to_string(price));
            panels.languageTexts(SpendKind::Walkthrough, {"txt1"});
            f.isEnoughCoinAvaiable_Walkthrough = true;
        }
    } else {
        panels.hide(SpendKind::Walkthrough);
        e_.store().earnCoins(0);
        e_.store().visibleenergypanel();
    }
    panels.arm(SpendKind::Walkthrough, "mcWalkthroughAction",
               [this](const std::string& pressed) { mcWalkthroughAction(pressed); });
}

void VideoPurchases::mcWalkthroughAction(const std::string& pressed) {
    RootFields& f = e_.fields();
    SpendPanels& panels = e_.panels();
    auto clip = panels.panel(SpendKind::Walkthrough);
    if (pressed == "btnConfirm") {
        e_.host().ClickSound();
        // Frame 3 is how the offer marks a paid level, so the press opens the video; on another
        // frame it buys.
        if (art::currentFrame(clip) == 3) {
            panels.hide(SpendKind::Walkthrough);
            if (!offlineSaid(SpendKind::Walkthrough)) gotoWalkthroughPage(f.ssst);
        } else {
            deductCoinsWalkthrough();
        }
    } else if (pressed == "btnConfirm1") {
        art::spinner(art::at(clip, "pros1"), true);
        e_.host().ClickSound();
        e_.displayIncentivizedAd();
    } else if (pressed == "btnClose") {
        e_.host().ClickSound();
        panels.hide(SpendKind::Walkthrough);
    } else if (pressed == "chk_box") {
        toggleSwitch(art::at(clip, "chk_box"), f.dontshow_videovar, "dontshow_videovar");
    }
}

void VideoPurchases::deductCoinsWalkthrough() {
    RootFields& f = e_.fields();
    if (offlineSaid(SpendKind::Walkthrough)) return;
    // Tested again at the charge: a balance short of the price is offered the store instead.
    if (!e_.wallet().take(Currency::Videos, f.REQUIRED_WALKTHROUGH_COINS)) {
        deductWalkthroughCoins();
        return;
    }
    // take changes the balance and its entry in the record but writes nothing, so the record is
    // written here before the level is marked as paid.
    e_.host().MainStorage();
    e_.wallet().updateCoins();
    e_.panels().hide(SpendKind::Walkthrough);
    gotoWalkthroughPage(f.ssst);
}

// The level joins the paid list of the current difficulty and the record is written before the
// link opens, so the help already counts as paid when the player leaves for the video.
void VideoPurchases::gotoWalkthroughPage(int level) {
    RootFields& f = e_.fields();
    f.walkthorughNum = level;
    paid::addLevel(paid::ofDifficulty(f, paid::List::Walkthroughs), level);
    e_.host().storeKey(paid::keyOfDifficulty(f, paid::List::Walkthroughs));
    e_.host().MainStorage();
    const std::string url = walkthroughLink(level);
    if (openable(url)) e_.host().links().openLink(url);
}

// ---------------------------------------------------------------- puzzle video

void VideoPurchases::PuzzleVideoFun() {
    RootFields& f = e_.fields();
    auto level = e_.host().hostedLevel();
    if (!level) return;
    // These two numbers fix the puzzle for the rest of the flow: the link and the paid key are
    // made from them, not from the screen at the time of the charge.
    f.skippuzzleNum = level->puzzleNumber();
    f.gameIdNum = f.ssst;
    if (!openable(puzzleLink())) {
        // A puzzle without its video: the purchase goes, nothing is charged.
        e_.panels().hide(SpendKind::PuzzleVideo);
        art::visible(art::at(level->puzzleBar(), "videobtn"), false);
        return;
    }
    if (offlineSaid(SpendKind::PuzzleVideo)) return;
    if (paid::holdsKey(paid::ofDifficulty(f, paid::List::PuzzleVideos), paid::key(f.gameIdNum, f.skippuzzleNum)))
        gotoskipvideoPage();
    else
        deductvideoPuzzleCoins();
}

// Same order as the walkthrough's offer, but payment is looked up in one list, by a key made from
// level and puzzle together.
void VideoPurchases::deductvideoPuzzleCoins() {
    RootFields& f = e_.fields();
    SpendPanels& panels = e_.panels();
    panels.containerFrame(SpendKind::PuzzleVideo, 2);
    panels.show(SpendKind::PuzzleVideo);
    auto clip = panels.panel(SpendKind::PuzzleVideo);
    f.selectedState = RootFields::VIDEO_PUZZLE_EARN_COINS;
    e_.core().initValue();
    const int price = f.REQUIRED_VIDEO_PUZZLE_COINS;
    if (paid::holdsKey(paid::ofDifficulty(f, paid::List::PuzzleVideos), paid::key(f.gameIdNum, f.skippuzzleNum))) {
        art::frame(clip, 3);
        panels.languageTexts(SpendKind::PuzzleVideo, {"txt1"});
        f.isEnoughCoinAvaiable1 = true;
    } else if (f.TotalGemCount >= price) {
        art::frame(clip, 1);
        if (f.videoseen) {
            f.videoseen = false;
            panels.hide(SpendKind::PuzzleVideo);
        } else if (f.dontshow_puzzlevideovar) {
            deductCoins1();
        } else {
            art::counterText(art::at(clip, "txt1.num"), std::to_string(price));
            panels.languageTexts(SpendKind::PuzzleVideo, {"txt1"});
            f.isEnoughCoinAvaiable1 = true;
        }
    } else {
        panels.hide(SpendKind::PuzzleVideo);
        e_.store().earnCoins(0);
        e_.store().visibleenergypanel();
    }
    panels.arm(SpendKind::PuzzleVideo, "mcVideoPuzzleAction",
               [this](const std::string& pressed) { mcVideoPuzzleAction(pressed); });
}

void VideoPurchases::mcVideoPuzzleAction(const std::string& pressed) {
    RootFields& f = e_.fields();
    SpendPanels& panels = e_.panels();
    auto clip = panels.panel(SpendKind::PuzzleVideo);
    // Both confirm buttons take the same path; the frame, not the button, decides between opening
    // and charging.
    if (pressed == "btnConfirm" || pressed == "btnConfirm2") {
        if (art::currentFrame(clip) == 3) {
            panels.hide(SpendKind::PuzzleVideo);
            if (!offlineSaid(SpendKind::PuzzleVideo)) gotoskipvideoPage();
        } else {
            deductCoins1();
        }
    } else if (pressed == "btnConfirm1") {
        art::spinner(art::at(clip, "pros1"), true);
        e_.host().ClickSound();
        e_.displayIncentivizedAd();
    } else if (pressed == "btnClose") {
        panels.hide(SpendKind::PuzzleVideo);
    } else if (pressed == "chk_box") {
        toggleSwitch(art::at(clip, "chk_box"), f.dontshow_puzzlevideovar, "dontshow_puzzlevideovar");
    }
}

void VideoPurchases::deductCoins1() {
    RootFields& f = e_.fields();
    if (offlineSaid(SpendKind::PuzzleVideo)) return;
    // Tested again at the charge: a balance short of the price is offered the store instead.
    if (!(f.TotalGemCount >= f.REQUIRED_VIDEO_PUZZLE_COINS)) {
        deductvideoPuzzleCoins();
        return;
    }
    if (auto level = e_.host().hostedLevel()) {
        const std::string label = level->screenLabel();
        // Of the screen labels only zoom51 to zoom55 are logged: zoom53 with ssst 7 gives "Level 7
        // Puzzle 3 Video". The balance test above comes first, so a purchase turned back for lack
        // of videos logs nothing.
        for (int k = 1; k <= 5; ++k)
            if (label == "zoom5" + std::to_string(k))
                e_.host().analytics().log_LEVEL_EVENT(
                    "Level " + std::to_string(f.ssst) + " Puzzle " + std::to_string(k) + " Video", f.ssst);
    }
    e_.wallet().take(Currency::Videos, f.REQUIRED_VIDEO_PUZZLE_COINS);
    e_.host().MainStorage();
    e_.panels().hide(SpendKind::PuzzleVideo);
    e_.wallet().updateCoins();
    gotoskipvideoPage();
}

// Adds the same key that PuzzleVideoFun looks for, so the next press on this puzzle in this
// difficulty skips the offer.
void VideoPurchases::gotoskipvideoPage() {
    RootFields& f = e_.fields();
    paid::addKey(paid::ofDifficulty(f, paid::List::PuzzleVideos), paid::key(f.gameIdNum, f.skippuzzleNum));
    e_.host().storeKey(paid::keyOfDifficulty(f, paid::List::PuzzleVideos));
    e_.host().MainStorage();
    const std::string url = puzzleLink();
    if (openable(url)) e_.host().links().openLink(url);
}

}  // namespace qm
