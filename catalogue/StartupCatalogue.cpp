/*
 * Turns menu taps into changes of the root's fields, calls to the economy and moves to another
 * screen. A chapter card sets gameno, which later picks the level panel's frame, and the level
 * page's buttons are wired by path to methods of this class. Progress is read from the shared
 * record and shown on the cards. On the way into a level, GameLoadfun1 clears the completion flag
 * and CreateStoreFun puts the level's saved record into games. Values meant to last go through
 * store(), in some methods followed by MainStorage().
 */
#include "catalogue/StartupCatalogue.h"

#include <string>
#include <vector>
#include "catalogue/RootArt.h"
#include "core/state/LevelLists.h"

#include "catalogue/MenuArt.h"
#include "core/RootFrames.h"
#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "core/subsystems/EconomyServices.h"
#include "core/subsystems/OnlineServices.h"
#include "level_runtime/Art.h"
#include "platform/device/Settings.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/net/Links.h"
#include "platform/services/Services.h"
#include "platform/sound/SoundService.h"
#include "platform/storage/PrivateStorage.h"

namespace qm {

namespace {

void onPress(RootHost& host, const std::string& path, const std::string& key, std::function<void()> fn) {
    art::onPress(host.instance(path), key, std::move(fn));
}

// Pads a count to two digits for the chapter cards: 7 gives "07" and 12 stays "12".
std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

// links_ is declared before the panels that take a reference to it, and settings_ comes last
// because it also takes news_ and contact_. Keep that order in the header, since members are
// initialised in declaration order.
StartupCatalogue::StartupCatalogue(RootHost& host, const std::filesystem::path& packageDir, bool levelSourceSwitch)
    : host_(host),
      owner_(host.loop().newOwner()),
      links_(host),
      contact_(host, links_),
      news_(host, links_, NewsStrips::load(packageDir / NewsStrips::kFileName)),
      updateNotice_(host, links_),
      settings_(host, links_, news_, contact_, levelSourceSwitch) {}

StartupCatalogue::~StartupCatalogue() {
    host_.loop().cancelOwner(owner_);
}

// A gameno other than 1 or 2 counts as no chapter, so callers need to handle only three values.
int StartupCatalogue::chapter() const {
    const std::int32_t g = host_.fields().gameno;
    return g == 1 || g == 2 ? g : 0;
}

// ---- title buttons

void StartupCatalogue::FFun() {
    RootFields& f = host_.fields();
    // Fills in a default player name only when none is set, so an existing name survives repeated
    // calls.
    if (f.nameStr.empty()) f.nameStr = "Player0001";
}

void StartupCatalogue::pfunn() {
    host_.ClickSound();
    host_.economy().piggyfun();
}

void StartupCatalogue::onclicknews() {
    news_.onclicknews();
}

void StartupCatalogue::onclicksetting() {
    settings_.onclicksetting();
}

void StartupCatalogue::titleShown() {
    updateNotice_.panelPlaced();
    RootFields& f = host_.fields();
    if (!f.setlangvar) return;
    // The flag is cleared before the settings panel opens, so one return from the language screen
    // opens it once and later showings of the title leave it shut.
    f.setlangvar = false;
    settings_.settingFFun1();
}

// The enum's order matters, because its values go straight into gemsvalue: hints 0, skips 1,
// videos 2. The value is set before earnCoins opens the page, and the switch to a tab follows once
// the page has been asked for. Level ID 0 means that no spend is waiting.
void StartupCatalogue::earn(StoreTab tab) {
    host_.panelSoundFun();
    host_.economy().setLevelID(0);
    if (tab != kKeysTab) host_.economy().setGemsvalue(tab);
    EconomyServices& economy = host_.economy();
    economy.earnCoins(0);
    switch (tab) {
        case kHintsTab:
            break;
        case kSkipsTab:
            economy.visibleskippanell();
            break;
        case kVideosTab:
            economy.visibleenergypanel();
            break;
        case kKeysTab:
            economy.visiblekeypanell();
            break;
    }
}

void StartupCatalogue::onclcikmcearn() {
    host_.ClickSound();
    host_.economy().setLevelID(0);
    host_.economy().earnCoins(0);
}

void StartupCatalogue::onclcikmcearn22() {
    host_.ClickSound();
    host_.economy().setLevelID(0);
    host_.economy().setGemsvalue(kVideosTab);
    host_.economy().earnCoins(0);
    host_.economy().visibleskippanell();
}

void StartupCatalogue::onclcikmcearn11() {
    host_.ClickSound();
    host_.economy().setLevelID(0);
    host_.economy().setGemsvalue(kSkipsTab);
    host_.economy().earnCoins(0);
    host_.economy().visibleenergypanel();
}

void StartupCatalogue::onclcikmcearn13() {
    host_.ClickSound();
    host_.economy().setLevelID(0);
    host_.economy().earnCoins(0);
    host_.economy().visiblekeypanell();
}

// ---- chapter cards

void StartupCatalogue::init_game_select() {
    // Puts both cards back to their unchosen look, frame 1 with the glow hidden, undoing the frame
    // 2 that game_selection leaves behind. Each handler captures k by value, so it keeps its own
    // chapter after the loop ends.
    for (int k : {1, 2}) {
        const std::string card = "game_select.game" + std::to_string(k);
        frameOf(host_, card, 1);
        setShown(host_, card + ".sel", false);
        onPress(host_, card + ".levelse" + std::to_string(k), "game_selection", [this, k] { game_selection(k); });
    }
}

void StartupCatalogue::game_selection(int chapter) {
    host_.ClickSound();
    RootFields& f = host_.fields();
    // Both fields take the chapter, but only chaptergloww is passed to store(). gameno has to be
    // set before the screen changes, since chapter() reads it for the level panel.
    f.gameno = chapter;
    f.chaptergloww = chapter;
    host_.store(f.chaptergloww);
    frameOf(host_, "game_select.game" + std::to_string(chapter), 2);
    setShown(host_, "game_select", false);
    host_.gotoScreen("selectionLevel");
}

void StartupCatalogue::levelCompleted() {
    RootFields& f = host_.fields();
    auto completedIn = [&f](int first, int last) {
        int count = 0;
        for (int n = first; n <= last; ++n)
            if (f.sharedobj.data.get("Game" + std::to_string(n)).asBool()) ++count;
        return count;
    };
    // The names run against the chapters: ct3 counts chapter 1 and ct2 counts chapter 2. A missing
    // Game<n> entry counts as not completed.
    f.ct3 = completedIn(1, kChapterLevels);
    f.ct2 = completedIn(kChapterLevels + 1, kCatalogueLevels);
    // A chapter without a completed level leaves the record without its count.
    if (f.ct3 >= 1) host_.store(f.ct3);
    if (f.ct2 >= 1) host_.store(f.ct2);
    // The text is set even for a count of zero, which shows as "00"; a card without the field is
    // skipped.
    if (auto t = std::dynamic_pointer_cast<TextField>(host_.instance("game_select.game1.ltxt1")))
        t->setText(twoDigits(f.ct3));
    if (auto t = std::dynamic_pointer_cast<TextField>(host_.instance("game_select.game2.ltxt1")))
        t->setText(twoDigits(f.ct2));

    // The chapter chosen last in this run is lit.
    if (f.chaptergloww != 1 && f.chaptergloww != 2) return;
    // Visits both cards so that the glow of the other chapter is stopped and hidden as well. If
    // neither chapter was chosen, the glows stay as they are.
    for (int k : {1, 2}) {
        const std::string sel = "game_select.game" + std::to_string(k) + ".sel";
        Clip* glow = clipAt(host_, sel);
        if (!glow) continue;
        const bool lit = k == f.chaptergloww;
        glow->setVisible(lit);
        if (lit)
            glow->play();
        else
            glow->stop();
    }
}

// ---- level page

void StartupCatalogue::randomLevelFun() {
    RootFields& f = host_.fields();
    f.isRandomLevel = true;
    host_.store(f.isRandomLevel);
    // Compares only numeric entries, so an entry of another type never counts as the level, even
    // if it is text spelling the same number.
    auto holds = [](const Value& list, int level) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list.at(i).isNumeric() && list.at(i).asNumber() == level) return true;
        return false;
    };
    // Adds only the levels a list lacks, so calling this again creates no duplicates and entries
    // already there keep their order.
    for (int n = 1; n <= kCatalogueLevels; ++n) {
        if (!holds(f.RarrWaitingRemove, n)) f.RarrWaitingRemove.push(Value(n));
        if (!holds(f.LevelOpenedArr, n)) f.LevelOpenedArr.push(Value(n));
    }
    host_.store(f.RarrWaitingRemove);
    host_.store(f.LevelOpenedArr);
    host_.MainStorage();
}

