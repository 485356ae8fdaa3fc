// The hint button, the table contract, the charge and its answer, clearing and the text box.
// The glows, the inventory scan and the hand are HintEngineDisplay.cpp.
#include "level_runtime/HintEngine.h"

#include "level_runtime/Art.h"
#include "level_runtime/LanguageRules.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"
#include "level_runtime/PlayClock.h"
#include "level_runtime/PuzzleHelp.h"

namespace qm {

HintEngine::HintEngine(LevelContainer& level) : level_(level), help_(std::make_unique<PuzzleHelp>(level)) {}

// Defined here, where PuzzleHelp is a complete type, because the header only forward-declares what
// help_ must delete.
HintEngine::~HintEngine() = default;

// ---------------------------------------------------------------- button and table

void HintEngine::BghintFun() {
    if (level_.detached()) return;
    level_.setPaused(false);
    level_.script().HintCountFun1();
}

void HintEngine::armHudHintButton() {
    level_.listen(art::at(level_.panels().mcGamePlayUI, "hint_btn"), EventType::PointerDown, "BghintFun",
                  [this](Event&) { BghintFun(); });
}

void HintEngine::disarmHudHintButton() {
    level_.unlisten(art::at(level_.panels().mcGamePlayUI, "hint_btn"), EventType::PointerDown, "BghintFun");
}

// A visible close-up wins over the scene; with a hidden one the scene's label counts. Without
// gameMc the place is an empty string.
std::string HintEngine::location() const {
    auto panel = art::at(level_.gameMc, "panell");
    if (panel && panel->visible())
        if (Clip* clip = panel->asClip()) return clip->currentLabel();
    return level_.gameMc ? level_.gameMc->currentLabel() : std::string();
}

// Clears the old hint, then walks the rows until place and test both match. The pointer returned
// leads into rows, so the caller must keep that vector alive while using it.
const HintRow* HintEngine::runTable(const std::vector<HintRow>& rows) {
    // Read before any row acts, since a row may hide the panel or change the scene and so change
    // what location() answers.
    const std::string place = location();
    GlowVisFalseFun();
    art::visible(art::at(level_.gameMc, "Mtxt"), false);
    if (LevelObjects* objects = level_.objects()) objects->Groupinerfun();
    level_.sounds().stopEffects();
    for (const HintRow& row : rows) {
        if (row.place != place || (row.test && !row.test(level_))) continue;
        switch (row.action) {
            case HintRow::Action::LeavePanel:
                DownVisible();
                break;
            case HintRow::Action::Custom:
                if (row.custom) row.custom(level_);
                break;
            case HintRow::Action::Hint:
                if (row.hidePanelFirst) art::visible(art::at(level_.gameMc, "panell"), false);
                if (!row.sceneFirst.empty() && level_.gameMc->hasLabel(row.sceneFirst))
                    level_.gameMc->gotoAndStop(row.sceneFirst);
                ask(row.hint);
                // When the host has to be asked, ask() can return before the answer, so the bar
                // may be regrouped before the hint shows.
                if (row.groupAfter)
                    if (LevelObjects* objects = level_.objects()) {
                        objects->GroupObjFun();
                        objects->Groupinerfun();
                    }
                break;
        }
        return &row;  // the first row that holds ends the table
    }
    return nullptr;
}

// kind and multipleDrag are overwritten at every request, while an unset optional leaves the
// previous request's value in place, so a row must set whatever its kind reads.
void HintEngine::ask(const HintRequest& r) {
    ComeId = r.kind;
    if (r.invDisNo) invDisNo = *r.invDisNo;
    if (r.invDrag) invDrag = *r.invDrag;
    if (r.dragId) dragId = *r.dragId;
    if (r.HID) level_.setHID(*r.HID);
    if (r.backGoLabel) backGoLabel = *r.backGoLabel;
    if (r.DummyNo) DummyNo = *r.DummyNo;
    if (r.hintId) hintId = *r.hintId;
    if (r.zoomID) zoomID = *r.zoomID;
    MultipleDrag = r.multipleDrag;
    ShowHintCheckzoom();
}

// ---------------------------------------------------------------- charge

int HintEngine::keyNumber(int kind, int invDisNo, int HID, int DummyNo, int hintId, int rowKey) {
    // Kind 1 with invDisNo 7 gives 1407, and kind 4 with hintId 12 gives 1212. Kinds 6 and 9 fall
    // to the default and keep the row's own number.
    switch (kind) {
        case 1:
            return 1400 + invDisNo;
        case 0:
        case 2:
        case 20:
            return HID;
        case 3:
            return 2700 + DummyNo;
        case 4:
            return 1200 + hintId;
        default:
            return rowKey;
    }
}

// The free cases are tested before the mode. DummyNo counts for kind 3 alone, because it may be
// left over from an earlier request: kind 1 with DummyNo 90 still needs a charge in hard mode
// while its key is unpaid. When both modes are set, hard decides.
bool HintEngine::needsCharge(int kind, int DummyNo, bool hard, bool medium, bool paidHard, bool paidMedium) {
    if (kind == 3 && DummyNo == kFreeSpot) return false;
    if (kind == kNeverCharged) return false;
    if (hard) return !paidHard;
    if (medium) return !paidMedium;
    return false;
}

int HintEngine::levelNumber() const {
    return level_.hasHost() ? level_.host().session().levelFields().WalkThrough_url_no
                            : level_.attachment().WalkThrough_url_no;
}

// Joins the two numbers as text: level 12 with zoomID 1407 gives "121407". The key fits the
// current hint only once ShowHintCheckzoom() has settled zoomID.
std::string HintEngine::hintKey() const {
    return std::to_string(levelNumber()) + std::to_string(zoomID);
}

// The argument picks which mode's list is searched. Without a host there is no list, so nothing
// counts as paid.
bool HintEngine::keyPaid(bool hard) const {
    if (!level_.hasHost()) return false;
    const Value list = level_.host().charges().ZSarrShownHint(hard);
    const std::string key = hintKey();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list.at(i).asText() == key) return true;
    return false;
}

