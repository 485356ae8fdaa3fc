#include "level_kit/puzzles/PuzzleFrame.h"

#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelComponents.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"
#include "level_runtime/PlayClock.h"
#include "platform/symbols/ClassSpaceError.h"

namespace qm {

PuzzleFrame::PuzzleFrame(LevelContainer& level, PuzzleFrameRows rows)
    : level_(level), rows_(std::move(rows)), visit_(level) {}

PuzzleFrame::~PuzzleFrame() = default;

const PuzzleScreenRow* PuzzleFrame::screenRow(const std::string& screen) const {
    for (const PuzzleScreenRow& row : rows_.screens)
        if (row.screen == screen) return &row;
    return nullptr;
}

namespace {

bool holds(const Value& list, const std::string& key) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list.at(i).asText() == key) return true;
    return false;
}

}  // namespace

std::string PuzzleFrame::levelKey(int number) const {
    const int level = level_.hasHost() ? level_.host().session().levelFields().WalkThrough_url_no
                                       : level_.attachment().WalkThrough_url_no;
    return std::to_string(level) + std::to_string(number);
}

std::string PuzzleFrame::skipKey() const {
    return levelKey(level_.progress().videoID1);
}

std::string PuzzleFrame::hintKey() const {
    const PuzzleScreenRow* row = screenRow(level_.gameMc->currentLabel());
    return levelKey(row && row->paidHintKey ? row->paidHintKey : level_.hints().zoomID);
}

// The lists the host's charges write, of the level's mode.
bool PuzzleFrame::skipPaid() const {
    return level_.hasHost() && holds(level_.host().charges().SSKarrShownHint(level_.mode()._Hardmode), skipKey());
}

bool PuzzleFrame::hintPaid() const {
    return level_.hasHost() && holds(level_.host().charges().ZSarrShownHint(level_.mode()._Hardmode), hintKey());
}

void PuzzleFrame::saveScreen(const std::string& screen) {
    level_.setCurrentlabel(screen);
}

// The heads-up display, the inventory strip and its scroll bar make way for the puzzle bar.
void PuzzleFrame::hidePlayBar() {
    art::visible(level_.panels().mcGamePlayUI, false);
    art::visible(art::at(level_.gameMc, "mcContent"), false);
    art::visible(art::at(level_.gameMc, "_mcScrollbar"), false);
}

void PuzzleFrame::bindClose() {
    // butt is the screen's own art, made afresh each time the screen is entered.
    if (auto butt = art::at(level_.gameMc, "butt"))
        butt->addEventListener(EventType::PointerDown, "closezoomfun51", [this](Event&) { closezoomfun51(); });
}

// ---------------------------------------------------------------- a puzzle screen

void PuzzleFrame::openScreen(const std::string& screen, const std::function<void()>& setUp) {
    const PuzzleScreenRow* row = screenRow(screen);
    if (!row) return;
    visit_.enter();
    saveScreen(screen);
    level_.setBackFrame(row->backFrame);
    if (row->releasesInput) level_.enabletrue();
    art::visible(art::at(level_.gameMc, "Mtxt"), false);
    auto panel = art::at(level_.gameMc, "panell");
    art::visible(panel, false);
    art::frame(panel, 1);
    bindClose();
    hidePlayBar();
    art::visible(level_.panels().puzzle_design, true);
    if (!row->setsUpBar) return;
    if (row->zoomID) level_.hints().zoomID = row->zoomID;
    if (row->hintId) level_.hints().hintId = row->hintId;
    startpuzzz(row->puzzle, setUp);
    if (setUp) setUp();
}

void PuzzleFrame::startpuzzz(int puzzleNumber, std::function<void()> setUp) {
    if (level_.hasHost()) {
        // The host's solution-video table takes this level's list: [pack 1][level][puzzle].
        Value table = level_.host().session().levelFields().arrskipvideoUrl;
        const int number = level_.host().session().ssst();
        Value pack = table.isArray() && table.size() > 1 ? table.at(1) : Value();
        if (pack.isArray() && number >= 0 && static_cast<std::size_t>(number) < pack.size()) {
            Value videos = Value::array();
            for (const std::string& link : rows_.solutionVideos) videos.push(Value(link));
            pack.setAt(static_cast<std::size_t>(number), videos);
        }
    }
    level_.setPuzzleNumber(puzzleNumber);
    setUp_ = std::move(setUp);
    level_.clock().updateCoinsPuzzle();
    hidePlayBar();
    auto bar = level_.panels().puzzle_design;
    art::visible(bar, true);
    if (!bar) return;
    // The bar is the host's cached panel: what the level puts on it goes when the level goes.
    level_.listen(bar->find("skipbtn"), EventType::PointerDown, "add_skipfun", [this](Event&) { add_skipfun(); });
    art::visible(bar->find("resetbtn"), true);
    level_.listen(bar->find("resetbtn"), EventType::PointerDown, "resetbtfun", [this](Event&) { resetbtfun(); });
    art::visible(bar->find("identy"), true);
    level_.listen(bar->find("identy"), EventType::PointerDown, "identyFun1", [this](Event&) { identyFun1(); });
    wirePuzzleBar(level_);
    // A tag shows a price only for what the player has not paid for yet.
    art::visible(bar->find("skipbtn.txt"), !skipPaid());
    art::visible(bar->find("hint_btn.txt"), !hintPaid());
}

