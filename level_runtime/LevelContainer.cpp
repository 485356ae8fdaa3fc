// The level shell: construction and label binding, attach, the title page, the instructions
// page, the state record handle, the input lock, the teardown and the work the level owns.
// The "game" screen's set-up is LevelGameScreen.cpp.
#include "level_runtime/LevelContainer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "level_runtime/Art.h"
#include "level_runtime/LevelComponents.h"

namespace qm {

struct LevelContainer::OwnedListener {
    std::weak_ptr<DisplayObject> target;
    EventType type;
    std::string key;
};

const std::vector<std::string>& LevelContainer::engineIntKeys() {
    static const std::vector<std::string> keys = {
        // the task and slide states
        "tasvar1", "tasvar2", "tasvar3", "tasvar4", "tasvar5", "task1", "HidPuzvar", "slide1", "slide2", "slide3",
        "slide4", "slide5", "slide6",
        // the last main scene, the object layer's pick-up stack counters and the counters every
        // level's record carries unused
        "labclose", "incval", "Gobj1", "Gobj2", "Gobj3", "invcount", "LastFNotxt", "LGobj1", "LGobj2", "LGobj3",
        "LGobjnext"};
    return keys;
}

LevelContainer::LevelContainer(EventLoop& loop, OwnerId owner, std::unique_ptr<LevelScript> script)
    : loop_(&loop), owner_(owner), script_(std::move(script)) {
    if (!script_) throw std::invalid_argument("LevelContainer: a level needs its script");
    if (owner_ == 0) {
        owner_ = loop.newOwner();
        ownsOwner_ = true;
    }
    script_->attach(*this);
    attachment_.sharedobj.clear = [this] { clean(); };
    lists_.inventaryitemcount = rows().inventaryitemcount;
    makeLevelComponents(*this, clock_, sounds_, tasks_, drawer_, hints_, texts_, dialogue_);
}

LevelContainer::~LevelContainer() {
    // Locks still held by cancelled animations find no level to unlock.
    inputSwitch_->level = nullptr;
    cancelOwned();
}

void LevelContainer::onSymbolBuilt() {
    // init: the timeline clip stands still and only code moves it; then every label gets its
    // handler. The art's children exist once the container's own timeline has started.
    initialise();
    gameMc = findAs<Clip>("gameMc");
    if (!gameMc)
        throw std::logic_error("level " + std::to_string(rows().level) + ": the container's art has no gameMc clip");
    gameMc->stop();
    bindLabels();
}

void LevelContainer::bindLabels() {
    auto& table = handlerTable_;
    table = {
        {"addHandler", [this] { addHandler(); }},
        {"startHandler", [this] { startHandler(); }},
        {"instHandler", [this] { instHandler(); }},
        {"gameHandler", [this] { gameHandler(); }},
        // "empty" hands on to "start" at once; "reset" goes back to the screen the player is
        // on, which builds a puzzle screen afresh.
        {"emptyHandler",
         [this] {
             if (gameMc->hasLabel("start")) gameMc->gotoAndStop("start");
         }},
        {"resetHandler", [this] { gameMc->gotoAndStop(navigation_.currentlabel); }},
    };
    for (LabelHandler& handler : script_->handlers()) table[handler.name] = std::move(handler.run);
    // In the order the timeline lists the labels: a later label on the same frame takes the
    // frame's one script; a label without a handler leaves the frame as it was.
    for (const FrameLabel& label : gameMc->labels()) {
        auto it = table.find(label.name + "Handler");
        if (it == table.end() || !it->second) continue;
        gameMc->addFrameScript(label.frame, [clip = gameMc.get(), run = it->second] {
            clip->stop();
            run();
        });
    }
}

bool LevelContainer::runHandler(std::string_view name) {
    auto it = handlerTable_.find(name);
    if (it == handlerTable_.end() || !it->second) return false;
    it->second();
    return true;
}

// ---------------------------------------------------------------- attach

void LevelContainer::getAccess(LevelHost& hostRef, const std::string& language, int level) {
    language_.Language = language;
    attachment_.parentContainer = &hostRef;
    attachment_.WalkThrough_url_no = level;
    attachment_.bbj = hostRef.reports().Game(level);
    if (hostRef.session().hasProperty("glitter_on")) glitter_on_ = hostRef.charges().glitter_on();
    // "empty" hands on to "start" at once; the record is restored before this returns.
    gameMc->gotoAndStop("empty");
}

std::shared_ptr<DisplayObject> LevelContainer::getClass(const std::string& name) {
    return host().art().getClass(name);
}

std::string LevelContainer::levelText(const std::string& key) {
    return texts().text(key);
}

void LevelContainer::LanguageFunobjectname(const std::string& key) {
    art::text(art::at(panels_.tweenbox, "txtObject1"), levelText(key));
}

// ---------------------------------------------------------------- title page

void LevelContainer::addHandler() {}

void LevelContainer::startHandler() {
    pages_.MSharepopup = getClass("MSharepop");
    if (auto holder = art::at(gameMc, "sharebtn")) holder->addChild(pages_.MSharepopup);
    pages_.btnPlay = getClass("Mplaybtn");
    if (auto holder = art::at(gameMc, "playbt")) holder->addChild(pages_.btnPlay);
    listen(pages_.btnPlay, EventType::PointerDown, "btnPlayclickfun", [this](Event&) { btnPlayclickfun(); });
    pages_.MSharepopup->setVisible(false);
    pages_.btnContinue = getClass("MbtnContinue");
    if (auto holder = art::at(gameMc, "btnCon")) holder->addChild(pages_.btnContinue);
    fcall();
    host().menus().outerfalse();
    host().menus().levelplaycontxy();
}

void LevelContainer::btnPlayclickfun() {
    interfaceSound("Marrowsnd");
    art::visible(pages_.MSharepopup, false);
    if (!hasSaved()) {
        resetAndClear();
        gameMc->gotoAndStop("game");
        return;
    }
    // Saved progress: ask whether to start over or go on.
    art::visible(pages_.MSharepopup, true);
    listen(art::at(pages_.MSharepopup, "btnPlay"), EventType::PointerDown, "btnPlayclickfun1",
           [this](Event&) { btnPlayclickfun1(); });
    listen(art::at(pages_.MSharepopup, "btnContinue"), EventType::PointerDown, "btnContinueclickfun",
           [this](Event&) { btnContinueclickfun(); });
}

void LevelContainer::btnPlayclickfun1() {
    unlisten(art::at(pages_.MSharepopup, "btnPlay"), EventType::PointerDown, "btnPlayclickfun1");
    art::visible(pages_.MSharepopup, false);
    interfaceSound("Marrowsnd");
    resetAndClear();
    gameMc->gotoAndStop("game");
}

void LevelContainer::btnContinueclickfun() {
    interfaceSound("Marrowsnd");
    unlisten(pages_.btnContinue, EventType::PointerDown, "btnContinueclickfun");
    unlisten(art::at(pages_.MSharepopup, "btnContinue"), EventType::PointerDown, "btnContinueclickfun");
    gameMc->gotoAndStop("game");
}

void LevelContainer::stopbtnContinue() {
    listen(pages_.btnContinue, EventType::PointerDown, "btnContinueclickfun",
           [this](Event&) { btnContinueclickfun(); });
}

// ---------------------------------------------------------------- instructions page

void LevelContainer::instHandler() {
    pages_.instmc = getClass("instUI5");
    if (auto holder = art::at(gameMc, "imc")) holder->addChild(pages_.instmc);
    language_.col = host().session().strlanguageno();
    language_.csvDatafinal = host().session().csvData();
    setUpInstructionBox("intstbox1", 1);
    setUpInstructionBox("intstbox2", 2);
    auto title = art::at(gameMc, "Ttxt1");
    art::label(title, language_.Language);
    art::noInput(title, true);
    listen(art::at(pages_.instmc, "nxtbtn"), EventType::PointerDown, "nextbtnfun", [this](Event&) { nextbtnfun(); });
}

void LevelContainer::setUpInstructionBox(const std::string& boxName, int k) {
    texts().fillLangBox(art::at(gameMc, boxName), texts().key("instructiontext", k));
}

void LevelContainer::nextbtnfun() {
    interfaceSound("Marrowsnd");
    gameMc->gotoAndStop("game");
}

// ---------------------------------------------------------------- the state record

bool LevelContainer::hasSaved() const {
    const Value& record = attachment_.sharedobj.data.isObject() ? attachment_.sharedobj.data : attachment_.bbj;
    if (!record.isObject()) return false;
    const Value saved = record.get("saved");
    return !saved.isUndefined() && !saved.isNull();
}

// ---- checked restore
// The record comes from a file the player can edit. A saved value of the wrong kind, or an
// integer outside what play can reach, reads as the variable's start value; a missing key
// reads as 0 / false. Keeping integers far below the 32-bit limit also keeps every "value
// + 1" of a step in range.

namespace {

constexpr std::int32_t kHighestCount = 1'000'000;        // progress variables, steps, points
constexpr std::int32_t kHighestSeconds = 1'000'000'000;  // the play clock

bool absent(const Value& v) {
    return v.isUndefined() || v.isNull();
}

// The record keeps a list of its own, so that the level's list changes in the record only
// at the next write.
Value listCopy(const Value& list) {
    Value copy = Value::array();
    for (std::size_t i = 0; i < list.size(); ++i) copy.push(list.at(i));
    return copy;
}

std::int32_t restoredInt(const Value& v, std::int32_t start, std::int32_t highest) {
    if (absent(v)) return 0;
    if (!v.isNumeric()) return start;
    const double d = v.asNumber();
    if (!std::isfinite(d) || d < 0 || d >= static_cast<double>(highest) + 1) return start;
    return static_cast<std::int32_t>(d);
}

bool restoredBool(const Value& v) {
    return v.isBool() && v.asBool();
}

}  // namespace

std::int32_t LevelContainer::startValue(std::string_view key) {
    return key == "incval" ? 7 : 0;
}

std::int32_t LevelContainer::highestValue(std::string_view key) {
    if (key.starts_with("tasvar")) return 3;  // TaskState
    if (key == "labclose") return 8;          // main1..main8
    if (key == "timeCount") return kHighestSeconds;
    return kHighestCount;
}

std::int32_t LevelContainer::restoredVar(const Value& record, std::string_view key) {
    return restoredInt(record.get(key), startValue(key), highestValue(key));
}

Value LevelContainer::restoredOrder(const Value& order, int lastFrame, int slots) {
    if (!order.isArray()) return Value::array();
    bool trimmed = order.size() > static_cast<std::size_t>(slots);
    Value kept = Value::array();
    for (std::size_t i = 0; i < order.size() && kept.size() < static_cast<std::size_t>(slots); ++i) {
        const Value id = order.at(i);
        const bool known = id.isNumeric() && std::isfinite(id.asNumber()) &&
                           id.asNumber() == std::floor(id.asNumber()) && id.asNumber() >= 1 &&
                           id.asNumber() < lastFrame;
        if (known)
            kept.push(Value(static_cast<std::int32_t>(id.asNumber())));
        else
            trimmed = true;
    }
    // An order that needed nothing stays the record's own list, as the game shares it.
    return trimmed ? kept : order;
}

void LevelContainer::fcall() {
    attachment_.sharedobj.data = attachment_.bbj.isObject() ? attachment_.bbj : Value::object();
    if (!hasSaved()) {
        resets();
        art::alpha(pages_.btnContinue, 0.5);
        return;
    }
    sharedfun();
    stopbtnContinue();
}

void LevelContainer::resets() {
    for (const std::string& key : engineIntKeys()) vars_[key] = startValue(key);
    for (const std::string& key : rows().record.ints) vars_[key] = startValue(key);
    // collected1 is the one saved flag a fresh start leaves as it is.
    for (const std::string& key : rows().record.flags)
        if (key != "collected1") flags_[key] = false;
    lists_.arrShownHint = Value::array();
    progress_.timeCount = 0;
    navigation_.currentlabel = "main1";
    mode_.dynamicgame = false;
    mode_._Hardmode = false;
    mode_._Mediummode = false;
    progress_.procount = 0;
    progress_.pcount = 0;
    lists_.invFrameHint = Value::array();
    script_->onResets();
}

void LevelContainer::sharedfun() {
    const Value& record = attachment_.sharedobj.data;
    for (const std::string& key : engineIntKeys()) vars_[key] = restoredVar(record, key);
    for (const std::string& key : rows().record.ints) vars_[key] = restoredVar(record, key);
    for (const std::string& key : rows().record.flags) flags_[key] = restoredBool(record.get(key));
    progress_.timeCount = restoredVar(record, "timeCount");
    progress_.procount = restoredVar(record, "procount");
    progress_.pcount = restoredVar(record, "pcount");
    mode_.dynamicgame = restoredBool(record.get("dynamicgame"));
    mode_._Hardmode = restoredBool(record.get("_Hardmode"));
    mode_._Mediummode = restoredBool(record.get("_Mediummode"));
    // A record with progress but no screen (or a screen the timeline doesn't have) resumes on
    // the first scene rather than on a label that isn't there.
    const std::string label = record.get("labelname").asText();
    navigation_.currentlabel = !label.empty() && gameMc && gameMc->hasLabel(label) ? label : "main1";
    // Lists are shared with the record, so later changes in place reach the band file. A
    // missing list leaves the field as it is; a value that isn't a list reads as an empty one.
    auto restoredList = [&record](std::string_view key, Value& field) {
        const Value v = record.get(key);
        if (absent(v)) return;
        field = v.isArray() ? v : Value::array();
    };
    restoredList("arrShownHint", lists_.arrShownHint);
    // The inventory order keeps only objects the bar can show, at most one per slot.
    const Value order = record.get("invFrameHint");
    if (!absent(order)) lists_.invFrameHint = restoredOrder(order, rows().LastFNo, rows().inventaryitemcount);
}

void LevelContainer::clean() {
    attachment_.sharedobj.data = Value::object();
    attachment_.bbj = attachment_.sharedobj.data;
    if (hasHost()) host().reports().storeData1(attachment_.sharedobj.data);
}

void LevelContainer::saveCloud() {
    if (hasHost()) host().reports().cloudFun(host().session().ssst());
}

void LevelContainer::resetAndClear() {
    resets();
    attachment_.sharedobj.clear();
}

void LevelContainer::store(std::string_view key, const Value& value) {
    if (recordHolds_ > 0) {
        heldWrites_.emplace_back(std::string(key), value);
        return;
    }
    // After the completion has handed the record back, the level has none to write into.
    if (attachment_.sharedobj.data.isObject()) attachment_.sharedobj.data.set(key, value);
}

void LevelContainer::holdRecord() {
    ++recordHolds_;
}

void LevelContainer::releaseRecord() {
    if (recordHolds_ == 0 || --recordHolds_ > 0) return;
    for (const auto& [key, value] : std::exchange(heldWrites_, {})) store(key, value);
}

int LevelContainer::var(std::string_view name) const {
    auto it = vars_.find(name);
    return it == vars_.end() ? 0 : it->second;
}

void LevelContainer::setVar(std::string_view name, int value) {
    vars_[std::string(name)] = value;
    store(name, Value(static_cast<std::int32_t>(value)));
}

void LevelContainer::presetVar(std::string_view name, int value) {
    vars_[std::string(name)] = value;
}

void LevelContainer::setBranch(bool on) {
    mode_.dynamicgame = on;
    store("dynamicgame", Value(on));
}

void LevelContainer::setMediummode(bool on) {
    mode_._Mediummode = on;
    store("_Mediummode", Value(on));
}

void LevelContainer::presetMode(bool hard, bool medium) {
    mode_._Hardmode = hard;
    mode_._Mediummode = medium;
}

void LevelContainer::presetBranch(bool on) {
    mode_.dynamicgame = on;
}

void LevelContainer::setCurrentlabel(const std::string& label) {
    navigation_.currentlabel = label;
    store("labelname", Value(label));
    store("saved", Value("saved"));
}

void LevelContainer::setInvFrameHint(Value order) {
    lists_.invFrameHint = std::move(order);
    store("invFrameHint", listCopy(lists_.invFrameHint));
}

void LevelContainer::addShownHint(int hid) {
    lists_.arrShownHint.push(Value(static_cast<std::int32_t>(hid)));
    store("arrShownHint", listCopy(lists_.arrShownHint));
}

void LevelContainer::setTimeCount(int seconds) {
    progress_.timeCount = seconds;
    store("timeCount", Value(static_cast<std::int32_t>(seconds)));
}

void LevelContainer::setProcount(int points) {
    progress_.procount = points;
    store("procount", Value(static_cast<std::int32_t>(points)));
}

void LevelContainer::presetTimeCount(int seconds) {
    progress_.timeCount = seconds;
}

void LevelContainer::presetProcount(int points) {
    progress_.procount = points;
}

void LevelContainer::presetPcount(int count) {
    progress_.pcount = count;
}

bool LevelContainer::flag(std::string_view name) const {
    auto it = flags_.find(name);
    return it != flags_.end() && it->second;
}

void LevelContainer::setFlag(std::string_view name, bool value) {
    flags_[std::string(name)] = value;
    store(name, Value(value));
}

// ---------------------------------------------------------------- input lock and teardown

void LevelContainer::noteLock(std::string_view reason, std::optional<double> forMs) {
    lockNote_ = {std::string(reason), forMs ? std::optional<double>(loop_->now() + *forMs) : std::nullopt, {}};
}

void LevelContainer::enablefalse(std::string_view reason, std::optional<double> forMs) {
    ++inputSwitch_->serial;
    noteLock(reason, forMs);
    gameMc->setMouseEnabled(false);
    gameMc->setMouseChildren(false);
}

void LevelContainer::enabletrue() {
    restoreSpared();
    lockNote_ = {};
    gameMc->setMouseEnabled(true);
    gameMc->setMouseChildren(true);
}

InputLockHandle LevelContainer::lockInput(std::string_view reason, std::optional<double> forMs) {
    return lockInput(nullptr, reason, forMs);
}

InputLockHandle LevelContainer::lockInput(const std::shared_ptr<DisplayObject>& spared, std::string_view reason,
                                          std::optional<double> forMs) {
    bool underLevel = false;
    for (DisplayObject* p = spared ? spared->parent() : nullptr; p && !underLevel; p = p->parent())
        underLevel = p == gameMc.get();
    if (underLevel) {
        spareFromLock(*spared);
        noteLock(reason, forMs);
    } else {
        enablefalse(reason, forMs);
    }
    return std::make_shared<InputLock>(inputSwitch_, inputSwitch_->serial);
}

void LevelContainer::explainLock(std::string_view reason, std::optional<double> forMs) {
    if (gameMc && (!gameMc->mouseChildren() || !spared_.empty())) noteLock(reason, forMs);
}

void LevelContainer::lockUntilNextScript(const std::shared_ptr<DisplayObject>& clip) {
    if (!gameMc || !clip || (gameMc->mouseChildren() && spared_.empty())) return;
    lockNote_.until.reset();
    lockNote_.playing = clip;
    lockNote_.toNextScript = true;
}

namespace {

// Frames from `from` to the next whose script acts, or to the end. A sound cue's frame
// (labelled "s1", "s2"...) only plays a sound and goes on.
int framesToNextScript(const Clip& c, int from) {
    for (int f = from + 1; f <= c.totalFrames(); ++f) {
        if (!c.hasFrameScript(f)) continue;
        bool soundCue = false;
        for (const FrameLabel& l : c.labels())
            if (l.frame == f && l.name.size() > 1 && l.name[0] == 's' &&
                std::isdigit(static_cast<unsigned char>(l.name[1])))
                soundCue = true;
        if (!soundCue) return f - from;
    }
    return c.totalFrames() - from;
}

}  // namespace

double LevelContainer::msToNextScript(const std::shared_ptr<DisplayObject>& clip, std::string_view label) const {
    Clip* c = clip ? clip->asClip() : nullptr;
    if (!c) return 0;
    for (const FrameLabel& l : c->labels())
        if (l.name == label) return msToNextScript(clip, l.frame);
    return 0;
}

double LevelContainer::msToNextScript(const std::shared_ptr<DisplayObject>& clip, int from) const {
    Clip* c = clip ? clip->asClip() : nullptr;
    if (!c || from < 1 || from > c->totalFrames()) return 0;
    return framesToNextScript(*c, from) * 1000.0 / std::max(loop_->frameRate(), 1.0);
}

std::optional<LevelContainer::InputWait> LevelContainer::inputWait() const {
    if (!gameMc || detached_ || (gameMc->mouseChildren() && spared_.empty())) return std::nullopt;
    InputWait wait{lockNote_.reason, {}};
    // What a lock waits for mostly ends on a frame (a slide or a flight is done on the first
    // frame at or after its time), so the player is told the time up to that frame: a wait of
    // what was said is always enough. A time that has run out with input still off (the lock
    // was kept for a later step) no longer tells the player anything.
    const double frameMs = 1000.0 / std::max(loop_->frameRate(), 1.0);
    if (lockNote_.until && *lockNote_.until + frameMs > loop_->now())
        wait.msLeft = *lockNote_.until + frameMs - loop_->now();
    if (auto clip = lockNote_.playing.lock())
        if (Clip* c = clip->asClip(); c && c->isPlaying()) {
            const int frames = lockNote_.toNextScript ? framesToNextScript(*c, c->currentFrame())
                                                      : c->totalFrames() - c->currentFrame();
            wait.msLeft = frames * frameMs;
        }
    return wait;
}

// The level stays open to pointer input only along the way down to `spared`: every other child
// of each object on that way is locked, and the objects on the way take no press themselves.
void LevelContainer::spareFromLock(DisplayObject& spared) {
    restoreSpared();
    ++inputSwitch_->serial;
    auto lockOut = [this](DisplayObject& o, bool children) {
        const bool enabled = o.mouseEnabled(), withChildren = o.mouseChildren();
        o.setMouseEnabled(false);
        if (children) o.setMouseChildren(false);
        spared_.push_back({o.weak_from_this(), enabled, withChildren, o.mouseSettings()});
    };
    for (DisplayObject* child = &spared; child != gameMc.get(); child = child->parent()) {
        DisplayObject* parent = child->parent();
        for (const auto& sibling : parent->children())
            if (sibling.get() != child) lockOut(*sibling, true);
        lockOut(*parent, false);
    }
}

void LevelContainer::restoreSpared() {
    // What was set during the lock is newer than what the lock put aside (a hint's glow shown
    // meanwhile takes no press): only what nobody touched since gets its old settings back.
    for (const SparedInput& s : std::exchange(spared_, {}))
        if (auto o = s.object.lock(); o && o->mouseSettings() == s.settings) {
            o->setMouseEnabled(s.enabled);
            o->setMouseChildren(s.children);
        }
}

void LevelContainer::removel() {
    if (hasHost()) host().sounds().stopAllSounds();
    levelClockStop(*this);
    if (objects_) objects_->removeInput();
    gameMc->removeEventListener(EventType::PointerDown, "zoomFun");
    script_->onRemovel();
}

void LevelContainer::detach() {
    if (detached_) return;
    detached_ = true;
    cancelOwned();
}

void LevelContainer::setObjects(std::unique_ptr<LevelObjects> objects) {
    objects_ = std::move(objects);
}

// ---------------------------------------------------------------- owned work

TimerId LevelContainer::after(double ms, std::function<void()> fn) {
    if (detached_) return 0;
    return loop_->setTimeout(ms, std::move(fn), owner_);
}

TimerId LevelContainer::every(double ms, std::function<void()> fn) {
    if (detached_) return 0;
    return loop_->setInterval(ms, std::move(fn), owner_);
}

void LevelContainer::clearTimer(TimerId id) {
    if (id != 0) loop_->clearTimer(id);
}

TweenId LevelContainer::tween(const std::shared_ptr<DisplayObject>& target, double ms, const TweenTo& to,
                              TweenOptions options) {
    if (detached_ || !target) return 0;
    options.owner = owner_;
    return host().art().tweener().to(target, ms, to, std::move(options));
}

TweenId LevelContainer::tweenLocked(const std::shared_ptr<DisplayObject>& target, double ms, const TweenTo& to,
                                    TweenOptions options, std::string_view reason,
                                    const std::shared_ptr<DisplayObject>& spared) {
    if (detached_ || !target) return 0;
    InputLockHandle lock = lockInput(spared, reason, ms);
    options.onComplete = [lock, done = std::move(options.onComplete)] {
        lock->release();
        if (done) done();
    };
    return tween(target, ms, to, std::move(options));
}

void LevelContainer::lockWhilePlaying(const std::shared_ptr<DisplayObject>& clip, std::string_view reason) {
    if (detached_ || !clip) return;
    InputLockHandle lock = lockInput(reason);
    lockNote_.playing = clip;
    // Looked at after every redraw, when the clip has moved on; the hook goes with the level's
    // owner, and its lock with it.
    auto hook = std::make_shared<EventLoop::HookId>(0);
    *hook = loop_->addRedrawHook(
        [this, hook, lock, weak = std::weak_ptr<DisplayObject>(clip)] {
            auto c = weak.lock();
            bool onLevel = false;
            for (DisplayObject* p = c ? c->parent() : nullptr; p && !onLevel; p = p->parent())
                onLevel = p == gameMc.get();
            Clip* playing = c ? c->asClip() : nullptr;
            if (onLevel && playing && playing->isPlaying()) return;
            lock->release();
            loop_->removeRedrawHook(*hook);
        },
        owner_);
}

void LevelContainer::stopTweens(const std::shared_ptr<DisplayObject>& target) {
    if (hasHost() && target) host().art().tweener().cancelObject(target.get());
}

void LevelContainer::listen(const std::shared_ptr<DisplayObject>& target, EventType type, const std::string& key,
                            EventListener fn) {
    if (detached_ || !target) return;
    target->addEventListener(type, key, std::move(fn));
    const bool known = std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& l) {
        return l->target.lock() == target && l->type == type && l->key == key;
    });
    if (!known) listeners_.push_back(std::make_shared<OwnedListener>(OwnedListener{target, type, key}));
}

void LevelContainer::unlisten(const std::shared_ptr<DisplayObject>& target, EventType type, const std::string& key) {
    if (!target) return;
    target->removeEventListener(type, key);
    std::erase_if(listeners_,
                  [&](const auto& l) { return l->target.lock() == target && l->type == type && l->key == key; });
}

std::size_t LevelContainer::liveListeners() const {
    return static_cast<std::size_t>(std::count_if(listeners_.begin(), listeners_.end(), [](const auto& l) {
        auto target = l->target.lock();
        return target && target->hasEventListener(l->type, l->key);
    }));
}

void LevelContainer::cancelOwned() {
    for (const auto& l : listeners_)
        if (auto target = l->target.lock()) target->removeEventListener(l->type, l->key);
    listeners_.clear();
    if (loop_) loop_->cancelOwner(owner_);
}

}  // namespace qm
