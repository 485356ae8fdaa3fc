/*
 * Gives the library one flat set of names for operations that the host spreads over separate role
 * objects: art, session, sounds, menus, charges and links. named() wraps a host, typically for a
 * single expression, and a call on the result goes straight to the matching role. No answer is
 * kept here, so two calls in a row may differ if the host has changed between them.
 */
#pragma once
// HostNames: the host operations and fields the interface library reaches, under the names the
// library calls them by, each with the role of the host that answers it. This is the one place
// the library names a host role; its panels, small symbols and the bridge ask through it.
#include <cstdint>
#include <string>
#include <utility>

#include "level_runtime/HelpPrices.h"
#include "level_runtime/LevelHost.h"
#include "level_runtime/LevelRuntimeFields.h"
#include "platform/values/Value.h"

namespace qm {

class DisplayObject;
class HostedLevel;

// Holds the host by reference and owns nothing, so a HostNames must not outlive the host it was
// made from. The methods are const because the wrapper itself does not change; many of the calls
// still change the host.
struct HostNames {
    const LevelHost& host;

    // ---- symbols and the attached level
    HostedLevel* attachedLevel() const { return host.art().attachedLevel(); }
    // ---- the level being played
    const std::string& Language() const { return host.session().Language(); }
    // Passes on a writable reference, so an assignment through it, such as the bridge's LevelVar =
    // false, reaches the fields the session handed out; a copy would lose it.
    LevelRuntimeFields& levelFields() const { return host.session().levelFields(); }
    std::int32_t ssst() const { return host.session().ssst(); }
    // ---- sounds
    bool bgsoundon() const { return host.sounds().bgsoundon(); }
    // Changes the setting that bgsoundon() reports, so a caller that wants the new value asks
    // afterwards.
    void bgsoundvarcheck() const { host.sounds().bgsoundvarcheck(); }
    void btnSoundFun() const { host.sounds().btnSoundFun(); }
    bool effctsound() const { return host.sounds().effctsound(); }
    void effectsoundvarcheck() const { host.sounds().effectsoundvarcheck(); }
    void panelsoundvarcheck() const { host.sounds().panelsoundvarcheck(); }
    void Playsound(const std::string& name) const { host.sounds().Playsound(name); }
    void stopAllSounds() const { host.sounds().stopAllSounds(); }
    bool voicesound() const { return host.sounds().voicesound(); }
    void voicesoundvarcheck() const { host.sounds().voicesoundvarcheck(); }
    // ---- menus and screens
    void coinPanel() const { host.menus().coinPanel(); }
    void EarnPanelFun() const { host.menus().EarnPanelFun(); }
    void eneryadded() const { host.menus().eneryadded(); }
    void gliteronofffun(int level) const { host.menus().gliteronofffun(level); }
    void hmodecheck() const { host.menus().hmodecheck(); }
    void langfun() const { host.menus().langfun(); }
    void MainMenu() const { host.menus().MainMenu(); }
    void mmodecheck() const { host.menus().mmodecheck(); }
    void onEarnFun22() const { host.menus().onEarnFun22(); }
    void onEarnFun24() const { host.menus().onEarnFun24(); }
    void onEarnFun33() const { host.menus().onEarnFun33(); }
    void pauseGame() const { host.menus().pauseGame(); }
    void PuzzleVideoFun() const { host.menus().PuzzleVideoFun(); }
    void walkthroughFun(int level) const { host.menus().walkthroughFun(level); }
    // ---- charges and prices
    Value arrGlitercoindeducted() const { return host.charges().arrGlitercoindeducted(); }
    Value arrGliterEnabled() const { return host.charges().arrGliterEnabled(); }
    // The callback is taken by value and moved on, so it is handed over without a further copy
    // here.
    void deductSkiplevelkeys(int unused, LevelCharges::Granted answer) const {
        host.charges().deductSkiplevelkeys(unused, std::move(answer));
    }
    bool dontshow_hintvar2() const { return host.charges().dontshow_hintvar2(); }
    // puzzleScreen picks the price set: the puzzle bar's labels ask with true, the other labels
    // with false.
    SpendCosts prices(bool puzzleScreen) const { return host.charges().prices(puzzleScreen); }
    std::int32_t REQUIRED_GLITER_COINS() const { return host.charges().REQUIRED_GLITER_COINS(); }
    void showWalletCounters(DisplayObject& hud) const { host.charges().showWalletCounters(hud); }
    // ---- outside links
    void ContactFun2() const { host.links().ContactFun2(); }
    void EmailVek() const { host.links().EmailVek(); }
    void FbVek() const { host.links().FbVek(); }
    void InstaVek() const { host.links().InstaVek(); }
    void openWalkthroughSite() const { host.links().openWalkthroughSite(); }
    void rateusFun() const { host.links().rateusFun(); }
    void shareGameFun() const { host.links().shareGameFun(); }
    void sharingFun() const { host.links().sharingFun(); }
    void support1() const { host.links().support1(); }
    void support2() const { host.links().support2(); }
    void support3() const { host.links().support3(); }
    void support4() const { host.links().support4(); }
    void support5() const { host.links().support5(); }
    void TweetVek() const { host.links().TweetVek(); }
    void WappFVek() const { host.links().WappFVek(); }
    void WappFVek1() const { host.links().WappFVek1(); }
};

// The braces bind the reference member directly to the argument, which must therefore be an object
// that lives on, not a temporary.
inline HostNames named(const LevelHost& host) {
    return {host};
}

}  // namespace qm
