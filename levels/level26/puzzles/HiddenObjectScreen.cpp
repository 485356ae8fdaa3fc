/*
 * Runs a three-round search in which pressed finds fly off the picture and light up on a strip.
 * The rules and saved progress sit in rounds_, and the methods here ask it whether a press counts,
 * then change clips to match. A press goes from pressFind through the flight to landed and on to
 * checkfunn1, which opens the next round or shows the reward. The cut runs beside this, from cut
 * through the cover's animation to cuttingfun51. zoom3Handler has to run first, since it sets the
 * clip that at() looks paths up in.
 */
#include "levels/level26/puzzles/HiddenObjectScreen.h"

#include <cctype>
#include <utility>

#include "level_kit/hog/FindFlight.h"
#include "level_kit/hog/PictureLabels.h"
#include "level_objects/InventoryBar.h"
#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"
#include "level_runtime/PlayClock.h"

namespace qm {

namespace {

// Shared by the listener added on entry and its removal in cuttingfun51, so both must use this
// same key.
constexpr const char* kCutKey = "q6fun2clkani";

// A find made is out of the picture: no longer drawn and no longer taking a press.
void putAway(const std::shared_ptr<DisplayObject>& find) {
    art::alpha(find, 0);
    if (find) find->setMouseEnabled(false);
}

}  // namespace

// vars_ is declared ahead of rounds_ in the class, so it is already built when rounds_ receives
// it; keep that order of members.
HiddenObjectScreen::HiddenObjectScreen(LevelContainer& level, GameButtons buttons)
    : level_(level),
      buttons_(std::move(buttons)),
      vars_(level),
      rounds_(vars_),
      misses_(level, {"touchclick", true}),
      reward_(level, {"HidPuzvar2", "colfun", "", true, "main2", [&level] {
                          if (auto* layer = LevelObjectLayer::in(level)) layer->bar().visibletrue(kRewardObject);
                      }}) {}

std::shared_ptr<DisplayObject> HiddenObjectScreen::at(const std::string& path) const {
    return art::at(zm3_.lock(), path);
}

// ---------------------------------------------------------------- entry

void HiddenObjectScreen::zoom3Handler() {
    auto zm3 = art::at(level_.gameMc, "zm3");
    // Stored before the null check, so an entry without the clip also drops the old one. The
    // pointer is weak, and skipGranted reads an expired one as the screen being closed.
    zm3_ = zm3;
    if (!zm3) return;
    zm3->addEventListener(EventType::RemovedFromStage, "hogClosed", [this](Event&) { reward_.closed(); });
    art::frame(zm3, 1);
    level_.texts().showLanguageFrame(at("fhint.txt"));
    art::onPress(at("fhint"), "BghintFun", [this] { level_.hints().BghintFun(); });
    level_.setPuzzleNumber(kPuzzleNumber);
    art::onPress(at("skipbtn"), "add_skipfun", [askSkip = buttons_.askSkip] {
        if (askSkip) askSkip();
    });
    misses_.bind(zm3);

    art::frame(at("hintfun"), 1);
    for (const HiddenObjectRounds::Find& f : HiddenObjectRounds::finds()) art::frame(at(f.clip), 1);
    art::label(at("cutting"), "a1");
    art::onPress(at(HiddenObjectRounds::find(HiddenObjectRounds::kKnife)->clip), kCutKey, [this] { cut(); });

    // The saved state is entered before anything is drawn, because the strip, the listeners and
    // the progress all read rounds_. showProgress has to follow showStrip, which makes all
    // outlines of the round transparent; the reverse order would blank the finds already made.
    rounds_.enter();
    showStrip();
    // Going through all the rounds is harmless: armRound passes over finds that rounds_ does not
    // report as armed. Later rounds get their listeners from checkfunn1.
    for (int round = 1; round <= HiddenObjectRounds::kRounds; ++round) armRound(round);
    art::visible(at("hidenpanel"), false);
    showProgress();

    onPictureLabel(at("cutting"), "a2", [this] { cuttingfun51(); });
    reward_.bind(zm3);
    art::frame(at("hidenpanel.obj1"), 1);
    if (rounds_.reward() >= 1) reward_.show();
    drawBoard();
}

// The strip on its round, the outlines of that round transparent until their finds are made.
void HiddenObjectScreen::showStrip() {
    const int round = rounds_.stripRound();
    art::frame(at("hintfun"), round);
    captionStrip();
    for (const HiddenObjectRounds::Find& f : HiddenObjectRounds::finds())
        if (f.round == round) art::alpha(at("hintfun." + f.icon), 0);
}

// Every round found, the strip no longer asks for anything (it rests on its first frame).
void HiddenObjectScreen::captionStrip() {
    auto strip = at("hintfun");
    if (strip && rounds_.reward() >= 1)
        strip->setCaptions(std::make_shared<std::vector<std::string>>(3, "The strip: every round is found"));
}

void HiddenObjectScreen::armRound(int round) {
    // The number is captured by value, as the listener outlives this loop. The key is built from
    // the clip's name, so q3 listens under "q3fun2clk".
    for (const HiddenObjectRounds::Find& f : HiddenObjectRounds::finds())
        if (f.round == round && rounds_.armed(f.number) && !rounds_.found(f.number))
            art::onPress(at(f.clip), f.clip + "fun2clk", [this, n = f.number] { pressFind(n); });
}

void HiddenObjectScreen::showProgress() {
    const int round = rounds_.stripRound();
    for (const HiddenObjectRounds::Find& f : HiddenObjectRounds::finds()) {
        // With the strip on round 3, finds of rounds 1 and 2 are put away whatever found() says,
        // while in round 3 itself just those already found are. Later rounds stay as they are.
        if (f.round < round) {
            putAway(at(f.clip));
        } else if (f.round == round && rounds_.found(f.number)) {
            putAway(at(f.clip));
            art::alpha(at("hintfun." + f.icon), 1);
        }
    }
}

// ---------------------------------------------------------------- finds

void HiddenObjectScreen::pressFind(int number) {
    level_.hints().GlowVisFalseFun();
    if (!rounds_.pressFind(number)) return;
    const HiddenObjectRounds::Find& f = *HiddenObjectRounds::find(number);
    auto marker = at(f.marker);
    if (!marker) return;
    // Nothing is marked as found on the strip yet; that waits for landed, called with the object
    // that flew.
    flyFind(level_, at(f.clip), marker->x(), marker->y(),
            [this, number](const std::shared_ptr<DisplayObject>& o) { landed(number, o); });
}

void HiddenObjectScreen::landed(int number, const std::shared_ptr<DisplayObject>& object) {
    // Recorded first, because checkRound, reached through checkfunn1, judges the round by it. The
    // board is drawn last so that it shows a round just opened.
    rounds_.landed(number);
    art::alpha(at("hintfun." + HiddenObjectRounds::find(number)->icon), 1);
    putAway(object);
    checkfunn1();
    drawBoard();
}

void HiddenObjectScreen::checkfunn1() {
    level_.enabletrue();
    switch (rounds_.checkRound()) {
        case HiddenObjectRounds::Check::Nothing:
            return;
        case HiddenObjectRounds::Check::NextRound:
            // stripRound() already gives the new round here, so the strip and the listeners both
            // move on to it.
            showStrip();
            armRound(rounds_.stripRound());
            return;
        case HiddenObjectRounds::Check::Reward:
            level_.clock().NProgresscheck();
            reward_.show();
            return;
    }
}

// ---------------------------------------------------------------- the cut

void HiddenObjectScreen::cut() {
    level_.hints().GlowVisFalseFun();
    if (!rounds_.pressCut()) return;
    art::visible(at(HiddenObjectRounds::find(HiddenObjectRounds::kKnife)->clip), false);
    level_.sounds().playsoundk("Knife cutting");
    // Playing on from "a1" reaches "a2", where the handler set on entry calls cuttingfun51.
    if (Clip* cutting = art::clip(at("cutting"))) cutting->gotoAndPlay("a1");
}

void HiddenObjectScreen::cuttingfun51() {
    art::stop(at("cutting"));
    level_.enabletrue();
    auto knife = at(HiddenObjectRounds::find(HiddenObjectRounds::kKnife)->clip);
    art::visible(knife, true);
    // Takes off the cutting listener alone. The knife is a find too, and its own press is
    // registered under a different key.
    if (knife) knife->removeEventListener(EventType::PointerDown, kCutKey);
    rounds_.cutDone();
    drawBoard();
}

void HiddenObjectScreen::skipGranted() {
    // Read once at the start, since a skip can be granted after the screen has gone; the saved
    // rounds are then still skipped, but no clip is touched.
    const bool shown = zm3_.lock() != nullptr;
    // The reward's animation gives input back at its end.
    if (shown && reward_.handingOver()) return;
    level_.enabletrue();
    // The progress step depends on skip() returning true, so a skip that changes nothing adds
    // none.
    if (rounds_.skip()) level_.clock().NProgresscheck();
    // The drawer left meanwhile: every round counts as found, the reward shows there next time.
    if (!shown) return;
    // Exactly 1 means the reward is waiting; at 2 it has been collected and must not be offered
    // again.
    if (rounds_.reward() == 1) reward_.show();
    captionStrip();
    drawBoard();
}

void HiddenObjectScreen::drawBoard() {
    // Once every round is found there is nothing left to skip: a skip would be paid for nothing.
    art::visible(at("skipbtn"), rounds_.reward() < 1);
    auto board = at("board");
    if (!board) return;
    std::string out;
    if (rounds_.reward() >= 1) {
        out = "The drawer's clutter: everything is found.";
    } else {
        const int round = rounds_.stripRound();
        out = "The drawer's clutter, round " + std::to_string(round) +
              " of 3: find what the strip shows; a tap that finds nothing is a wrong tap.\nStrip:";
        for (const HiddenObjectRounds::Find& f : HiddenObjectRounds::finds()) {
            if (f.round != round) continue;
            // A missing outline clip gives an empty name, which the next line has to test before
            // touching its first character. A caption "Silver coin" ends up as "[silver coin: to
            // find]".
            std::string name(at("hintfun." + f.icon) ? at("hintfun." + f.icon)->caption() : std::string_view{});
            if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
            out += " [" + name + (rounds_.found(f.number) ? ": found]" : ": to find]");
        }
        if (round == 2 && !rounds_.cutMade() && !rounds_.found(HiddenObjectRounds::kCoveredFind))
            out += "\nThe silver coin is inside the sewn-up pouch: tap the small knife to cut it open.";
    }
    art::noInput(board);
    art::text(board, out);
}

}  // namespace qm
