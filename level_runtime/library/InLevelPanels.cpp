// The heads-up display, the settings panel, the puzzle bar, the help panel and the hint
// button: their set-ups and price labels.
#include "level_runtime/library/InLevelPanels.h"

#include "level_runtime/Art.h"
#include "level_runtime/library/HostLists.h"
#include "level_runtime/library/HostNames.h"
#include "platform/values/NumberText.h"

namespace qm {

namespace {

// The sign is put on without looking at the price, so 2 gives "-2" and 0 gives "-0".
std::string minus(int price) {
    return "-" + std::to_string(price);
}

// Asks the host anew for each label, so a label shows the price at the time it is filled and must
// be filled again after a change.
SpendCosts costs(const LevelHost& host, bool puzzleScreen) {
    return named(host).prices(puzzleScreen);
}

}  // namespace

std::string PriceLabels::walkthrough(const LevelHost& host) {
    return minus(costs(host, false).walkthrough);
}
std::string PriceLabels::hint(const LevelHost& host) {
    return minus(costs(host, false).hint);
}
std::string PriceLabels::puzzleHint(const LevelHost& host) {
    return minus(costs(host, true).hint);
}
std::string PriceLabels::puzzleVideo(const LevelHost& host) {
    return minus(costs(host, true).videoPuzzle);
}
std::string PriceLabels::puzzleSkip(const LevelHost& host) {
    return minus(costs(host, true).skipPuzzle);
}
// Asks for the ordinary prices, not the puzzle screen's, so this can differ from puzzleSkip()
// although both read skipPuzzle.
std::string PriceLabels::helpSkip(const LevelHost& host) {
    return minus(costs(host, false).skipPuzzle);
}

// ---------------------------------------------------------------- heads-up display

void GamePlayPanel::onSymbolBuilt() {
    // These two labels are refreshed at every add to the stage as well as on the first frame; the
    // walkthrough label is set on the first frame only.
    onAddedToStage("glitterPrice", [this] { setGlitterPrice(); });
    onAddedToStage("hintPrice", [this] { setHintPrice(); });
}

void GamePlayPanel::setGlitterPrice() {
    LevelHost* h = host();
    if (!h) return;
    // The list may hold the number as text: with ssst() at 7, an entry 7 or "7" counts as paid. A
    // value that is not an array counts as unpaid, so the full price shows.
    const bool paid = listHoldsLevel(named(*h).arrGlitercoindeducted(), named(*h).ssst());
    art::text(find("Glow_btn.txt"), paid ? "0" : std::to_string(named(*h).REQUIRED_GLITER_COINS()));
}

void GamePlayPanel::setHintPrice() {
    LevelHost* h = host();
    if (!h) return;
    art::text(find("Ltxt1.txt.txt"), PriceLabels::hint(*h));
    art::alpha(find("Ltxt1.txt"), 1);
}

void GamePlayPanel::onFirstFrame() {
    // Stopping comes before the host test, so the panel stays on this frame even when there is no
    // host to fill it.
    stop();
    LevelHost* h = host();
    if (!h) return;
    // The handlers capture the bridge object itself, not this local name, so they stay valid after
    // the method returns for as long as the bridge exists.
    CommonCode& b = bridge();
    auto glow = find("Glow_btn");
    art::frame(glow, listHoldsLevel(named(*h).arrGliterEnabled(), named(*h).ssst()) ? 1 : 2);
    setGlitterPrice();
    onPress("Glow_btn", "gliteronfun", [&b] { b.gliteronfun(); });
    named(*h).showWalletCounters(*this);
    onPress("store1", "gotostorefun1", [&b] { b.gotostorefun1(); });
    onPress("store", "gotostorefun", [&b] { b.gotostorefun(); });
    onPress("walk_btn", "gotowalkthrough", [&b] { b.gotowalkthrough(); });
    onPress("hcount", "gotostorefun", [&b] { b.gotostorefun(); });
    onPress("scount", "gotostorefun2", [&b] { b.gotostorefun2(); });
    onPress("vcount", "gotostorefun1", [&b] { b.gotostorefun1(); });
    // Set on each entry, because a reused panel still has the visibility its last level left.
    art::visible(find("s_hint"), true);
    art::visible(find("video_hint"), false);
    onPress("pause_btn", "pauseGame", [&b] { b.pauseGame(); });
    art::text(find("walk_btn.txt.txt"), PriceLabels::walkthrough(*h));
    setHintPrice();
}

// ---------------------------------------------------------------- settings panel

void SettingsPanel::onFirstFrame() {
    stop();
    CommonCode& b = bridge();
    onPress("chk_box", "paneloffmutefun", [&b] { b.paneloffmutefun(); });
    onPress("grate_btn", "funRateUs", [&b] { b.funRateUs(); });
    onPress("gHome_btn", "GotoLevels", [&b] { b.GotoLevels(); });
    onPress("gLevel_btn", "GotoHome", [&b] { b.GotoHome(); });
    onPress("mailvek", "supportfun5", [&b] { b.supportfun5(); });
    onPress("fbvek", "Contact1", [&b] { b.Contact1(); });
    onPress("instavek", "Contact2", [&b] { b.Contact2(); });
    onPress("tweetvek", "Contact3", [&b] { b.Contact3(); });
    onPress("Wappvek", "Contact4", [&b] { b.Contact4(); });
    onPress("gskip_btn", "Mlevelskipfun", [&b] { b.Mlevelskipfun(); });
    onPress("gbtnMute", "bgmutefun", [&b] { b.bgmutefun(); });
    onPress("gbtnMute1", "effectmutefun", [&b] { b.effectmutefun(); });
    onPress("gbtnMute2", "voicemutefun", [&b] { b.voicemutefun(); });
    onPress("Earn_btn", "gotostorefun", [&b] { b.gotostorefun(); });
    onPress("cbtn", "outMenuClose", [&b] { b.outMenuClose(); });
    onPress("ResetBtn", "ResetGameFun", [&b] { b.ResetGameFun(); });
    // These frames are the starting point for the bridge's mute operations, which flip whatever
    // frame they find. The presses above are wired even without a host, since the bridge tests for
    // one itself.
    if (LevelHost* h = host()) {
        art::frame(find("gbtnMute"), named(*h).bgsoundon() ? 1 : 2);
        art::frame(find("gbtnMute2"), named(*h).voicesound() ? 1 : 2);
        art::frame(find("gbtnMute1"), named(*h).effctsound() ? 1 : 2);
        // Reversed against the three above: true gives frame 2, the ticked box.
        art::frame(find("chk_box"), named(*h).dontshow_hintvar2() ? 2 : 1);
    }
    onPress("sharebtn", "gotoshareGame", [&b] { b.gotoshareGame(); });
}

// ---------------------------------------------------------------- puzzle bar

void PuzzleBar::onSymbolBuilt() {
    onAddedToStage("prices", [this] { setPrices(); });
}

void PuzzleBar::setPrices() {
    LevelHost* h = host();
    if (!h) return;
    art::text(find("hint_btn.txt.txt"), PriceLabels::puzzleHint(*h));
    art::text(find("videobtn.txt.txt"), PriceLabels::puzzleVideo(*h));
    art::text(find("skipbtn.txt.txt"), PriceLabels::puzzleSkip(*h));
}

void PuzzleBar::onFirstFrame() {
    stop();
    CommonCode& b = bridge();
    onPress("videobtn", "funpuzzlevideo", [&b] { b.funpuzzlevideo(); });
    // The stage handler alone would not cover a reused panel sent back to frame 1 without being
    // added again.
    setPrices();
    for (const char* label : {"hint_btn.txt", "videobtn.txt", "skipbtn.txt"}) art::alpha(find(label), 1);
}

// ---------------------------------------------------------------- help panel and hint button

void HelpPanel::onSymbolBuilt() {
    onAddedToStage("skipPrice", [this] {
        if (LevelHost* h = host()) art::text(find("n3.txt.txt"), PriceLabels::helpSkip(*h));
    });
}

void HintPriceButton::onSymbolBuilt() {
    // The host is looked up when the handler runs, so a button built before the host was set still
    // gets its price at a later add.
    onAddedToStage("hintPrice", [this] {
        if (LevelHost* h = host()) art::text(find("txt.txt"), PriceLabels::hint(*h));
    });
}

}  // namespace qm
