#include "app/driver/Driver.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/driver/LevelView.h"
#include "app/driver/ObjectPaths.h"
#include "app/driver/ScreenChanges.h"
#include "app/driver/ScreenPrinter.h"
#include "platform/device/Lifecycle.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/sound/SoundService.h"

namespace qm::driver {

namespace {

std::string formatNumber(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string boolText(bool b) {
    return b ? "true" : "false";
}

// The value of one property as the script compares it. Numbers compare as numbers, so
// "expect a x 10" holds for 10.0000001 as well.
std::string propertyOf(DisplayObject& o, const std::string& property) {
    if (property == "visible") return boolText(o.visible());
    if (property == "shown") return boolText(effectivelyVisible(o));
    if (property == "x") return formatNumber(o.x());
    if (property == "y") return formatNumber(o.y());
    if (property == "alpha") return formatNumber(o.alpha());
    if (property == "scaleX") return formatNumber(o.scaleX());
    if (property == "scaleY") return formatNumber(o.scaleY());
    if (property == "rotation") return formatNumber(o.rotation());
    if (property == "width") return formatNumber(o.width());
    if (property == "height") return formatNumber(o.height());
    if (property == "children") return std::to_string(o.numChildren());
    if (property == "mouseEnabled") return boolText(o.mouseEnabled());
    if (property == "class") return o.className();
    if (property == "frame" || property == "label" || property == "playing") {
        Clip* c = o.asClip();
        if (!c) throw CommandError(wholePath(o) + " is not a clip, so it has no " + property);
        if (property == "frame") return std::to_string(c->currentFrame());
        if (property == "playing") return boolText(c->isPlaying());
        return c->currentLabel();
    }
    if (property == "text") {
        auto* t = dynamic_cast<TextField*>(&o);
        if (!t) throw CommandError(wholePath(o) + " is not a text field");
        return t->text();
    }
    if (property == "pressable") {
        Stage* stage = o.stage();
        return boolText(stage && pressableNow(*stage, o));
    }
    throw CommandError("unknown property \"" + property +
                       "\" (visible, shown, x, y, alpha, scaleX, scaleY, rotation, width, height, children, "
                       "mouseEnabled, class, frame, label, playing, text, pressable, exists)");
}

bool sameValue(const std::string& actual, const std::string& wanted) {
    if (actual == wanted) return true;
    char* endA = nullptr;
    char* endW = nullptr;
    double a = std::strtod(actual.c_str(), &endA);
    double w = std::strtod(wanted.c_str(), &endW);
    bool numbers = !actual.empty() && !wanted.empty() && *endA == '\0' && *endW == '\0';
    return numbers && std::fabs(a - w) <= 1e-6 * std::max(1.0, std::fabs(w));
}

}  // namespace

Driver::Driver(DriverParts parts) : parts_(std::move(parts)) {}

const PathIndex& Driver::names() const {
    if (!names_)
        names_.emplace(*parts_.stage);
    else if (!names_->current())
        names_->refresh();
    return *names_;
}

ScreenView Driver::view() const {
    if (!listing_) listing_.emplace(*parts_.stage);
    return viewScreen(
        {parts_.stage, parts_.root, parts_.sound, parts_.extraLines, &names(), &*listing_, &lines_, &spare_});
}

void Driver::remember(ScreenView now) {
    // Under a lock the controls offered are told from those offered before it, once input is
    // back: the list a player last could press stays the one compared with.
    if (shown_ && !now.wait.empty()) {
        std::vector<ScreenSection>& sections = now.sections;
        std::erase_if(sections, [](const ScreenSection& s) { return s.title == "press"; });
        auto& was = shown_->sections;
        // The screen shown before goes: its list moves over rather than being copied.
        if (auto offered =
                std::find_if(was.begin(), was.end(), [](const ScreenSection& s) { return s.title == "press"; });
            offered != was.end()) {
            auto at =
                std::find_if(sections.begin(), sections.end(), [](const ScreenSection& s) { return s.title != "see"; });
            sections.insert(at, std::move(*offered));
        }
    }
    // The screen shown before is done with: the next one is written into its storage.
    if (shown_) spare_ = std::move(*shown_);
    shown_ = std::move(now);
}

std::string Driver::screen() {
    ScreenView now = view();
    std::string printed = printView(now);
    remember(std::move(now));
    return printed;
}

std::string Driver::changes() {
    ScreenView now = view();
    std::string told = shown_ ? screenChanges(*shown_, now) : printView(now);
    remember(std::move(now));
    return told;
}

std::string Driver::outline() const {
    return comparableScreen(view());
}

std::string Driver::waitNote() const {
    const std::string wait = levelWait(*parts_.stage);
    return wait.empty() ? std::string() : "; " + wait;
}

Point Driver::centreOf(const std::string& path) const {
    return centreOf(named(path));
}

Point Driver::centreOf(DisplayObject& o) const {
    if (!effectivelyVisible(o)) {
        // Say what hides it: the object itself, or the panel or screen it lies in.
        const DisplayObject* hidden = &o;
        while (hidden->visible() && hidden->parent()) hidden = hidden->parent();
        throw CommandError(
            wholePath(o) + " is not shown on the screen (" +
            (hidden == &o ? std::string("it is hidden") : wholePath(*hidden) + ", which holds it, is hidden") + ")");
    }
    const std::optional<Point> aim = aimPoint(o);
    if (!aim) throw CommandError(wholePath(o) + " has no part on the screen");
    return *aim;
}

// A finger presses only what the screen offers: what look lists under press. Anything else
// is a mistake in the script (or a control the screen fails to show), and says which.
Point Driver::controlCentre(const std::string& path) const {
    DisplayObject& o = named(path);
    Point p = centreOf(o);
    if (pressableNow(*parts_.stage, o)) return p;
    DisplayObject* hit = parts_.stage->objectUnderPoint(p.x, p.y);
    std::string why =
        hit && !o.contains(hit) ? "its centre lies under " + wholePath(*hit) : "nothing there takes a press";
    throw CommandError(wholePath(o) + " is not a control you can press now (" + why + "); look lists them under press" +
                       waitNote());
}

// Input reaches the game as an event of the loop, like any other, so that what a handler
// throws is caught at the loop's dispatch boundary; then whatever the input made due now
// (zero delays, posted events) is delivered too, without letting time pass.
void Driver::deliver(std::function<void()> input) {
    parts_.loop->post(std::move(input));
    parts_.loop->runFor(0);
}

void Driver::stepRedraw() {
    // One redraw at the normal rate; while paused (0.01 per second) a drag still moves in
    // small steps rather than waiting 100 s a step.
    double interval = 1000.0 / std::max(parts_.loop->frameRate(), 24.0);
    parts_.loop->runFor(interval);
}

bool Driver::gameOver() const {
    return left_ || (parts_.lifecycle && parts_.lifecycle->quitRequested());
}

void Driver::leaveGame() {
    left_ = true;
    if (Lifecycle* device = parts_.lifecycle) deliver([device] { device->deactivate(); });
}

void Driver::expect(const std::vector<std::string>& args) const {
    const std::string& path = args[0];
    const std::string& property = args[1];
    const std::string& wanted = args[2];
    if (property == "exists") {
        bool exists = true;
        try {
            named(path);
        } catch (const CommandError&) {
            exists = false;
        }
        if (boolText(exists) != wanted)
            throw CommandError("expected " + path + " exists " + wanted + ", but it is " + boolText(exists));
        return;
    }
    DisplayObject& o = named(path);
    std::string actual = propertyOf(o, property);
    if (!sameValue(actual, wanted))
        throw CommandError("expected " + path + " " + property + " \"" + wanted + "\", but it is \"" + actual + "\"");
}

Driver::Outcome Driver::execute(const Command& cmd, std::ostream& out) {
    Stage& stage = *parts_.stage;
    switch (cmd.kind) {
        case CommandKind::Tap:
        case CommandKind::TapAt: {
            Point p = cmd.kind == CommandKind::Tap ? controlCentre(cmd.args[0]) : Point{cmd.x, cmd.y};
            // A finger taps on the screen, nowhere else.
            if (cmd.kind == CommandKind::TapAt &&
                !(p.x >= 0 && p.y >= 0 && p.x <= stage.stageWidth() && p.y <= stage.stageHeight()))
                throw CommandError(formatNumber(p.x) + " " + formatNumber(p.y) + " lies off the stage, which is " +
                                   formatNumber(stage.stageWidth()) + " x " + formatNumber(stage.stageHeight()));
            // A bare point the level's lock swallows: say why nothing happens.
            const std::string held = cmd.kind == CommandKind::TapAt ? levelWait(stage) : std::string();
            deliver([&stage, p] {
                stage.pointerMove(p.x, p.y);
                stage.pointerDown(p.x, p.y);
            });
            deliver([&stage, p] { stage.pointerUp(p.x, p.y); });
            if (!held.empty()) out << "= the tap is swallowed: " << held << "\n";
            break;
        }
        case CommandKind::Press: {
            Point p = controlCentre(cmd.args[0]);
            deliver([&stage, p] {
                stage.pointerMove(p.x, p.y);
                stage.pointerDown(p.x, p.y);
            });
            break;
        }
        case CommandKind::Release:
            deliver([&stage] { stage.pointerUp(stage.pointerPosition().x, stage.pointerPosition().y); });
            break;
        case CommandKind::Drag: {
            Point from = controlCentre(cmd.args[0]);
            Point to = centreOf(cmd.args[1]);
            DisplayObject& dragged = named(cmd.args[0]);
            const std::optional<std::string> object = carriedObject(stage, dragged);
            const std::string windowBefore = innerWindowShown(stage);
            deliver([&stage, from] {
                stage.pointerMove(from.x, from.y);
                stage.pointerDown(from.x, from.y);
            });
            const double pressedX = dragged.x(), pressedY = dragged.y();
            for (int i = 1; i <= kDragSteps; ++i) {
                stepRedraw();
                double t = static_cast<double>(i) / kDragSteps;
                Point p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
                deliver([&stage, p] { stage.pointerMove(p.x, p.y); });
            }
            // An object with a close-up of its own opens it on the press (over another one open)
            // and stays in its slot: the finger moves on without it, so its release is tried
            // where it lies.
            const bool followed = dragged.x() != pressedX || dragged.y() != pressedY;
            deliver([&stage, to] { stage.pointerUp(to.x, to.y); });
            const std::string windowAfter = innerWindowShown(stage);
            if (object && !followed && !windowAfter.empty() && windowAfter != windowBefore) {
                out << "= " << *object << " is not dragged: a press on it opens its close-up\n";
                break;
            }
            // The game lets an object that fits nothing go back to its slot without a word; a
            // player sees it fly back. Taken, it leaves the bag or locks input while it is used.
            if (object && stillCarried(stage, *object) && levelWait(stage).empty())
                out << "= " << *object << " fits nothing there: it goes back to the bag\n";
            break;
        }
        case CommandKind::Wait:
            parts_.loop->runFor(cmd.ms);
            break;
        case CommandKind::Back:
        case CommandKind::Deactivate:
        case CommandKind::Activate: {
            Lifecycle* device = parts_.lifecycle;
            if (!device) throw CommandError("this session has no device to send \"" + cmd.source + "\" to");
            if (cmd.kind == CommandKind::Back)
                deliver([device] { device->backKey(); });
            else if (cmd.kind == CommandKind::Deactivate)
                deliver([device] { device->deactivate(); });
            else
                deliver([device] { device->activate(); });
            break;
        }
        case CommandKind::Look:
            out << screen();
            break;
        case CommandKind::Help:
            out << commandHelp();
            break;
        case CommandKind::Expect:
            expect(cmd.args);
            break;
        case CommandKind::Quit:
            leaveGame();
            return Outcome::Quit;
    }
    return Outcome::Continue;
}

namespace {

// The commands that act on the game: each says what it did or why it did nothing.
bool actsOnTheGame(CommandKind kind) {
    switch (kind) {
        case CommandKind::Tap:
        case CommandKind::TapAt:
        case CommandKind::Press:
        case CommandKind::Release:
        case CommandKind::Drag:
        case CommandKind::Back:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The sounds playing, by name: a switch that only stops the music changes nothing on the screen.
static std::vector<std::string> soundNames(const SoundService* sound) {
    std::vector<std::string> names;
    if (sound)
        for (const SoundPlay& p : sound->playing()) names.push_back(p.name);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

Driver::Outcome Driver::perform(const Command& cmd, std::ostream& out) {
    const std::string held = levelWait(*parts_.stage);
    const std::vector<std::string> soundsBefore = soundNames(parts_.sound);
    std::ostringstream told;
    Outcome outcome;
    try {
        outcome = execute(cmd, told);
    } catch (const CommandError&) {
        out << told.str();
        throw;
    }
    if (outcome == Outcome::Quit) {
        out << told.str();
        return outcome;
    }
    if (cmd.kind != CommandKind::Look && cmd.kind != CommandKind::Help && cmd.kind != CommandKind::Expect)
        told << changes();
    // A press the game took without a visible change, or one its lock swallowed, is not met
    // with silence: the player is told which.
    const bool quitting = parts_.lifecycle && parts_.lifecycle->quitRequested();
    if (told.str().empty() && actsOnTheGame(cmd.kind) && !quitting) {
        const std::vector<std::string> soundsNow = soundNames(parts_.sound);
        if (soundsNow != soundsBefore) {
            std::vector<std::string> heard;
            for (const std::string& n : soundsNow)
                if (!std::binary_search(soundsBefore.begin(), soundsBefore.end(), n)) heard.push_back(n + " starts");
            for (const std::string& n : soundsBefore)
                if (!std::binary_search(soundsNow.begin(), soundsNow.end(), n)) heard.push_back(n + " stops");
            told << "= only the sound changed:";
            for (std::size_t i = 0; i < heard.size(); ++i) told << (i ? ", " : " ") << heard[i];
            told << "\n";
        } else if (!held.empty())
            told << "= the " << (cmd.kind == CommandKind::Back ? "back key" : "tap") << " is swallowed: " << held
                 << "\n";
        else
            told << "= nothing changed on the screen\n";
    }
    out << told.str();
    return outcome;
}

int Driver::runScript(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    int lineNo = 0;
    // The changes of the first command are told from the screen the script starts on.
    if (!shown_) shown_ = view();
    while (std::getline(in, line)) {
        ++lineNo;
        try {
            std::optional<Command> cmd = parseCommand(line);
            if (!cmd) continue;
            out << "> " << cmd->source << "\n";
            if (perform(*cmd, out) == Outcome::Quit) return 0;
            // The game ended itself (its exit button, or the device's back key it did not
            // take): nothing is left to play the rest of the script on.
            if (parts_.lifecycle && parts_.lifecycle->quitRequested()) {
                out << "= the game has quit\n";
                return 0;
            }
        } catch (const CommandError& e) {
            out.flush();
            err << "line " << lineNo << ": " << e.what() << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace qm::driver