void PuzzleFrame::resetbtfun() {
    level_.sounds().playsound("Marrowsnd");
    // "reset" lies outside the puzzle's art, so coming back builds the board afresh.
    if (level_.gameMc->hasLabel("reset")) level_.gameMc->gotoAndStop("reset");
}

void PuzzleFrame::identyFun1() {
    level_.sounds().playsound("Marrowsnd");
    const PuzzleScreenRow* row = screenRow(level_.gameMc->currentLabel());
    auto box = art::at(level_.gameMc, "mcHintContainer");
    art::visible(box, true);
    if (!row || !row->helpFrame) return;
    art::frame(box, row->helpFrame);
    auto langBox = art::at(box, "lang_box");
    if (!row->helpKey.empty())
        level_.texts().fillLangBox(langBox, row->helpKey, {}, row->helpSize);
    else
        art::frame(langBox, LevelTexts::variantFrame(level_.texts().language()));
}

void PuzzleFrame::add_skipfun() {
    level_.sounds().playsound("Marrowsnd");
    yes_skip();
}

void PuzzleFrame::yes_skip() {
    level_.sounds().playsound("Marrowsnd");
    if (!level_.hasHost()) return;
    // The host prices and remembers the skip under the running level and videoID1.
    skipAskedOn_ = level_.gameMc->currentLabel();
    std::weak_ptr<int> life = life_;
    auto answer = [this, life](bool granted) {
        if (life.expired() || level_.detached()) return;
        funskip1Puzzle(granted);
    };
    // A skip paid once for this puzzle is given again without a charge.
    if (skipPaid())
        level_.host().charges().reduceSkip(answer);
    else
        level_.host().charges().deductSkipPuzzleCoins(answer);
}

void PuzzleFrame::funskip1Puzzle(bool granted) {
    if (granted) {
        art::visible(art::at(level_.panels().puzzle_design, "skipbtn.txt"), false);
        level_.clock().countValue1();
        level_.clock().updateCoins();
        level_.enablefalse("the skip solves the puzzle");
        bool applied = false;
        // In order; a row that changes the screen makes the later ones miss.
        for (const PuzzleSkipRow& row : rows_.skips) {
            auto panel = art::at(level_.gameMc, "panell");
            Clip* open = panel && panel->visible() ? panel->asClip() : nullptr;
            if (level_.gameMc->currentLabel() == row.screen || (open && open->currentLabel() == row.screen))
                if (row.apply) {
                    row.apply(level_);
                    applied = true;
                }
        }
        // Asked on a screen the player has left since: the skip was for that puzzle.
        if (!applied)
            for (const PuzzleSkipRow& row : rows_.skips)
                if (!applied && row.appliesAfterLeaving && row.screen == skipAskedOn_ && row.apply) {
                    row.apply(level_);
                    applied = true;
                }
        skipAskedOn_.clear();
        // An answer that finds no place of its own (the player has gone elsewhere) leaves
        // input usable: no result's step would ever give it back.
        if (!applied) level_.enabletrue();
    }
    level_.clock().updateCoins();
}

void PuzzleFrame::closezoomfun51() {
    const PuzzleScreenRow* row = screenRow(level_.gameMc->currentLabel());
    art::visible(art::at(level_.gameMc, "Mtxt"), false);
    level_.enabletrue();
    level_.sounds().playsound("Mclosebtn");
    level_.hints().GlowVisFalseFun();
    // Back to play: the heads-up display and the bar of objects again, as the down button does.
    art::visible(level_.panels().puzzle_design, false);
    art::visible(level_.panels().mcGamePlayUI, true);
    art::visible(art::at(level_.gameMc, "mcContent"), true);
    art::visible(art::at(level_.gameMc, "_mcScrollbar"), true);
    if (row && level_.gameMc->hasLabel(row->closeScene)) level_.gameMc->gotoAndStop(row->closeScene);
    auto panel = art::at(level_.gameMc, "panell");
    art::visible(panel, false);
    art::frame(panel, 1);
    art::visible(art::at(level_.gameMc, "mcHintContainer"), false);
    level_.script().updatecheckFun();
}

void PuzzleFrame::applyCompletions(bool fromCompleteScreen) {
    const auto& rows = fromCompleteScreen && !rows_.completeScreenCompletions.empty() ? rows_.completeScreenCompletions
                                                                                      : rows_.completions;
    for (const PuzzleCompletionRow& row : rows) {
        const int v = level_.var(row.result.var);
        if (v >= row.result.atLeast && v < row.result.below && row.apply) row.apply(level_);
    }
}

