/*
 * Connects a running level to the game root. Most methods pass the call on to a root field, a root
 * method or one of the root's services (sound, economy, catalogue, online); a few add a check, an
 * order of steps or a default. The state kept here belongs to the level: its class space, the
 * attached level, a tweener made on demand and the channels it started. While the space or the
 * level is null, the methods here that need it fall back to the root, do nothing or send 0.
 * Clearing is split up: setAttached, setLevelSpace, stopLevelSounds and releaseTweener each reset
 * their own part only.
 */
#include "core/level_host/RootLevelHost.h"

#include <utility>

#include "core/GameRoot.h"
#include "core/subsystems/CatalogueServices.h"
#include "core/subsystems/EconomyServices.h"
#include "core/subsystems/OnlineServices.h"
#include "level_runtime/Art.h"
#include "level_runtime/HostedLevel.h"
#include "platform/device/Settings.h"
#include "platform/display/Stage.h"
#include "platform/net/Links.h"
#include "platform/tween/Tweener.h"

namespace qm {

RootLevelHost::RootLevelHost(GameRoot& root) : LevelHost(*this), root_(root) {}
// Defaulted here and not in the header, where Tweener is only declared: the unique_ptr needs the
// complete type to delete it.
RootLevelHost::~RootLevelHost() = default;

// Called with a level to attach and with null to detach. Swapping one level directly for another
// does not count as a detach, so the economy is told nothing then.
void RootLevelHost::setAttached(std::shared_ptr<HostedLevel> level) {
    // A level that goes takes every spend panel and stored answer with it.
    if (!level && attached_) root_.economy().levelDetached();
    // Comes after levelDetached, so during that call attachedLevel() still answers the level that
    // is leaving, and before the root is told, which then finds the new state.
    attached_ = std::move(level);
    root_.levelChangedUnderExitPanel();
}

// The next tweener() call builds a fresh one on the stage of that moment. References handed out
// earlier are dead after this.
void RootLevelHost::releaseTweener() {
    tweener_.reset();
}

// ================================================================ the level's uses

EventLoop& RootLevelHost::loop() {
    return root_.loop();
}

// Made on first use, since the host can exist before the game has a stage; without one this throws
// instead of returning. The reference holds until releaseTweener.
Tweener& RootLevelHost::tweener() {
    if (!tweener_) {
        Stage* stage = root_.stage();
        if (!stage) throw std::logic_error("a level's tweens need the game on the stage");
        tweener_ = std::make_unique<Tweener>(*stage);
    }
    return *tweener_;
}

std::shared_ptr<DisplayObject> RootLevelHost::getClass(const std::string& name) {
    return root_.getClass(name);
}

// The level's own class wins over one of the same name in the root. The space is asked only for
// names it owns itself; everything else, and every name while no space is set, goes to the root.
std::shared_ptr<DisplayObject> RootLevelHost::getClass1(const std::string& name) {
    if (levelSpace_ && levelSpace_->hasOwnClass(name)) return levelSpace_->getClass(name);
    return root_.getClass(name);
}

SoundChannelId RootLevelHost::playSound(const std::string& className, const SoundOptions& options, bool) {
    // The sound service finds a level's sounds through the level's space, whose chain ends
    // in the libraries' and the main module's.
    SoundService& sound = root_.sound();
    // Drops finished channels before adding one, so the list does not grow with each sound of a
    // long level. With 4 and 5 recorded and 4 finished, starting 6 leaves 5 and 6.
    std::erase_if(levelChannels_, [&sound](SoundChannelId c) { return !sound.isPlaying(c); });
    const SoundChannelId channel = sound.playIfKnown(className, options);
    // A channel that tests false stands for no sound started, so there is nothing to stop later.
    // The caller still gets it back.
    if (channel) levelChannels_.push_back(channel);
    return channel;
}

// The list is emptied before the first stop, so the loop runs over a list of its own and a second
// call finds nothing to stop.
void RootLevelHost::stopLevelSounds() {
    for (SoundChannelId channel : std::exchange(levelChannels_, {})) root_.sound().stop(channel);
}

// The channel stays in levelChannels_ until a later playSound finds it no longer playing or
// stopLevelSounds empties the list.
void RootLevelHost::stopSound(SoundChannelId channel) {
    root_.sound().stop(channel);
}
void RootLevelHost::setSoundVolume(SoundChannelId channel, double volume) {
    root_.sound().setVolume(channel, volume);
}
// Reaches every sound of the service, menu music included, unlike stopLevelSounds, which knows
// only the channels playSound recorded.
void RootLevelHost::stopAllSounds() {
    root_.sound().stopAll();
}
void RootLevelHost::ClickSound() {
    root_.ClickSound();
}
void RootLevelHost::btnSoundFun() {
    root_.btnSoundFun();
}
void RootLevelHost::Playsound(const std::string& name) {
    root_.Playsound(name);
}

// Answers an object for any level number. A missing entry, or one that is not an object, is
// replaced in root_.games by an empty object, so callers can read fields without testing first.
Value RootLevelHost::Game(int level) {
    Value record = root_.games.get(level);
    if (record.isObject()) return record;
    record = Value::object();
    root_.games.set(level, record);
    return record;
}

void RootLevelHost::storeData1(const Value& record) {
    root_.storeData1(record);
}

// True when the root is in a mode the caller's flag lacks: Hardmode on with hard false gives true.
// The test goes one way only, so hard true with Hardmode off does not count as a change.
bool RootLevelHost::isChanged(bool hard, bool medium) {
    return (root_.Hardmode && !hard) || (root_.Mediummode && !medium);
}

// Either holder may be missing from the level's timeline; the one that is there is still moved.
void RootLevelHost::levelplaycontxy() {
    if (!attached_) return;
    for (const char* holder : {"playbt", "btnCon"})
        if (auto o = art::at(attached_->timeline(), holder)) o->setY(950);
}

void RootLevelHost::EarnPanelFun() {
    root_.panelSoundFun();
    // A visit from the level carries no waiting spend.
    root_.LevelID = 0;
    root_.economy().earnCoins(0);
    // The attachment is tested when the timer fires, not when it is set: if the level is left
    // within the 500 ms, the sounds of the screen that follows are not cut off.
    root_.loop().setTimeout(
        500,
        [this] {
            if (root_.levelAttached()) root_.sound().stopAll();
        },
        0);
}

// Works only while the level's timeline shows titilepage; otherwise neither the page is armed nor
// the coins are updated.
void RootLevelHost::eneryadded() {
    if (!attached_ || !art::at(attached_->timeline(), "titilepage")) return;
    attached_->armTitlePage();
    root_.economy().updateCoins();
}

void RootLevelHost::level_progress() {
    root_.level_progress();
}

// The advert break is the online services': they acknowledge the task once, at once or when
// the advert's stage ends.
void RootLevelHost::TaskcompletedFun() {
    root_.online().TaskcompletedFun();
}

// The charges are the economy's: its panels ask, charge, remember and answer.
void RootLevelHost::deductHintPuzzleCoins(Granted answer, int level, int zoomID, int kind) {
    root_.economy().deductHintPuzzleCoins(std::move(answer), level, zoomID, kind);
}
void RootLevelHost::deductnewHintPuzzleCoins(Granted answer, int level, int hintKind) {
    root_.economy().deductnewHintPuzzleCoins(std::move(answer), level, hintKind);
}
void RootLevelHost::deductnewvideohintCoins(Granted answer, int level, int hintKind) {
    root_.economy().deductnewvideohintCoins(std::move(answer), level, hintKind);
}
void RootLevelHost::reduceHint1(Granted answer, int level, int hintKind) {
    root_.economy().reduceHint1(std::move(answer), level, hintKind);
}

// The puzzle is the one on screen (the level's videoID1).
void RootLevelHost::deductSkipPuzzleCoins(Granted answer) {
    // With no level attached the puzzle number goes out as 0; ssst comes from the root either way.
    // reduceSkip follows the same rule.
    root_.economy().deductSkipPuzzleCoins(std::move(answer), root_.ssst, attached_ ? attached_->puzzleNumber() : 0);
}

void RootLevelHost::reduceSkip(Granted answer) {
    root_.economy().reduceSkip(std::move(answer), root_.ssst, attached_ ? attached_->puzzleNumber() : 0);
}

void RootLevelHost::shared_object(int level, double score) {
    root_.catalogue().shared_object(level, score);
}

// Hands out the root itself through its LevelRuntimeFields base, so whatever the level writes
// there changes the root's fields at once, with no copy to write back.
LevelRuntimeFields& RootLevelHost::levelFields() {
    return root_;
}
bool RootLevelHost::hasProperty(std::string_view name) const {
    return root_.hasProperty(name);
}
// A reference to the root's own string: a later language change shows through it, so copy it to
// keep the old value.
const std::string& RootLevelHost::Language() const {
    return root_.Language;
}
std::int32_t RootLevelHost::strlanguageno() const {
    return root_.strlanguageno;
}
const std::string& RootLevelHost::Langstr() const {
    return root_.Langstr;
}
Value RootLevelHost::csvData() const {
    return root_.csvData;
}
std::int32_t RootLevelHost::ssst() const {
    return root_.ssst;
}
bool RootLevelHost::bgsoundon() const {
    return root_.bgsoundon;
}
bool RootLevelHost::effctsound() const {
    return root_.effctsound;
}
bool RootLevelHost::voicesound() const {
    return root_.voicesound;
}
bool RootLevelHost::dontshow_hintvar2() const {
    return root_.dontshow_hintvar2;
}
bool RootLevelHost::glitter_on() const {
    return root_.glitter_on;
}
double RootLevelHost::TotalHintCount() const {
    return root_.TotalHintCount;
}
void RootLevelHost::setTotalHintCount(double value) {
    root_.TotalHintCount = value;
}
// There are just two lists: false picks the medium one, even when the root is in neither mode.
// SSKarrShownHint chooses the same way.
Value RootLevelHost::ZSarrShownHint(bool hard) const {
    return hard ? root_.ZSarrShownHint_Hard : root_.ZSarrShownHint_Medium;
}
Value RootLevelHost::SSKarrShownHint(bool hard) const {
    return hard ? root_.SSKarrShownHint_Hard : root_.SSKarrShownHint_Medium;
}
void RootLevelHost::setDynamicgame5(bool branch) {
    root_.dynamicgame5 = branch;
}

// ================================================================ the bridge's uses

void RootLevelHost::MainMenu() {
    root_.MainMenu();
}
void RootLevelHost::pauseGame() {
    root_.pauseGame();
}
void RootLevelHost::shareGameFun() {
    root_.catalogue().shareGameFun();
}

void RootLevelHost::openLink(const std::string& url) {
    if (!url.empty()) root_.links().openLink(url);
}

void RootLevelHost::rateusFun() {
    root_.economy().rateusFun();
}

// support1 to support3 end in the same catalogue calls as FbVek, InstaVek and TweetVek. support4
// goes straight to WappFVek1 and so skips the nextstop test of WappFVek.
void RootLevelHost::support1() {
    root_.catalogue().FbVek();
}
void RootLevelHost::support2() {
    root_.catalogue().InstaVek();
}
void RootLevelHost::support3() {
    root_.catalogue().TweetVek();
}
void RootLevelHost::support4() {
    root_.catalogue().WappFVek1();
}
// Goes through the root's own mail method, while EmailVek goes through the catalogue.
void RootLevelHost::support5() {
    root_.composeSupportMail();
}
void RootLevelHost::FbVek() {
    root_.catalogue().FbVek();
}
void RootLevelHost::InstaVek() {
    root_.catalogue().InstaVek();
}
void RootLevelHost::TweetVek() {
    root_.catalogue().TweetVek();
}

// Ignored while nextstop is set; WappFVek1 makes no such test.
void RootLevelHost::WappFVek() {
    if (!root_.nextstop) root_.catalogue().WappFVek1();
}

void RootLevelHost::WappFVek1() {
    root_.catalogue().WappFVek1();
}
void RootLevelHost::EmailVek() {
    root_.catalogue().EmailVek();
}
void RootLevelHost::ContactFun2() {
    root_.catalogue().ContactFun1();
}

void RootLevelHost::deductSkiplevelkeys(int unused, Granted answer) {
    root_.economy().deductSkiplevelkeys(unused, std::move(answer));
}

void RootLevelHost::effectsoundvarcheck() {
    root_.effectsoundvarcheck();
}
void RootLevelHost::voicesoundvarcheck() {
    root_.voicesoundvarcheck();
}
void RootLevelHost::bgsoundvarcheck() {
    root_.bgsoundvarcheck();
}
void RootLevelHost::panelsoundvarcheck() {
    root_.panelsoundvarcheck();
}
void RootLevelHost::onEarnFun22() {
    root_.catalogue().onEarnFun22();
}
void RootLevelHost::onEarnFun24() {
    root_.catalogue().onEarnFun24();
}
void RootLevelHost::onEarnFun33() {
    root_.catalogue().onEarnFun33();
}
void RootLevelHost::coinPanel() {
    root_.economy().coinPanel();
}

void RootLevelHost::walkthroughFun(int level) {
    root_.economy().walkthroughFun(level);
}
void RootLevelHost::PuzzleVideoFun() {
    root_.economy().PuzzleVideoFun();
}
void RootLevelHost::gliteronofffun(int level) {
    root_.economy().gliteronofffun(level);
}

// The order matters: stopAll comes first and the click last, or the click would be silenced with
// the rest. MC1, the level's holder, is hidden if it exists before the language screen is shown.
void RootLevelHost::langfun() {
    root_.sound().stopAll();
    if (auto holder = root_.instance("MC1")) holder->setVisible(false);
    root_.gotoScreen("LangBg");
    root_.ClickSound();
}

// Uses openLink, so an empty setting opens nothing.
void RootLevelHost::openWalkthroughSite() {
    openLink(root_.settings().endpoint("walkthroughSite"));
}

void RootLevelHost::showWalletCounters(DisplayObject& hud) {
    root_.economy().showHudCounters(hud);
}
SpendCosts RootLevelHost::prices(bool puzzleScreen) const {
    return root_.economy().prices(puzzleScreen);
}
Value RootLevelHost::arrGliterEnabled() const {
    return root_.arrGliterEnabled;
}
Value RootLevelHost::arrGlitercoindeducted() const {
    return root_.arrGlitercoindeducted;
}
std::int32_t RootLevelHost::REQUIRED_GLITER_COINS() const {
    return root_.REQUIRED_GLITER_COINS;
}

}  // namespace qm
