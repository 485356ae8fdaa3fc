/*
 * Runs the frog game on its clip: it turns clicks into TimingJumpGame presses and plays what the
 * game answers. zoom7Handler() binds the clip and calls start(); from there a press leads to
 * jump() or fall(), and landed() or restart() reports the end of the animation back to the game
 * and calls start() again when a run is over. start() reads the clip's current frame and the
 * game's ck, so callers put both in their final state first. Delayed steps go through visit_, and
 * the jump's input lock is held in jumpLock_.
 */
#include "levels/level26/puzzles/TimingJumpScreen.h"

#include <utility>

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"

namespace qm {

namespace {

// start() rewinds and hides each clip named here, so a fall clip that the game can answer with has
// to be in this list.
const char* const kFallClips[] = {"a1", "a2", "a3", "a4", "a5", "a6", "b1", "b2", "b3", "b4"};

}  // namespace

TimingJumpScreen::TimingJumpScreen(LevelContainer& level, GameButtons buttons, std::function<void()> door)
    : level_(level), buttons_(std::move(buttons)), door_(std::move(door)), visit_(level) {}

// The colour 16711680 is 0xFF0000, full red with no green or blue.
GlowFilter TimingJumpScreen::glow2() {
    GlowFilter g;
    g.color = 16711680;
    g.alpha = 1;
    g.blurX = 10;
    g.blurY = 10;
    return g;
}

std::shared_ptr<DisplayObject> TimingJumpScreen::child(const std::string& name) const {
    return art::at(mini2(), name);
}

void TimingJumpScreen::zoom7Handler() {
    auto clip = std::dynamic_pointer_cast<Clip>(art::at(level_.gameMc, "mini2"));
    mini2_ = clip;
    // The delays are this mini2's: once the screen is left it finds another mini2, or none.
    visit_.follow(clip);
    // Dropped before the null check, so a lock left from an earlier jump ends even when the clip
    // is not found.
    jumpLock_.reset();
    if (!clip) return;
    // Leaving mid-jump lets go of its input lock.
    clip->addEventListener(EventType::RemovedFromStage, "timingJumpClosed", [this](Event&) { jumpLock_.reset(); });
    // The gauge runs by itself: the board follows it at every redraw.
    clip->addEventListener(EventType::EnterFrame, "jumpBoard", [this](Event&) { drawBoard(); });
    // Must come before start(), which takes a frame above 1 for the reward view and would show the
    // frog as already across.
    clip->gotoAndStop(1);
    if (auto frog = art::at(clip, "frog")) {
        // Kept so that start() can put the frog's own words back after the reward view has
        // replaced them.
        pathCaptions_ = frog->captions();
        if (auto body = art::at(frog, "frog2")) bodyCaptions_ = body->captions();
    }
    game_.newVisit();
    buttons_.arm(level_, clip, kPuzzleNumber);
    start();
}

// Sets the screen up for a new run from two inputs: the clip's frame tells whether this is the
// reward view, and ck whether the flower can be taken. Handlers and frame scripts are bound again
// on each call.
void TimingJumpScreen::start() {
    if (!mini2()) return;
    // setUp() keeps ck, so a flag won in an earlier run still arms the flower below.
    game_.setUp();
    auto flowerClip = child("flower");
    // The flower shows only where it can be taken: armed, or in the views after the run.
    const bool armed = game_.ck() == 1;
    art::visible(flowerClip, armed || mini2()->currentFrame() > 1);
    if (armed) {
        art::frame(flowerClip, 1);
        if (flowerClip) flowerClip->setButtonMode(true);
        art::onClick(flowerClip, "flower", [this] { flower(); });
    }
    auto n1 = child("n1");
    art::visible(child("retry"), false);
    auto frog = child("frog");
    auto body = art::at(frog, "frog2");
    art::label(frog, "a1");
    art::label(body, "a1");
    art::frame(art::at(frog, "flower"), 1);
    for (const char* name : kFallClips) {
        auto c = child(name);
        art::frame(c, 1);
        art::visible(c, false);
    }
    if (n1) n1->setButtonMode(true);
    art::frame(n1, 1);
    art::onClick(n1, "mini2btn_click1", [this] { mini2btn_click1(); });
    art::onPress(child("retry"), "retrybtn11", [this] { retrybtn11(); });
    // The frog's path and its body rest at every stone; the body's arrival moves the game on.
    for (int stone = 0; stone <= TimingJumpGame::kStones; ++stone) {
        const std::string label = TimingJumpGame::stoneLabel(stone);
        if (Clip* path = art::clip(frog); path && path->hasLabel(label))
            path->addFrameScript(label, [this, path, stone] {
                path->stop();
                // Whichever of the two lands first gives input back.
                if (stone > 0) jumpLock_.reset();
            });
        // Only the body's script calls landed(); the path's script just lets go of the lock. A
        // jump therefore moves the game on once although two clips arrive. Stone 0 is left out of
        // both because "a1" is where a run starts, not where a jump ends.
        if (Clip* c = art::clip(body); c && c->hasLabel(label))
            c->addFrameScript(label, [this, c, stone] {
                c->stop();
                if (stone > 0) landed();
            });
    }
    art::visible(body, true);
    // Under the reward view a new run waits on the bank: the frog is said to have crossed.
    const bool crossed = mini2()->currentFrame() > 1;
    auto crossedCaption = [](const char* text) {
        return std::make_shared<const std::vector<std::string>>(std::vector<std::string>{text});
    };
    if (frog) frog->setCaptions(crossed ? crossedCaption("The frog's path: crossed to the last stone") : pathCaptions_);
    if (body) body->setCaptions(crossed ? crossedCaption("The frog has crossed the pond") : bodyCaptions_);
    drawBoard();
}

// Writes the whole board from the current state, so it can be called at any time; the EnterFrame
// listener repeats it to keep the gauge's number current.
void TimingJumpScreen::drawBoard() {
    auto clip = mini2();
    if (!clip) return;
    const int gauge = art::currentFrame(child("loaderz"));
    const int stone = game_.stone();
    std::string out =
        "The frog pond: jump the frog from the bank across five stones, five jumps in a row. Press Jump while the "
        "gauge is in the window of the frog's stone: from the bank gauge 12 to 39, from stone 1 gauge 42 to 69, "
        "from stones 2, 3 and 4 gauge 72 to 99; a press outside it and the frog falls.\n";
    for (int s = 0; s <= TimingJumpGame::kStones; ++s) {
        out += s ? " -- " : "";
        // Once across, the frog is drawn where it got to, not where a new run would start.
        const bool across = clip->currentFrame() > 1 && stone == 0 && game_.phase() == TimingJumpGame::Phase::Ready;
        // After the last jump the game is already back on stone 0 and Ready while the clip shows a
        // later frame, so the mark goes to stone 5 instead of the bank.
        const int at = across ? TimingJumpGame::kStones : stone;
        out += "[" + std::string(s ? "stone " + std::to_string(s) : "bank") + (s == at ? ": frog]" : "]");
    }
    out += "\n";
    using Phase = TimingJumpGame::Phase;
    if (clip->currentFrame() > 1)
        out += "The frog reached the last stone: tap the flower.";
    else if (game_.phase() == Phase::Jumping)
        out += "The frog jumps to stone " + std::to_string(stone + 1) + ".";
    else if (game_.phase() == Phase::Falling)
        out += "The frog fell into the water: it starts again from the bank.";
    else {
        // These ranges, like those in the opening text, repeat the windows tested in
        // TimingJumpGame::press() and zone(); a change there has to be made here too.
        const char* window = stone == 0 ? "12 to 39" : stone == 1 ? "42 to 69" : "72 to 99";
        out += "Frog on " + std::string(stone ? "stone " + std::to_string(stone) : "the bank") +
               ": its window is gauge " + window + ". Gauge now at " + std::to_string(gauge) + " of 110.";
    }
    art::noInput(child("board"));
    art::text(child("board"), out);
}

void TimingJumpScreen::mini2btn_click1() {
    auto n1 = child("n1");
    if (!n1) return;
    art::frame(n1, 2);
    // Started before the press is judged, so the button returns to frame 1 whatever the game
    // answers.
    visit_.after(TimingJumpGame::kPressedMs, [this] { art::frame(child("n1"), 1); });
    const TimingJumpGame::Press p = game_.press(art::currentFrame(child("loaderz")));
    // start() does not touch the button's filters, so the glow stays on through later runs.
    if (p.outOfSequence) n1->setFilters({glow2()});
    using K = TimingJumpGame::Press::Kind;
    if (p.kind == K::Jump)
        jump();
    else if (p.kind == K::Fall)
        fall(p.fall, p.splash);
    drawBoard();
}

// Plays path and body together from the stone where they rest; their frame scripts stop them at
// the next label. The game is already in Phase::Jumping here and leaves it when landed() is
// called.
void TimingJumpScreen::jump() {
    jumpLock_ = level_.lockInput("the frog jumps");
    level_.sounds().playsoundk("jump");
    auto frog = child("frog");
    auto body = art::at(frog, "frog2");
    if (Clip* c = art::clip(body)) c->play();
    if (Clip* path = art::clip(frog)) path->play();
    // Without a body clip no script would report the landing, and the game would stay in
    // Phase::Jumping and refuse each later press.
    if (!art::clip(body)) {
        landed();
        return;
    }
    // Input comes back when the first of the two reaches the next stone.
    auto next = [this](const std::shared_ptr<DisplayObject>& c) {
        return level_.msToNextScript(c, art::currentFrame(c));
    };
    // Picks the clip whose next script comes sooner: with 400 ms left on the path and 600 ms on
    // the body, the path is used. On a tie, or when the path is no clip, it is the body.
    level_.lockUntilNextScript(art::clip(frog) && next(frog) < next(body) ? frog : body);
}

void TimingJumpScreen::landed() {
    jumpLock_.reset();
    level_.enabletrue();
    // False on stones 1 to 4, where the frog just waits for the next press.
    if (!game_.arrived()) return;
    // The fifth stone: the reward view, and a new run from the bank under it.
    if (auto clip = mini2(); clip && clip->hasLabel("a2")) clip->gotoAndStop("a2");
    // Runs after the move to "a2", so that it sees both the reward frame and the raised flag and
    // arms the flower.
    start();
}

void TimingJumpScreen::fall(const std::string& clip, bool splash) {
    InputLockHandle lock = level_.lockInput("the frog falls in", TimingJumpGame::kFallMs);
    // The fall clip takes the place of the frog's body, which restart() shows again.
    art::visible(art::at(child("frog"), "frog2"), false);
    auto c = child(clip);
    art::visible(c, true);
    if (splash) level_.sounds().playsoundk("mix");
    art::label(c, "a1");
    if (Clip* fallClip = art::clip(c)) fallClip->play();
    // The callback holds a copy of the lock handle; without it the handle would end with this
    // method and input would return during the fall.
    visit_.after(TimingJumpGame::kFallMs, [this, clip, lock] { restart(clip); });
}

void TimingJumpScreen::restart(const std::string& clip) {
    // A skip granted while the frog fell has ended the run already.
    if (game_.phase() != TimingJumpGame::Phase::Falling) return;
    level_.enabletrue();
    auto c = child(clip);
    art::label(c, "a2");
    art::visible(c, false);
    art::visible(art::at(child("frog"), "frog2"), true);
    // Has to run before start(): it needs the fall clip's name, which start() clears, and it
    // settles ck, which start() then reads. A fall on "b3" lowers ck to 0, one on "a6" keeps it.
    game_.restartAfterFall();
    if (auto m = mini2()) m->gotoAndStop(1);
    start();
    // start() hides the retry button, so it is shown only afterwards.
    art::visible(child("retry"), true);
}

void TimingJumpScreen::retrybtn11() {
    level_.enabletrue();
    art::visible(child("retry"), false);
    if (auto m = mini2()) m->gotoAndStop(1);
    start();
}

void TimingJumpScreen::flower() {
    auto clip = mini2();
    if (!clip || !clip->hasLabel("a2")) return;
    clip->gotoAndPlay("a2");
    art::visible(child("flower"), true);
    level_.sounds().playsoundk("glow1");
    visit_.after(TimingJumpGame::kFlowerMs, [this] { flowerOutcome(); });
}

void TimingJumpScreen::flowerOutcome() {
    auto clip = mini2();
    if (clip->hasLabel("a3")) clip->gotoAndStop("a3");
    // The reward is given once: with puzzle101 already at 1 the clip rests on "a3", and neither
    // the scene nor the door changes.
    if (level_.var("puzzle101") >= 1) return;
    level_.setVar("puzzle101", 1);
    level_.gameMc->gotoAndStop("main1");
    level_.script().updatecheckFun();
    if (door_) door_();
}

// Ends the run from any phase. skip() sets the game back to Ready, so a restart() still waiting
// from a fall, or a landing still to come from a jump, finds nothing to do. If the clip is gone,
// nothing changes, not even the flag.
void TimingJumpScreen::skipGranted() {
    auto clip = mini2();
    if (!clip) return;
    jumpLock_.reset();
    level_.enabletrue();
    game_.skip();
    if (clip->hasLabel("a2")) clip->gotoAndStop("a2");
    start();
}

}  // namespace qm