void StartupCatalogue::updateCoins1() {
    // The counters are refreshed only while the root is on the level selection frame; on any other
    // frame the call does nothing.
    if (host_.rootFrame() != root_frame::SelectionLevel) return;
    host_.economy().showMenuCounters();
}

void StartupCatalogue::addListener_Levelselection() {
    onPress(host_, "newsbtn", "onclicknews", [this] { onclicknews(); });
    onPress(host_, "sharebtn", "shareGameFun", [this] { shareGameFun(); });
    onPress(host_, "contactbtn", "ContactFun1", [this] { ContactFun1(); });
    onPress(host_, "stmc55", "onclcikmcearn", [this] { onclcikmcearn(); });
    onPress(host_, "stmc1", "onclcikmcearn22", [this] { onclcikmcearn22(); });
    onPress(host_, "stmc2", "onclcikmcearn11", [this] { onclcikmcearn11(); });
    onPress(host_, "stmc3", "onclcikmcearn13", [this] { onclcikmcearn13(); });
    onPress(host_, "home", "home", [this] {
        host_.ClickSound();
        // The level panel lives under mMc2, so the holder is emptied before the title is shown.
        if (auto holder = host_.instance("mMc2")) holder->removeChildren();
        host_.gotoScreen("Title");
    });
}

