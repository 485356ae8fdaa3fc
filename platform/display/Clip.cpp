// Timeline clips: labels, frame scripts, goto/play, and children placed by frame span.
#include "platform/display/Clip.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/display/NameSieve.h"
#include "platform/display/Stage.h"

namespace qm {

namespace {

// Of a frame, placeholder art shows only its caption: children that enter and leave count
// for themselves, so a timeline that loops under one caption changes nothing to be seen.
bool showsAnotherCaption(const Clip& clip, int from) {
    const DisplayObject::Captions& all = clip.captions();
    if (!all || all->size() < 2) return false;
    auto at = [&](int frame) {
        const auto i = static_cast<std::size_t>(frame) - 1;
        return i < all->size() ? std::string_view((*all)[i]) : std::string_view();
    };
    return at(from) != at(clip.currentFrame());
}

}  // namespace

namespace {

const FrameLabels& noLabels() {
    static const FrameLabels none = std::make_shared<const std::vector<FrameLabel>>();
    return none;
}

// Whether frames a and b show the same placements: no span starts or ends between them (the
// edges are the spans' first frames and the frames after their last, in order).
// Asked at every advance of every playing clip, so laid into its callers.
[[gnu::always_inline]] inline bool sameSpans(const std::vector<int>& edges, int a, int b) {
    if (a > b) std::swap(a, b);
    const auto next = std::upper_bound(edges.begin(), edges.end(), a);
    return next == edges.end() || *next > b;
}

// Runs a frame's script from a copy: the script may bind another one to its own frame while
// it runs.
void runCopyOf(const std::function<void()>& script) {
    std::function<void()> copy = script;
    copy();
}

const SharedPlacements& noPlacements() {
    static const SharedPlacements none = std::make_shared<const PlacementTable>();
    return none;
}

}  // namespace

PlacementTable::PlacementTable(std::vector<Placement> placements) : placements_(std::move(placements)) {
    spanEdges_.reserve(placements_.size() * 2);
    for (const Placement& p : placements_) {
        if (p.firstFrame < 1 || p.lastFrame < p.firstFrame)
            throw std::invalid_argument("placement \"" + p.instanceName + "\" spans frames " +
                                        std::to_string(p.firstFrame) + ".." + std::to_string(p.lastFrame));
        if (!p.make) throw std::invalid_argument("placement \"" + p.instanceName + "\" has no maker");
        spanEdges_.push_back(p.firstFrame);
        spanEdges_.push_back(p.lastFrame + 1);
        lastFrame_ = std::max(lastFrame_, p.lastFrame);
    }
    std::sort(spanEdges_.begin(), spanEdges_.end());
}

Clip::Clip() : labels_(noLabels()), placements_(noPlacements()) {}
Clip::~Clip() = default;

std::string Clip::describe() const {
    std::string d = "clip \"" + path() + "\"";
    if (!className().empty()) d += " (" + className() + ")";
    return d;
}

int Clip::clampFrame(int frame) const {
    return std::clamp(frame, 1, totalFrames_);
}

void Clip::setTotalFrames(int n) {
    if (n < 1) throw std::invalid_argument(describe() + ": frame count " + std::to_string(n) + " is below 1");
    totalFrames_ = n;
    // Scripts of frames the clip no longer has never run.
    while (!scripts_.empty() && scripts_.back().frame > n) scripts_.pop_back();
    if (currentFrame_ > n) currentFrame_ = n;
    updatePlayingWork();
    touch();
}

void Clip::setPlaying(bool playing) {
    // The window draws a stopped clip in the colour of its frame (a state) and a playing one
    // steady, so stopping or starting one changes what is shown.
    if (playing_ != playing) touch();
    playing_ = playing;
    updatePlayingWork();
}

void Clip::updatePlayingWork() {
    const bool playing = started_ && playing_ && totalFrames_ > 1;
    if (setWork(kPlaying, playing) && playing && stage()) stage()->startedPlaying(*this);
}

void Clip::setPendingBoundScript(bool pending) {
    boundScriptPending_ = pending;
    setWork(kBoundScript, pending);
}

void Clip::addLabel(std::string name, int frame) {
    if (frame < 1 || frame > totalFrames_)
        throw std::invalid_argument(describe() + ": label \"" + name + "\" on frame " + std::to_string(frame) +
                                    " outside 1.." + std::to_string(totalFrames_));
    if (hasLabel(name)) throw std::invalid_argument(describe() + ": label \"" + name + "\" given twice");
    auto own = std::make_shared<std::vector<FrameLabel>>(*labels_);
    auto at = std::upper_bound(own->begin(), own->end(), frame, [](int f, const FrameLabel& l) { return f < l.frame; });
    own->insert(at, FrameLabel{std::move(name), frame});
    labels_ = std::move(own);
}

void Clip::setLabels(FrameLabels labels) {
    if (!labels) labels = noLabels();
    // Every instance of a symbol checks its shared list, and a captioned symbol has a label a
    // language: a name is compared with the earlier ones only when its sieve lands on a bit
    // an earlier name's sieve set, so the check is one pass for a list without repeats.
    NameSieveBits seen;
    int last = 1;
    for (std::size_t i = 0; i < labels->size(); ++i) {
        const FrameLabel& l = (*labels)[i];
        if (l.frame < last || l.frame > totalFrames_)
            throw std::invalid_argument(describe() + ": label \"" + l.name + "\" on frame " + std::to_string(l.frame) +
                                        " out of frame order or outside 1.." + std::to_string(totalFrames_));
        last = l.frame;
        if (!seen.markedBefore(l.name)) continue;
        for (std::size_t j = 0; j < i; ++j)
            if ((*labels)[j].name == l.name)
                throw std::invalid_argument(describe() + ": label \"" + l.name + "\" given twice");
    }
    labels_ = std::move(labels);
}

bool Clip::hasLabel(std::string_view name) const {
    return std::any_of(labels_->begin(), labels_->end(), [&](const FrameLabel& l) { return l.name == name; });
}

int Clip::frameOfLabel(std::string_view name) const {
    for (const FrameLabel& l : *labels_)
        if (l.name == name) return l.frame;
    throw std::invalid_argument(describe() + " has no frame label \"" + std::string(name) + "\"");
}

std::string Clip::currentLabel() const {
    std::string out;
    for (const FrameLabel& l : *labels_) {
        if (l.frame > currentFrame_) break;
        out = l.name;
    }
    return out;
}

std::string Clip::currentFrameLabel() const {
    std::string out;
    for (const FrameLabel& l : *labels_)
        if (l.frame == currentFrame_) out = l.name;
    return out;
}

void Clip::addPlacement(Placement p) {
    if (p.firstFrame < 1 || p.lastFrame < p.firstFrame || p.lastFrame > totalFrames_)
        throw std::invalid_argument(describe() + ": placement \"" + p.instanceName + "\" spans frames " +
                                    std::to_string(p.firstFrame) + ".." + std::to_string(p.lastFrame) + " outside 1.." +
                                    std::to_string(totalFrames_));
    if (!p.make) throw std::invalid_argument(describe() + ": placement \"" + p.instanceName + "\" has no maker");
    std::vector<Placement> own = placements_->placements();
    own.push_back(std::move(p));
    placements_ = std::make_shared<const PlacementTable>(std::move(own));
    slots_.emplace_back();
    syncedFrame_ = 0;
    if (started_) {
        auto keep = weak_from_this().lock();
        syncPlacements();
    }
}

void Clip::setPlacements(SharedPlacements table) {
    if (!table) table = noPlacements();
    if (!slots_.empty()) throw std::logic_error(describe() + " already has placements");
    if (table->lastFrame() > totalFrames_)
        throw std::invalid_argument(describe() + ": a placement spans frames up to " +
                                    std::to_string(table->lastFrame()) + ", outside 1.." +
                                    std::to_string(totalFrames_));
    placements_ = std::move(table);
    slots_.resize(placements_->placements().size());
    syncedFrame_ = 0;
    if (started_ && !slots_.empty()) {
        auto keep = weak_from_this().lock();
        syncPlacements();
    }
}

const Clip::FrameScript* Clip::scriptOn(int frame) const {
    // A handful a clip at most: a look along them beats a search.
    for (const FrameScript& s : scripts_) {
        if (s.frame == frame) return &s;
        if (s.frame > frame) break;
    }
    return nullptr;
}

bool Clip::stopsOn(int frame) const {
    return stops_ && std::binary_search(stops_->begin(), stops_->end(), frame);
}

void Clip::runFrameScript(int frame) {
    // Most frames have no script: they are passed without making a copy of one.
    if (const FrameScript* script = scriptOn(frame)) {
        if (script->run) runCopyOf(script->run);
    } else if (stopsOn(frame)) {
        stop();
    }
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
    if (frame < 1 || frame > totalFrames_)
        throw std::invalid_argument(describe() + ": frame script on frame " + std::to_string(frame) + " outside 1.." +
                                    std::to_string(totalFrames_));
    const bool bound = static_cast<bool>(script);
    // Taking a stop frame's script away leaves an empty entry there, so that the stop is gone too.
    const bool keepEntry = bound || stopsOn(frame);
    auto at = std::lower_bound(scripts_.begin(), scripts_.end(), frame,
                               [](const FrameScript& s, int f) { return s.frame < f; });
    if (at != scripts_.end() && at->frame == frame) {
        if (keepEntry)
            at->run = std::move(script);
        else
            scripts_.erase(at);
    } else if (keepEntry) {
        scripts_.insert(at, FrameScript{frame, std::move(script)});
    }
    if (bound) pendIfStoodOn(frame);
}

void Clip::setStops(FrameList frames) {
    if (frames && !frames->empty() &&
        (frames->front() < 1 || frames->back() > totalFrames_ || !std::is_sorted(frames->begin(), frames->end())))
        throw std::invalid_argument(describe() + ": stops on frames " + std::to_string(frames->front()) + ".." +
                                    std::to_string(frames->back()) + " out of order or outside 1.." +
                                    std::to_string(totalFrames_));
    stops_ = std::move(frames);
    if (stopsOn(currentFrame_) && !scriptOn(currentFrame_)) pendIfStoodOn(currentFrame_);
}

void Clip::pendIfStoodOn(int frame) {
    if (started_ && frame == currentFrame_) {
        // Runs once at the next redraw; binding again before then keeps that one run.
        setPendingBoundScript(true);
        pendingSerial_ = moveSerial_;
    }
}

void Clip::addFrameScript(std::string_view label, std::function<void()> script) {
    addFrameScript(frameOfLabel(label), std::move(script));
}

bool Clip::hasFrameScript(int frame) const {
    const FrameScript* script = scriptOn(frame);
    return script ? static_cast<bool>(script->run) : stopsOn(frame);
}

void Clip::initialise() {
    if (started_) return;
    auto keep = weak_from_this().lock();
    started_ = true;
    currentFrame_ = 1;
    updatePlayingWork();
    touch();
    const unsigned long serial = ++moveSerial_;
    if (!syncPlacements()) return;
    runFrameEntry(serial);
}

void Clip::onAttached() {
    initialise();
}

void Clip::gotoAndStop(int frame) {
    initialise();
    moveTo(clampFrame(frame), false);
}

void Clip::gotoAndStop(std::string_view label) {
    const int f = frameOfLabel(label);
    initialise();
    moveTo(f, false);
}

void Clip::gotoAndPlay(int frame) {
    initialise();
    moveTo(clampFrame(frame), true);
}

void Clip::gotoAndPlay(std::string_view label) {
    const int f = frameOfLabel(label);
    initialise();
    moveTo(f, true);
}

void Clip::play() {
    setPlaying(true);
}
void Clip::stop() {
    setPlaying(false);
}

void Clip::nextFrame() {
    initialise();
    if (currentFrame_ < totalFrames_)
        moveTo(currentFrame_ + 1, false);
    else
        setPlaying(false);
}

void Clip::prevFrame() {
    initialise();
    if (currentFrame_ > 1)
        moveTo(currentFrame_ - 1, false);
    else
        setPlaying(false);
}

void Clip::moveTo(int frame, bool play) {
    // Set before any script runs, so a script that stops or plays the clip has the last word.
    setPlaying(play);
    if (frame == currentFrame_) return;  // the frame already shown: nothing runs
    auto keep = weak_from_this().lock();
    const int from = currentFrame_;
    currentFrame_ = frame;
    // A stopped clip shows its frame (the window colours it by frame); a playing one shows
    // news only when its caption changes.
    if (!play || showsAnotherCaption(*this, from)) touch();
    const unsigned long serial = ++moveSerial_;
    if (!syncPlacements()) return;
    runFrameEntry(serial);
}

void Clip::runFrameEntry(unsigned long serial) {
    if (currentFrame_ == 1) {
        onFirstFrame();
        if (moveSerial_ != serial) return;  // the set-up moved the clip on
    }
    runFrameScript(currentFrame_);
}

bool Clip::syncPlacements() {
    const unsigned long serial = moveSerial_;
    const int f = currentFrame_;
    if (syncedFrame_ != 0 && sameSpans(placements_->spanEdges(), syncedFrame_, f)) {
        syncedFrame_ = f;  // the same placements on show: no child leaves or enters
        return true;
    }
    syncedFrame_ = 0;
    // A script moved the clip meanwhile: its move made a pass of its own, but what this pass
    // did after that is not in it.
    const auto brokenOff = [this] {
        syncedFrame_ = 0;
        return false;
    };
    // Code run meanwhile (a maker, a listener) may add placements, which gives the clip a new
    // table: each placement is looked at where it now stands.
    auto inSpan = [&](std::size_t i) {
        const Placement& p = placements_->placements()[i];
        return p.firstFrame <= f && f <= p.lastFrame;
    };
    // Leaving first, then entering, as the runtime rebuilds a frame.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].active || inSpan(i)) continue;
        slots_[i].active = false;
        std::shared_ptr<DisplayObject> child = slots_[i].instance.lock();
        slots_[i].instance.reset();
        // A child that code moved elsewhere is no longer the timeline's to take away.
        if (child && child->parent() == this) removeChild(child.get());
        if (moveSerial_ != serial) return brokenOff();
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].active || !inSpan(i)) continue;
        // Held while the maker runs, in case it replaces the clip's table.
        const SharedPlacements table = placements_;
        std::shared_ptr<DisplayObject> child = table->placements()[i].make(*this);
        const Placement& q = placements_->placements()[i];
        if (!child) throw std::runtime_error(describe() + ": placement \"" + q.instanceName + "\" made nothing");
        // A placement added meanwhile made a pass of its own, which placed this one already.
        if (slots_[i].active) continue;
        child->setName(q.instanceName);
        if (child->className().empty()) child->setClassName(q.className);
        child->setX(q.props.x);
        child->setY(q.props.y);
        child->setScaleX(q.props.scaleX);
        child->setScaleY(q.props.scaleY);
        child->setRotation(q.props.rotation);
        child->setAlpha(q.props.alpha);
        child->setVisible(q.props.visible);
        slots_[i].active = true;
        slots_[i].instance = child;
        insertPlaced(i, std::move(child));
        if (moveSerial_ != serial) return brokenOff();
    }
    syncedFrame_ = f;
    return true;
}

