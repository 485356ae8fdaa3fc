#include "catalogue/LevelPage.h"

#include <cmath>

#include "catalogue/LevelModuleStore.h"
#include "core/RootFrames.h"
#include "core/RootHost.h"
#include "core/state/LevelLists.h"
#include "core/state/RootFields.h"
#include "core/subsystems/CatalogueServices.h"
#include "core/subsystems/EconomyServices.h"
#include "level_runtime/Art.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/storage/PrivateStorage.h"
#include "platform/tween/TouchScroller.h"

namespace qm {

namespace {

constexpr int kLocked = 1;
constexpr int kOpen = 2;
constexpr int kCompleted = 3;
constexpr int kLastPlayed = 4;
constexpr int kStarted = 5;
constexpr int kPages = 4;
constexpr int kNotReleasedFrame = 2;
constexpr int kLockedFrame = 3;

// `o` alone (not the clips below it) on the frame of `language`.
void putClipOnLanguage(const std::shared_ptr<DisplayObject>& o, const std::string& language) {
    if (Clip* c = o ? o->asClip() : nullptr; c && c->hasLabel(language)) c->gotoAndStop(language);
}

}  // namespace

LevelPage::LevelPage(RootHost& root, std::filesystem::path packageDir)
    : root_(root), textTables_(root.loop(), std::move(packageDir), root.fields()) {}

LevelPage::~LevelPage() = default;

int LevelPage::chapter() const {
    const std::int32_t g = root_.fields().gameno;
    return g == 1 || g == 2 ? g : 0;
}

std::shared_ptr<DisplayObject> LevelPage::strip() const {
    const int c = chapter();
    return c ? root_.instance("mMc2.levePanel.levels" + std::to_string(c)) : nullptr;
}

std::shared_ptr<Clip> LevelPage::pages() const {
    auto lpan = art::at(strip(), "lpan");
    return lpan && lpan->asClip() ? std::static_pointer_cast<Clip>(lpan) : nullptr;
}

int LevelPage::page() const {
    auto p = pages();
    return p ? p->currentFrame() : 0;
}

int LevelPage::buttonState(RootHost& root, int level) {
    const RootFields& f = root.fields();
    int frame = kLocked;
    if (listHoldsLevel(f.LevelOpenedArr, level)) frame = kOpen;
    if (listHoldsLevel(f.PlayingLevel, level)) frame = kStarted;
    if (f.sharedobj.data.get("Game" + std::to_string(level)).asBool()) frame = kCompleted;
    if (f.lastEntryNo == level) frame = kLastPlayed;
    return frame;
}

void LevelPage::goTotalLevel() {
    auto lpan = pages();
    if (!lpan) return;
    lpan->gotoAndStop(1);
    levelCheck_fun2();
    // The strip may stand where an earlier visit left it: the page is the one in view.
    followStrip();
}

void LevelPage::levelCheck_fun2() {
    RootFields& f = root_.fields();
    const int c = chapter();
    auto lpan = pages();
    if (!c || !lpan) return;
    f.TLevelSelectNO = c;
    root_.store(f.TLevelSelectNO);
    f.FE1 = (c - 1) * kChapterLevels + 1;
    f.FE2 = c * kChapterLevels;
    for (int n = f.FE1; n <= f.FE2; ++n) {
        auto button = art::at(lpan, "L" + std::to_string(n));
        if (!button) continue;
        art::frame(button, buttonState(root_, n));
        art::frame(art::at(button, "Lnums.Lnum"), f.FE1 == 26 ? n - 25 : n);
        // The page is made anew at each visit, so a button is never wired twice.
        button->addEventListener(EventType::Click, "onSlideChange", [this, n](Event&) { onSlideChange(n); });
    }
    wirePageButtons();
}

void LevelPage::wirePageButtons() {
    auto lpan = pages();
    if (!lpan) return;
    const int p = lpan->currentFrame();
    if (p < kPages)
        if (auto next = art::at(lpan, "btn1"))
            next->addEventListener(EventType::PointerDown, "nextPage", [this](Event&) { nextPage(); });
    if (p > 1)
        if (auto prev = art::at(lpan, "btn2"))
            prev->addEventListener(EventType::PointerDown, "prevPage", [this](Event&) { prevPage(); });
}

void LevelPage::nextPage() {
    root_.ClickSound();
    auto lpan = pages();
    if (!lpan) return;
    turnTo(lpan->currentFrame() >= kPages ? 1 : lpan->currentFrame() + 1);
}

void LevelPage::prevPage() {
    root_.ClickSound();
    auto lpan = pages();
    if (!lpan) return;
    turnTo(lpan->currentFrame() <= 1 ? kPages : lpan->currentFrame() - 1);
}

// Each page is one view's width of the strip: turning a page brings its levels into view.
void LevelPage::turnTo(int page) {
    auto lpan = pages();
    if (!lpan) return;
    lpan->gotoAndStop(page);
    root_.Playsound("levelmove");
    dressPage();
    if (!scroller_) return;
    following_ = false;
    scroller_->scrollTo(static_cast<double>(page - 1) / (kPages - 1), 0);
    following_ = true;
    onTouchUp();
}

// A drag or fling of the strip turns the page whose levels it brings into view, so the page
// buttons and the page's caption stay with what shows.
void LevelPage::followStrip() {
    auto lpan = pages();
    if (!following_ || !scroller_ || !lpan) return;
    const int page = 1 + static_cast<int>(std::lround(scroller_->fractionX() * (kPages - 1)));
    if (page == lpan->currentFrame() || page < 1 || page > kPages) return;
    lpan->gotoAndStop(page);
    dressPage();
}

void LevelPage::dressPage() {
    const std::string& language = root_.fields().Language;
    auto heading = art::at(strip(), "Lmtxt");
    if (page() == kPages) {
        art::frame(heading, 2);
        putClipOnLanguage(art::at(heading, "txt2"), language);
        for (int k = 1; k <= 3; ++k)
            putClipOnLanguage(art::at(pages(), "m" + std::to_string(k) + ".s" + std::to_string(k) + ".txt1"), language);
    } else {
        art::frame(heading, 1);
        putClipOnLanguage(art::at(heading, "txt1"), language);
        levelCheck_fun2();
    }
    if (page() == kPages) wirePageButtons();
}

void LevelPage::start() {
    auto holder = root_.instance("mMc2");
    auto panel = root_.instance("mMc2.levePanel");
    scroller_.reset();
    if (!holder || !panel) return;
    // Before the first touch-up of a run the strip stands at its left end.
    panel->setX(root_.fields().lpanx);
    Stage* stage = holder->stage();
    if (!stage || !strip()) return;
    ScrollerOptions options;
    options.horizontal = true;
    options.vertical = false;
    options.dragThreshold = kHoldArea;
    options.stickTouch = true;
    options.easing = Ease::ExpoOut;
    options.flingMs = kFlingMs;
    scroller_ = std::make_unique<TouchScroller>(*stage, holder, panel, RootFields::MASK_WIDTH, RootFields::MASK_HEIGHT,
                                                options);
    scroller_->setOnScroll([this] { followStrip(); });
    followStrip();
    panel->addEventListener(EventType::PointerDown, "onTouchDown", [this](Event&) { onTouchDown(); });
    // The touch-up that ends a drag may come anywhere on the stage. The latest page takes the
    // key over.
    stage->removeEventListener(EventType::PointerUp, "levelPage.onTouchUp");
    stage->addEventListener(EventType::PointerUp, "levelPage.onTouchUp",
                            [this, alive = std::weak_ptr<int>(life_)](Event&) {
                                if (alive.lock() && root_.rootFrame() == root_frame::SelectionLevel) onTouchUp();
                            });
}

void LevelPage::onTouchDown() {
    if (auto panel = root_.instance("mMc2.levePanel")) downMove_ = panel->x();
}

void LevelPage::onTouchUp() {
    auto panel = root_.instance("mMc2.levePanel");
    if (!panel) return;
    root_.fields().lpanx = panel->x();
    root_.store(root_.fields().lpanx);
}

void LevelPage::onSlideChange(int level) {
    // A drag that ends on a button is no choice of it.
    if (scroller_ && scroller_->draggedLastPress()) return;
    root_.ClickSound();
    root_.fields().st1 = level;
    LoadCheck1();
}

void LevelPage::LoadCheck1() {
    RootFields& f = root_.fields();
    const int st = f.st1;
    if (!isLevelNumber(st)) return;
    auto lpan = pages();
    auto button = art::at(lpan, "L" + std::to_string(st));
    const int frame = button && button->asClip() ? button->asClip()->currentFrame() : buttonState(root_, st);
    f.ssst = st;
    // Asked for before the level loads, so its texts are there when it starts.
    textTables_.request(st);
    auto panel = root_.instance("cantUse_Panel");
    if (st > f.swftotal) {
        if (panel) {
            panel->setVisible(true);
            art::frame(panel, kNotReleasedFrame);
            putClipOnLanguage(art::at(panel, "mc"), f.Language);
            root_.economy().cantUsefun();
        }
        return;
    }
    if (frame >= kOpen) {
        LoadCheck2();
        return;
    }
    // Not opened yet: the locked-level panel offers to open it for keys.
    if (panel) {
        panel->setVisible(true);
        art::frame(panel, kLockedFrame);
        root_.economy().cantUsefun();
    }
}

void LevelPage::LoadCheck2() {
    RootFields& f = root_.fields();
    f.ssst = f.st1;
    root_.store(f.ssst);
    root_.MainStorage();
    addLevelOnce(f.LevelOpenedArr, f.st1);
    addLevelOnce(f.PlayingLevel, f.st1);
    root_.store(f.LevelOpenedArr);
    root_.store(f.PlayingLevel);
    root_.MainStorage();
    root_.catalogue().GameLoadfun1();
}

}  // namespace qm
