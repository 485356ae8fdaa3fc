/*
 * Runs the hidden-object picture from entry to reward. The entry handler binds the presses and
 * brings the clips in line with round_, which holds the state of the finds, the cover and the
 * reward. A press asks round_ first, and if it is accepted the object flies to its icon;
 * flightEnded() then records the landing and checks for the end. The last find or a granted skip
 * shows the reward panel, and collecting plays its animation, whose last step returns to "main3".
 */
#include "levels/level01/puzzles/Zoom4Screen.h"

#include "level_kit/hog/FindFlight.h"
#include "level_kit/hog/PictureLabels.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"
#include "levels/level01/puzzles/Level1Boards.h"

namespace qm {

namespace {

// The key names the listener, and settle() and coverOpened() remove it by that name, so both sides
// must use the same text. A null target is skipped.
void onPress(const std::shared_ptr<DisplayObject>& target, const std::string& key, std::function<void()> fn,
             EventType type = EventType::PointerDown) {
    if (!target) return;
    target->addEventListener(type, key, [fn = std::move(fn)](Event&) { fn(); });
}

}  // namespace

Zoom4Screen::Zoom4Screen(LevelContainer& level)
    : level_(level), vars_(level), round_(vars_), misses_(level, {"touchclick51", false}) {}

std::shared_ptr<DisplayObject> Zoom4Screen::art() const {
    return art::at(level_.gameMc, "zm3");
}

void Zoom4Screen::hideHud() {
    for (const auto& part : {level_.panels().mcGamePlayUI, level_.panels()._mcScrollbar, level_.panels().mcContent})
        art::visible(part, false);
    // showHud() does not bring this one back.
    art::visible(art::at(level_.gameMc, "taskcompl"), false);
}

void Zoom4Screen::showHud() {
    for (const auto& part : {level_.panels().mcGamePlayUI, level_.panels().mcContent, level_.panels()._mcScrollbar})
        art::visible(part, true);
}

// ---------------------------------------------------------------- entry

void Zoom4Screen::zoom4Handler() {
    LevelContainer& l = level_;
    l.setCurrentlabel("zoom4");
    l.sounds().gamesound();
    l.setBackFrame("main3");
    hideHud();
    if (auto panel = art::at(l.gameMc, "panell")) {
        panel->setVisible(false);
        art::frame(panel, 1);
    }

    auto zm3 = art();
    if (!zm3) return;
    art::frame(zm3, 1);
    auto fhint = art::at(zm3, "fhint");
    l.texts().showLanguageFrame(art::at(fhint, "txt"));
    // The screen's own hint button asks the hint table and nothing else.
    onPress(fhint, "freehintzm5", [this] { level_.script().HintCountFun1(); });
    l.setPuzzleNumber(kPuzzleNumber);
    // skipRequest_ is tested when the button is pressed, not here, so it may also be set after the
    // entry.
    onPress(art::at(zm3, "skipbtn"), "add_skipfun", [this] {
        if (skipRequest_) skipRequest_();
    });
    if (auto stxt = art::at(l.gameMc, "stxt")) {
        stxt->setVisible(false);
        art::frame(stxt, 1);
    }
    auto cover = art::at(zm3, "q2");
    art::frame(cover, 1);

    // The covered find is left out because its object sits inside the cover and gets its press in
    // coverOpened(). Each listener keeps a reference to its row, so the table behind hogFinds()
    // must outlive the listeners.
    for (const HogFind& find : hogFinds()) {
        if (find.number == HiddenObjectRound::kCoveredFind) continue;
        onPress(art::at(zm3, find.clip), "find", [this, &find] { pressFind(find); });
    }
    // From 1 on the cover takes no press. Its opened step is bound instead, and that has to happen
    // before the jump to "a2" further down, which relies on it to run coverOpened().
    if (l.var("puzzle62") < 1)
        onPress(cover, "q2fun266clk43", [this] { pressCover(); });
    else
        onPictureLabel(cover, "a2", [this] { coverOpened(); });

    misses_.bind(zm3);
    auto reward = art::at(zm3, "hidenpanel");
    art::visible(reward, false);

    if (!round_.finished()) {
        for (const HogFind& find : hogFinds()) art::alpha(art::at(zm3, find.icon), 0);
        for (const HogFind& find : hogFinds()) {
            if (find.number != HiddenObjectRound::kCoveredFind) showFind(find);
        }
        // The cover jumps open (its opened step runs on arrival), then shows whether its
        // object is still there.
        if (Clip* c = art::clip(cover); c && c->currentLabel() == "a1" && round_.opened()) c->gotoAndStop("a2");
        // showFind() is not used for the covered find, as here it is the whole cover that fades
        // out when the icon i2 appears.
        const bool found = round_.found(HiddenObjectRound::kCoveredFind);
        art::alpha(art::at(zm3, "i2"), found ? 1 : 0);
        art::alpha(cover, found ? 0 : 1);
    }

    auto animation = art::at(reward, "obj");
    art::frame(animation, 1);
    // Bound to the frame it stands on: step 1 runs once at the next redraw.
    onPictureLabel(animation, "a1", [this] { rewardStep1(); });
    onPictureLabel(animation, "a2", [this] { rewardStep2(); });
    // The reward comes before the redraw, because showBoard() reads whether the panel is visible.
    if (round_.finished()) showReward();
    showBoard();
}

// The found flags go in the order of hogFinds(). A reward counts as waiting while reward() is 1,
// the panel is visible and at least one find is missing; with all of them found the flag stays
// false even if the panel is up.
void Zoom4Screen::showBoard() {
    std::vector<bool> found;
    for (const HogFind& find : hogFinds()) found.push_back(round_.found(find.number));
    const auto reward = art::at(art(), "hidenpanel");
    const bool rewardWaits = round_.reward() == 1 && reward && reward->visible() && !round_.allFound();
    level1_boards::show(
        art(),
        level1_boards::shelves(found, round_.opened() || round_.found(HiddenObjectRound::kCoveredFind), rewardWaits));
}

// The icon and the object are never both shown: a found object is hidden, its icon appears, and
// its press is taken away.
void Zoom4Screen::showFind(const HogFind& find) {
    auto zm3 = art();
    const bool found = round_.found(find.number);
    art::alpha(art::at(zm3, find.icon), found ? 1 : 0);
    art::alpha(art::at(zm3, find.clip), found ? 0 : 1);
    if (found) settle(art::at(zm3, find.clip), "find");
}

// Removes the key under both event types, since the covered object listens for Click and the other
// finds for PointerDown; callers need to know just the key.
void Zoom4Screen::settle(const std::shared_ptr<DisplayObject>& object, const std::string& pressKey) {
    if (!object) return;
    object->setButtonMode(false);
    object->removeEventListener(EventType::PointerDown, pressKey);
    object->removeEventListener(EventType::Click, pressKey);
}

// ---------------------------------------------------------------- finds

void Zoom4Screen::pressFind(const HogFind& find) {
    level_.hints().GlowVisFalseFun();
    // The round decides whether the press counts; a refused one has put out the hint glow and does
    // nothing else. The find is recorded as landed later, in flightEnded().
    if (!round_.pressFind(find.number)) return;
    if (!find.target) return;
    flyFind(level_, art::at(art(), find.clip), (*find.target)[0], (*find.target)[1],
            [this, &find](const std::shared_ptr<DisplayObject>& o) { flightEnded(find, o); });
}

void Zoom4Screen::pressCover() {
    level_.hints().GlowVisFalseFun();
    // Asked before the sound and the animation, so a refused press neither replays the opening nor
    // locks input.
    if (!round_.pressCover()) return;
    auto cover = art::at(art(), "q2");
    Clip* clip = art::clip(cover);
    if (!clip) return;
    level_.sounds().playsoundk("sound59");
    clip->gotoAndPlay("a1");
    onPictureLabel(cover, "a2", [this] { coverOpened(); });
    // Input comes back at its end (coverOpened), or however else it stops playing.
    level_.lockWhilePlaying(cover, "the picture's cover opens");
}

// Reached in two ways: at the end of the animation pressCover() started, or on entry by the jump
// to "a2". In the second case the object may have been found already, so it is then hidden and
// settled and gets no press.
void Zoom4Screen::coverOpened() {
    auto cover = art::at(art(), "q2");
    art::stop(cover);
    level_.enabletrue();
    if (cover) cover->removeEventListener(EventType::PointerDown, "q2fun266clk43");
    round_.coverOpened();
    showBoard();
    auto object = art::at(cover, "obj1");
    if (round_.found(HiddenObjectRound::kCoveredFind)) {
        art::alpha(object, 0);
        settle(object, "q2fun2clk");
    } else
        onPress(
            object, "q2fun2clk", [this] { pressCoveredObject(); }, EventType::Click);
}

// Uses the find number less one as the index into hogFinds(), so that table must stay in the order
// of the find numbers.
void Zoom4Screen::pressCoveredObject() {
    level_.hints().GlowVisFalseFun();
    if (!round_.pressFind(HiddenObjectRound::kCoveredFind)) return;
    auto zm3 = art();
    auto cover = art::at(zm3, "q2");
    auto object = art::at(cover, "obj1");
    auto icon = art::at(zm3, "i2");
    if (!object || !icon) return;
    // The object sits inside its cover: the icon's place in the cover's space.
    const HogFind& find = hogFinds()[HiddenObjectRound::kCoveredFind - 1];
    // An icon at x 300 with the cover at x 120 gives a target of 180. The subtraction fits a cover
    // that is neither scaled nor turned.
    flyFind(level_, object, icon->x() - cover->x(), icon->y() - cover->y(),
            [this, &find](const std::shared_ptr<DisplayObject>& o) { flightEnded(find, o); });
}

// The landing is recorded first because showBoard() and checkfunn133() both read the round. The
// key passed to settle() must be the one the object was bound with, and that differs for the
// covered find.
void Zoom4Screen::flightEnded(const HogFind& find, const std::shared_ptr<DisplayObject>& object) {
    round_.landed(find.number);
    art::alpha(art::at(art(), find.icon), 1);
    art::alpha(object, 0);
    settle(object, find.number == HiddenObjectRound::kCoveredFind ? "q2fun2clk" : "find");
    showBoard();
    checkfunn133();
}

// ---------------------------------------------------------------- the reward

void Zoom4Screen::checkfunn133() {
    // Input is released after every landing, not just the last. reward() is then read only if
    // checkCompletion() has returned true.
    level_.enabletrue();
    if (round_.checkCompletion() && round_.reward() == 1) showReward();
}

// Serves the last find, a granted skip and an entry with the round already finished, so it sets
// the panel's parts afresh and puts the animation back on frame 1.
void Zoom4Screen::showReward() {
    auto reward = art::at(art(), "hidenpanel");
    if (!reward) return;
    reward->setVisible(true);
    auto animation = art::at(reward, "obj");
    art::visible(animation, true);
    art::frame(animation, 1);
    art::visible(art::at(reward, "obj1"), false);
    auto button = art::at(reward, "collect");
    level_.texts().showLanguageFrame(button);
    onPress(button, "colfun544", [this] { collect(); });
}

// The player may have left the picture by the time the skip is granted. There is then no panel to
// show, and the round alone is told.
void Zoom4Screen::skipGranted() {
    if (level_.gameMc->currentLabel() != "zoom4" || !art()) {
        round_.skippedAway();
        return;
    }
    showReward();
    showBoard();
}

void Zoom4Screen::collect() {
    auto reward = art::at(art(), "hidenpanel");
    // Input comes back at the animation's last step (rewardStep2), or however else it stops.
    level_.lockWhilePlaying(art::at(reward, "obj"), "the reward goes into the bag");
    showHud();
    art::visible(art::at(reward, "collect"), false);
    art::visible(art::at(reward, "panel"), false);
    level_.sounds().playsoundk("tap");
    if (Clip* animation = art::clip(art::at(reward, "obj"))) animation->gotoAndPlay("a1");
    round_.collect();
}

// Holds the animation on its first step while the reward is below 2. From 2 on it moves to "a2",
// whose step leaves the picture.
void Zoom4Screen::rewardStep1() {
    auto animation = art::at(art(), "hidenpanel.obj");
    art::stop(animation);
    if (round_.reward() >= 2) art::label(animation, "a2");
}

void Zoom4Screen::rewardStep2() {
    art::stop(art::at(art(), "hidenpanel.obj"));
    // Below 2 the reward has not been collected, so the screen stays and the input lock is left
    // alone.
    if (round_.reward() < 2) return;
    level_.enabletrue();
    level_.gameMc->gotoAndStop("main3");
}

}  // namespace qm