void Clip::insertPlaced(std::size_t slot, std::shared_ptr<DisplayObject> child) {
    // Timeline children keep the order of their placements: just above the nearest earlier
    // placement that is on show, else just below the nearest later one, else at the bottom.
    auto liveChild = [&](std::size_t j) -> DisplayObject* {
        if (!slots_[j].active) return nullptr;
        auto s = slots_[j].instance.lock();
        return s && s->parent() == this ? s.get() : nullptr;
    };
    std::size_t index = 0;
    bool placed = false;
    for (std::size_t j = slot; j-- > 0;) {
        if (DisplayObject* o = liveChild(j)) {
            index = getChildIndex(o) + 1;
            placed = true;
            break;
        }
    }
    for (std::size_t j = slot + 1; !placed && j < slots_.size(); ++j) {
        if (DisplayObject* o = liveChild(j)) {
            index = getChildIndex(o);
            placed = true;
        }
    }
    addChildAt(std::move(child), index);
}

unsigned long Clip::advanceOneFrame() {
    if (!started_ || !playing_ || totalFrames_ <= 1) return 0;
    const int from = currentFrame_;
    currentFrame_ = currentFrame_ == totalFrames_ ? 1 : currentFrame_ + 1;
    if (showsAnotherCaption(*this, from)) touch();
    const unsigned long serial = ++moveSerial_;
    // Most advances stay among the same placements (a looping animation, a clip with none):
    // that is told here, without the pass that builds and takes away children.
    if (syncedFrame_ != 0 && sameSpans(placements_->spanEdges(), syncedFrame_, currentFrame_)) {
        syncedFrame_ = currentFrame_;
        return serial;
    }
    if (!syncPlacements() || moveSerial_ != serial) return 0;
    return serial;
}

void Clip::runEnteredFrame(unsigned long serial) {
    if (moveSerial_ != serial) return;  // moved again since the advance: that move ran its own
    runFrameEntry(serial);
}

void Clip::runBoundScriptNow() {
    auto keep = weak_from_this().lock();
    runPendingBoundScript();
}

void Clip::runPendingBoundScript() {
    if (!boundScriptPending_) return;
    setPendingBoundScript(false);
    if (pendingSerial_ != moveSerial_) return;  // moved since binding: the move ran it
    runFrameScript(currentFrame_);
}

}  // namespace qm