void PuzzleFrame::puzzle_Completed() {
    level_.enabletrue();
    applyCompletions(false);
}

std::shared_ptr<DisplayObject> PuzzleFrame::panelFor(const std::string& symbol, const std::string& cacheName,
                                                     int resetFrame) {
    if (!level_.hasHost()) return nullptr;
    LevelHost& host = level_.host();
    PanelCache* kept = rows_.hostKeepsPanels && host.session().hasProperty("isVersionNumber")
                           ? &host.session().levelFields().panelCache
                           : nullptr;
    if (kept)
        if (auto panel = kept->get(cacheName)) {
            if (resetFrame > 0) {
                art::frame(panel, resetFrame);
                art::frame(panel, 1);
            }
            return panel;
        }
    std::shared_ptr<DisplayObject> made;
    try {
        // The level's own art first, then the interface library.
        made = host.art().getClass1(symbol);
    } catch (const UnknownClassError&) {
        return nullptr;
    }
    if (kept) kept->set(cacheName, made);
    return made;
}

// ---------------------------------------------------------------- the other screens

void PuzzleFrame::zoom58Handler() {
    saveScreen("zoom58");
    art::visible(art::at(level_.gameMc, "Mtxt"), false);
    auto panel = art::at(level_.gameMc, "panell");
    art::visible(panel, false);
    art::frame(panel, 1);
    hidePlayBar();
    art::visible(level_.panels().puzzle_design, false);
    completeClip_ = panelFor("puzzlecomplete5", "hidden_puzzlecompleted", 0);
    Clip* clip = art::clip(completeClip_);
    auto holder = art::at(level_.gameMc, "puzzlecompleted");
    if (!clip || !holder) {
        // Without the animation the result still applies.
        puzzlefun2();
        return;
    }
    holder->addChild(completeClip_);
    completeClip_->setVisible(true);
    clip->gotoAndStop(1);
    // "a1" stands on the first frame: its step runs at the next redraw.
    clip->addFrameScript("a1", [this] { puzzlefun1(); });
    clip->addFrameScript("a2", [this] { puzzlefun2(); });
}

void PuzzleFrame::puzzlefun1() {
    Clip* clip = art::clip(completeClip_);
    if (!clip) return;
    clip->stop();
    level_.sounds().playsound("puzzlecompletesound");
    // Playing on from the label it stands on runs nothing again: the animation goes to "a2".
    clip->gotoAndPlay("a1");
    // Input comes back at "a2" (puzzlefun2), or however else the animation stops playing.
    level_.lockWhilePlaying(completeClip_, "the puzzle is complete");
}

void PuzzleFrame::puzzlefun2() {
    art::stop(completeClip_);
    level_.enabletrue();
    // A panel the host keeps leaves its holder after its last step, for its next use; a
    // panel of the level's own stays on the screen at its end.
    if (rows_.hostKeepsPanels && completeClip_) completeClip_->removeFromParent();
    applyCompletions(true);
}

void PuzzleFrame::zoom53Handler() {
    openScreen("zoom53", {});
}

LevelEndResult PuzzleFrame::levelEnd(int t, int par) {
    LevelEndResult r;
    if (t <= par)
        r.stars = 5;
    else if (t <= par + 300)
        r.stars = 4;
    else if (t <= 2 * par)
        r.stars = 3;
    r.score = 4000 - (t - par);
    return r;
}

void PuzzleFrame::congHandler() {
    level_.enabletrue();
    level_.setMcGameCong(panelFor("MfgameCong5", "hidden_mcGameCong", 2));
    if (auto holder = art::at(level_.gameMc, "congUI"); holder && level_.pages().mcGameCong)
        holder->addChild(level_.pages().mcGameCong);
    const LevelEndResult end = levelEnd(level_.progress().timeCount, rows_.parTime);
    level_.setScore(end.score);
    art::text(art::at(level_.pages().mcGameCong, "scorepan.score1"), std::to_string(end.score));
    if (level_.hasHost()) {
        LevelHost& host = level_.host();
        LevelRuntimeFields& fields = host.session().levelFields();
        // The host reads stars, play time and score during the report, so they are set first.
        fields.starCount = end.stars;
        fields.timeValue = level_.progress().timeCount;
        host.session().setDynamicgame5(level_.mode().dynamicgame);
        host.reports().shared_object(fields.walkNO, end.score);
    }
    // Only after the report: the level starts anew next time.
    level_.resets();
    level_.clearRecord();
}

void PuzzleFrame::playagnfn() {
    level_.sounds().playsound("Marrowsnd");
    level_.resets();
    level_.clearRecord();
    if (level_.gameMc->hasLabel("start")) level_.gameMc->gotoAndStop("start");
}

}  // namespace qm