void HintEngine::ShowHintCheckzoom() {
    // Has to come before keyPaid(), which builds its key from zoomID. With MultipleDrag the number
    // already in zoomID stays; the flag is then cleared so that it serves one hint.
    if (!MultipleDrag) zoomID = keyNumber(ComeId, invDisNo, level_.navigation().HID, DummyNo, hintId, zoomID);
    MultipleDrag = false;
    const bool hard = level_.mode()._Hardmode;
    const bool medium = !hard && level_.mode()._Mediummode;
    const bool charge = needsCharge(ComeId, DummyNo, hard, medium, hard && keyPaid(true), medium && keyPaid(false));
    if (!charge || !level_.hasHost()) {
        showHint();
        return;
    }
    // The answer may come much later, or never, and after the level has gone.
    std::weak_ptr<int> life = life_;
    level_.host().charges().deductHintPuzzleCoins(
        [this, life](bool granted) {
            // life is tested first because the engine may already be destroyed, and level_ is
            // reached through it.
            if (life.expired() || level_.detached()) return;
            funHintCallBackFunction(granted);
        },
        levelNumber(), zoomID, ComeId);
}

void HintEngine::funHintCallBackFunction(bool granted) {
    if (!granted) return;
    level_.addShownHint(level_.navigation().HID);
    hintCountFun();
    level_.clock().updateCoins();
    showHint();
}

// ---------------------------------------------------------------- text box and clearing

void HintEngine::textHint() {
    auto box = art::at(level_.gameMc, "mcHintContainer");
    if (!box) return;
    box->setVisible(true);
    art::frame(box, hintId);
    level_.texts().showLanguageFrame(art::at(box, "txt"));
    // The box's text field is one for every page: a page without a text of its own (a clue
    // card's, the pond's) empties it, or the last hint's words would show beside this one.
    const auto& frames = level_.rows().hints.textFrames;
    // A frame missing from the table and one with an empty key both empty the field; the
    // difference is that only a listed frame moves lang_box to the language's variant.
    const auto it = frames.find(hintId);
    const std::string key = it != frames.end() ? it->second : std::string();
    auto langBox = art::at(box, "lang_box");
    LevelTexts& texts = level_.texts();
    if (it != frames.end()) art::frame(langBox, LevelTexts::variantFrame(texts.language()));
    if (auto* field = dynamic_cast<TextField*>(art::at(langBox, "Txtbox1").get()))
        texts.layOut(*field, key.empty() ? std::string() : texts.text(key), AutoSize::Left);
    // A repeat of a paid hint is free: its price goes from the puzzle bar.
    if (level_.panels().puzzle_design && level_.panels().puzzle_design->visible() && keyPaid(level_.mode()._Hardmode))
        art::visible(art::at(level_.panels().puzzle_design, "hint_btn.txt"), false);
}

