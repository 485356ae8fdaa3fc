#include "levels/level01/closeups/DialLocks.h"

#include <climits>
#include <optional>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_kit/locks/ReelLock.h"
#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"
#include "levels/level01/closeups/CloseUpActions.h"
#include "levels/level01/puzzles/Level1Boards.h"

namespace qm {

const DialLockRow& panel15Lock() {
    static const DialLockRow row{.panel = 15,
                                 .dials = 10,
                                 .variable = "puzzle15",
                                 .answer = {5, 2, 3, 1, 4, 4, 6, 2, 5, 3},
                                 .clue = "puzzle14",
                                 .hintClue = "puzzle14a",
                                 .hintAt = 1,
                                 .sound = "cupboard",
                                 .what = "the cupboard",
                                 .faces = 6};
    return row;
}

const DialLockRow& panel25Lock() {
    static const DialLockRow row{.panel = 25,
                                 .dials = 4,
                                 .variable = "puzzle25",
                                 .answer = {2, 3, 5, 7},
                                 .clue = "puzzle24",
                                 .hintClue = "puzzle24",
                                 .hintAt = 4,
                                 .sound = "drawer",
                                 .what = "the desk drawer",
                                 .faces = 7};
    return row;
}

namespace {

std::shared_ptr<DisplayObject> dial(const std::shared_ptr<Clip>& steps, int k) {
    return art::at(steps, "a" + std::to_string(k));
}

// Each dial says which it is and what it shows; the board draws them all in a row.
void showDials(const std::shared_ptr<Clip>& steps, const DialLockRow& row) {
    std::vector<int> shown;
    int faces = 1;
    for (int k = 1; k <= row.dials; ++k) {
        Clip* c = art::clip(dial(steps, k));
        shown.push_back(c ? c->currentFrame() : 1);
        if (c) faces = c->totalFrames();
    }
    level1_boards::show(steps, level1_boards::dials(row.what, shown, faces));
}

void nameDials(const std::shared_ptr<Clip>& steps, const DialLockRow& row) {
    for (int k = 1; k <= row.dials; ++k) {
        auto d = dial(steps, k);
        Clip* c = art::clip(d);
        if (!c) continue;
        auto captions = std::make_shared<std::vector<std::string>>();
        for (int face = 1; face <= c->totalFrames(); ++face)
            captions->push_back("Turn dial " + std::to_string(k) + " of " + row.what + ": it shows " +
                                std::to_string(face));
        d->setCaptions(captions);
    }
}

// The message a wrong code shows.
constexpr int kWrongCodeMessage = 15;
// The message a right code shows while its clue is not found yet: the one the close-up's own
// picture gives.
constexpr int kClueMissingMessage = 2;

// The dials as a reel lock: each dial is pressed itself and turns from its last face back to
// the first; the lock button tests the code on a click, and only once the clue is found.
ReelLockRows dialRows(const DialLockRow& row) {
    ReelLockRows r;
    r.positions = row.faces;
    r.start = std::vector<int>(static_cast<std::size_t>(row.dials), 1);
    r.code = row.answer;
    r.facePrefix = "a";
    r.buttonPrefix = "a";
    r.lockButton = "lock1";
    r.testOn = EventType::Click;
    r.showsButtons = true;
    r.openWhen = VarTest{{ge(row.clue, 1)}};
    r.openSound = "locks";
    r.wrongMessage = kWrongCodeMessage;
    r.clueMissingMessage = kClueMissingMessage;
    r.onPress = [](LevelContainer& level) {
        if (LevelObjectLayer* objects = LevelObjectLayer::in(level)) {
            GlowFilter& glow = objects->glow;
            glow.alpha = 1;
            glow.blurX = glow.blurY = 10;
            glow.color = 0xFFFF00;
        }
        level.sounds().playsound("Marrowsnd");
        if (auto spot = art::at(level.gameMc, "FreeZoomHintpath_mc"); spot && spot->visible()) spot->setVisible(false);
    };
    return r;
}

// The open lock: input off until the picture's next step, one progress step, the lock's
// variable raised, the hint text and glows gone; half a second later the opening sound and
// the picture plays on to the prize. A close-up left meanwhile takes the lock with it.
void opened(CloseUpPanels& panels, LevelContainer& level, const DialLockRow& row, int raised) {
    InputLockHandle input =
        level.lockInput("the lock opens", DialLocks::kOpenMs + level.msToNextScript(panels.stepClip(row.panel), "a2"));
    level.clock().NProgresscheck();
    level.setVar(row.variable, raised);
    if (auto box = art::at(level.gameMc, "mcHintContainer"); box && box->visible()) {
        box->setVisible(false);
        art::frame(box, 1);
    }
    level.hints().GlowVisFalseFun();
    panels.visit(row.panel).after(DialLocks::kOpenMs, [&panels, &level, &row, input] {
        input->keep();  // the prize's step gives input back
        if (!row.sound.empty()) level.sounds().playsoundk(row.sound);
        if (auto steps = panels.stepClip(row.panel); steps && steps->hasLabel("a2")) {
            steps->gotoAndPlay("a2");
            level.lockUntilNextScript(steps);
        }
    });
}

}  // namespace

void DialLocks::arm(CloseUpPanels& panels, LevelContainer& level, const DialLockRow& row, Controls& controls) {
    auto steps = panels.stepClip(row.panel);
    if (!steps) return;
    if (level.var(row.hintClue) >= row.hintAt) {
        art::visible(art::at(steps, "objtext"), false);
        closeups::showHintButton(panels, level, row.panel);
    }
    if (level.var(row.variable) >= 2) return;
    closeups::promptWithoutMarker(panels, level, row.panel);
    if (!LevelObjectLayer::in(level)) return;
    art::stop(steps);
    if (!controls) controls.emplace(level, dialRows(row));
    const int value = level.var(row.variable);
    const int raised = value < INT_MAX ? value + 1 : value;
    controls->arm(steps, [&panels, &level, &row, raised] { opened(panels, level, row, raised); });
    nameDials(steps, row);
    // Drawn after the lock turned the dial, as the dial's own press comes first.
    for (int k = 1; k <= row.dials; ++k)
        if (auto d = dial(steps, k))
            level.listen(d, EventType::PointerDown, "board", [weak = std::weak_ptr<Clip>(steps), &row](Event&) {
                if (auto s = weak.lock()) showDials(s, row);
            });
    showDials(steps, row);
}

PanelSpec DialLocks::panel(CloseUpPanels& panels, const DialLockRow& row, const std::string& slide,
                           const std::string& tapSound, int prize, std::function<void(LevelContainer&)> onPrize) {
    const int n = row.panel;
    const std::string stepClip = "mc" + std::to_string(n) + ".mc" + std::to_string(n) + "a";
    PanelSpec p;
    p.number = n;
    p.decoration = false;
    p.stepClip = stepClip;
    p.setUp = [&panels, n, slide, variable = row.variable](LevelContainer& level) {
        closeups::applySlideRule(panels, level, n, slide, variable);
    };
    p.steps = {
        StepRow{
            .done = VarTest{{ge(row.variable, 1)}},
            .then = [&panels, n, variable = row.variable, tapSound](
                        LevelContainer& level) { closeups::armTapOnPicture(panels, level, n, variable, tapSound); }},
        StepRow{.done = VarTest{{ge(row.variable, 2)}},
                .then = [&panels, &row, controls = std::make_shared<Controls>()](
                            LevelContainer& level) { DialLocks::arm(panels, level, row, *controls); }},
        StepRow{.pickups = {{stepClip + ".obj" + std::to_string(prize), prize, row.variable, 3, 1}},
                .enter =
                    [&panels, n, slide, onPrize = std::move(onPrize)](LevelContainer& level) {
                        closeups::removeHintButton(panels, level, n);
                        if (onPrize) onPrize(level);
                        closeups::hideSlide(panels, n, slide);
                    }},
    };
    return p;
}

}  // namespace qm