void StartupCatalogue::SimpleDemo1() {
    auto panel = host_.instance("mMc2.levePanel");
    if (!panel) return;
    // The language goes first because putOnLanguage can also move the panel itself if it has that
    // label. Setting the chapter's frame afterwards makes sure it wins: chapter 2 gets frame 3,
    // while chapter 1 or no chapter gets frame 2.
    putOnLanguage(*panel, host_.fields().Language);
    if (Clip* c = panel->asClip()) c->gotoAndStop(chapter() == 2 ? 3 : 2);
}

void StartupCatalogue::FromccodeNplayagnfn() {
    if (host_.fields().nextstop) return;
    host_.sound().stopAll();
}

void StartupCatalogue::GameLoadfun1() {
    RootFields& f = host_.fields();
    // The flag is cleared and stored before the game page opens, so the level about to start
    // doesn't inherit the completion of the one before.
    f.levelComplete = false;
    host_.store(f.levelComplete);
    host_.MainStorage();
    host_.gotoScreen("game page");
}

// ---- game page

void StartupCatalogue::gamenext() {
    if (auto mc = host_.levelTimeline()) mc->nextFrame();
}

void StartupCatalogue::gameprev() {
    if (auto mc = host_.levelTimeline()) mc->prevFrame();
}

void StartupCatalogue::gameprev1() {
    // The label is checked first, so a level timeline without it stays on its current frame.
    if (auto mc = host_.levelTimeline(); mc && mc->hasLabel("zoom51")) mc->gotoAndStop("zoom51");
}

void StartupCatalogue::CreateStoreFun() {
    RootFields& f = host_.fields();
    const std::int32_t n = f.ssst;
    // Picks the band by its upper bound, the first match winning: level 23 fails the tests for 10
    // and 20, passes the one for 30 and reads "Game23" from Object21to30. Any number above 40
    // falls to the last band.
    const Value& band = n <= 10   ? f.Object1to10
                        : n <= 20 ? f.Object11to20
                        : n <= 30 ? f.Object21to30
                        : n <= 40 ? f.Object31to40
                                  : f.Object41to50;
    // The band's own map, not a copy: the level changes it in place and the band file gets it.
    const Value entry = band.isObject() ? band.get("Game" + std::to_string(n)) : Value();
    // A level without an object in its band gets a new empty one, so games holds an object for n
    // whatever the band contained.
    f.games.set(n, entry.isObject() ? entry : Value::object());
}

}  // namespace qm