void HintEngine::hideHint() {
    level_.sounds().playsound("Mclosebtn");
    auto box = art::at(level_.gameMc, "mcHintContainer");
    art::visible(box, false);
    art::frame(box, 1);
    auto panel = art::at(level_.gameMc, "panell");
    Clip* clip = art::clip(panel);
    if (!clip) return;
    const std::string open = clip->currentLabel();
    // The first row for the open panel decides alone: if its flag is already set or its hintId
    // differs, later rows for that panel are not tried.
    for (const SlideRow& row : level_.rows().hints.slides) {
        if (row.panel != open) continue;
        // The first time a puzzle's text hint closes, its solution sheet shows.
        if (level_.var(row.flag) == 0 && hintId == row.hintId && (!row.test || row.test(level_))) {
            art::visible(art::at(panel, row.sheet), true);
            level_.setVar(row.flag, 1);
        }
        return;
    }
}

// Hides the text box without going through hideHint(), so no close sound plays, no solution sheet
// is revealed and no slide flag is set.
void HintEngine::GlowVisFalseFun() {
    auto& gameMc = level_.gameMc;
    art::visible(art::at(gameMc, "mcHintContainer"), false);
    art::visible(art::at(gameMc, "Mtxt"), false);
    art::visible(level_.panels().hintGlow, false);
    reomvFin1 = false;
    // Taken afresh: the level's timeline may have replaced them.
    for (const char* name : {"BGHintpath_mc", "InvenHintpath_mc", "FreeZoomHintpath_mc", "DownHintpath_mc"})
        art::visible(art::at(gameMc, name), false);
    // The flag guards the walk over the bar's cells and is cleared here, so a second call skips
    // it. With inventaryitemcount 3, the marks of i1 to i3 are hidden.
    if (GolwDISINV) {
        GolwDISINV = false;
        cellsToFirstFrame();
        for (int n = 1; n <= level_.lists().inventaryitemcount; ++n)
            art::visible(art::at(gameMc, "mcContent.mcContainer.i" + std::to_string(n) + ".mj"), false);
    }
    if (LevelObjects* objects = level_.objects()) objects->Groupinerfun();
    tweenanimation(level_.panels().hintGlow2, 1);
    tweenanimation(level_.panels().hintGlow, 1);
}

void HintEngine::hintfuncom() {
    level_.listen(art::at(level_.gameMc, "mcHintContainer.but"), EventType::PointerDown, "hideHint",
                  [this](Event&) { hideHint(); });
    hintCountFun();
}

void HintEngine::hintCountFun() {
    // Lifts a negative count to 0: -2 becomes 0, while 0 and 3 stay as they are.
    if (level_.hasHost() && level_.host().charges().TotalHintCount() < 0) level_.host().charges().setTotalHintCount(0);
}

void HintEngine::mcHintAdd() {
    art::noInput(level_.panels().hintpanel, true);
    art::frame(level_.panels().hintpanel, 2);
    auto box = art::at(level_.gameMc, "mcHintContainer");
    art::visible(box, false);
    art::frame(box, 1);
}

void HintEngine::tweenanimation(const std::shared_ptr<DisplayObject>& clip, int mode) {
    if (!clip) return;
    // Clips are told apart by identity with the level's panels, and others are left alone. Mode 1
    // puts a glow on frame 2 but stops the spark of tweenbox; any other mode puts the glow on
    // frame 1 and plays the spark.
    if (clip == level_.panels().hintGlow || clip == level_.panels().hintGlow2) {
        art::frame(clip, mode == 1 ? 2 : 1);
    } else if (clip == level_.panels().tweenbox) {
        auto spark = art::at(clip, "mcSparkAnimation");
        if (Clip* c = art::clip(spark)) mode == 1 ? c->stop() : c->play();
    }
}

}  // namespace qm
