#pragma once
// A display object with a timeline: numbered frames (1-based), frame labels, one script per
// frame, children placed on the timeline for a span of frames, and play/stop/goto.
//
// When scripts run:
//  - Moving to another frame (goto, nextFrame, prevFrame) updates the placed children and
//    runs, before the call returns, onFirstFrame() when the frame is 1 and then the
//    frame's script. Scripts may move clips again; the innermost move wins and the outer
//    one stops where it is.
//  - Moving to the frame the clip already shows runs nothing (gotoAndPlay still plays).
//  - A playing clip on the stage advances one frame at each redraw (after the last frame
//    comes frame 1). Its children enter and leave at the advance; onFirstFrame() and the
//    script of the frame entered run later in the same redraw, after enter-frame, in
//    display-list order. play() from the frame the clip stands on runs nothing again.
//  - Binding a script to the frame the clip stands on runs it once at the next redraw
//    while the clip is on the stage, unless the clip has moved in between (binding again
//    does not add a second run).
//  - The timeline starts when the clip is initialised: by initialise(), by being added to
//    a parent, or by the first goto, nextFrame or prevFrame (play and stop only set the
//    flag, so the loader may stop a clip it is still building). Starting builds the
//    children placed on frame 1, then runs onFirstFrame() and frame 1's script, at once.
//    Before that currentFrame() is 1 and nothing has run.
//  - Children built for a frame are ready (made, placed, initialised) before that frame's
//    script runs.
// A new clip plays, as in the runtime; the symbol loader stops those whose art does not.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace qm {

struct FrameLabel {
    std::string name;
    int frame = 1;
};

// A clip's labels in frame order; the instances of one symbol share one list.
using FrameLabels = std::shared_ptr<const std::vector<FrameLabel>>;
// Frame numbers in order, shared as labels are.
using FrameList = std::shared_ptr<const std::vector<int>>;

struct PlacementProps {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
};

class Clip;

// A child placed on a clip's timeline for a span of frames.
struct Placement {
    std::string instanceName;
    std::string className;
    int firstFrame = 1;  // inclusive, 1-based
    int lastFrame = 1;   // inclusive
    PlacementProps props;
    // Builds a fresh instance for the clip it is given each call (the symbol loader supplies
    // it). The clip then sets the instance name and props and adds it.
    std::function<std::shared_ptr<DisplayObject>(const Clip& owner)> make;
};

// A clip's placements in display order, with the frames where a span starts or ends (first
// frames, and the frames after last ones, in order). The instances of one symbol share one
// table, so making an instance copies none of it.
class PlacementTable {
public:
    PlacementTable() = default;
    // A span with first < 1 or last < first, or a missing make, throws std::invalid_argument.
    explicit PlacementTable(std::vector<Placement> placements);
    const std::vector<Placement>& placements() const { return placements_; }
    const std::vector<int>& spanEdges() const { return spanEdges_; }
    int lastFrame() const { return lastFrame_; }  // the last frame any span reaches (0 for none)

private:
    std::vector<Placement> placements_;
    std::vector<int> spanEdges_;
    int lastFrame_ = 0;
};
using SharedPlacements = std::shared_ptr<const PlacementTable>;

class Clip : public DisplayObject {
public:
    Clip();
    ~Clip() override;

    // ---- structure (the symbol loader sets these while building the symbol)
    // n >= 1 (std::invalid_argument otherwise); a current frame beyond n moves to n quietly.
    void setTotalFrames(int n);
    int totalFrames() const { return totalFrames_; }
    // Frame in 1..totalFrames and a name not used yet, else std::invalid_argument.
    void addLabel(std::string name, int frame);
    // Every label at once, as the symbol loader gives a symbol's: in frame order, names not
    // used twice, frames in 1..totalFrames, else std::invalid_argument. The list is shared, not
    // copied; a later addLabel gives the clip a list of its own.
    void setLabels(FrameLabels labels);
    // In frame order (labels on the same frame in the order added).
    const std::vector<FrameLabel>& labels() const { return *labels_; }
    bool hasLabel(std::string_view name) const;
    // Throws std::invalid_argument naming the label and the clip when there is no such label.
    int frameOfLabel(std::string_view name) const;
    // A frame span outside 1..totalFrames, first > last, or a missing make throws
    // std::invalid_argument. Once the timeline has started, a placement whose span holds
    // the current frame is built at once. The clip's table becomes its own (a shared one is
    // copied first).
    void addPlacement(Placement placement);
    // Every placement at once, as the symbol loader gives a symbol's: the table is shared, not
    // copied. For a clip with no placements yet (else std::logic_error); a span beyond
    // totalFrames throws std::invalid_argument. A started timeline builds what is on show.
    void setPlacements(SharedPlacements table);
    const std::vector<Placement>& placements() const { return placements_->placements(); }

    // ---- state
    int currentFrame() const { return currentFrame_; }
    // The last label at or before the current frame ("" if none).
    std::string currentLabel() const;
    // The label exactly on the current frame ("" if none; the last added if several).
    std::string currentFrameLabel() const;
    bool isPlaying() const { return playing_; }
    bool initialised() const { return started_; }

    // ---- scripts
    // Binding a second script to a frame replaces the first; an empty function removes it.
    // Frame outside 1..totalFrames throws std::invalid_argument.
    void addFrameScript(int frame, std::function<void()> script);
    void addFrameScript(std::string_view label, std::function<void()> script);
    bool hasFrameScript(int frame) const;
    // The art's own stop actions, as the symbol loader gives a symbol's (in frame order, the
    // list shared, not copied): a frame given stops the clip as a stop script bound there
    // would, unless a script of the game's is bound there. Binding a script replaces the stop,
    // and taking a script away takes the stop too. A frame outside 1..totalFrames, or a list
    // out of order, throws std::invalid_argument.
    void setStops(FrameList frames);
    // Runs now the script a binding left for the next redraw (see above), in place of that
    // run; nothing when no run is pending.
    void runBoundScriptNow();

    // ---- moving (frame numbers are clamped to 1..totalFrames, as in the runtime;
    //      an unknown label throws std::invalid_argument naming the label and the clip)
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void play();
    void stop();
    // One frame on (or back) and stop; at the last (first) frame only stops.
    void nextFrame();
    void prevFrame();

    // Starts the timeline if it has not started (see above); later calls do nothing.
    void initialise();

    Clip* asClip() override { return this; }

protected:
    // The clip's own set-up on its first frame (a symbol with behaviour overrides it). Runs
    // whenever the clip enters frame 1, including when its timeline starts.
    virtual void onFirstFrame() {}
    void onAttached() override;

private:
    friend class Stage;
    // The live instance of one placement while the clip stands in its span.
    struct Slot {
        bool active = false;
        std::weak_ptr<DisplayObject> instance;
    };
    std::string describe() const;
    int clampFrame(int frame) const;
    // Moves to the frame now, running its set-up and script at once.
    void moveTo(int frame, bool play);
    // Children leave and enter by their spans; false when a script moved the clip meanwhile.
    bool syncPlacements();
    void insertPlaced(std::size_t slot, std::shared_ptr<DisplayObject> child);
    void runFrameEntry(unsigned long serial);
    // Redraw steps, called by the stage. advanceOneFrame returns the serial of the frame
    // entered, or 0 when the clip did not advance (or a script already moved it on).
    unsigned long advanceOneFrame();
    void runEnteredFrame(unsigned long serial);
    bool hasPendingBoundScript() const { return boundScriptPending_; }
    void runPendingBoundScript();
    // These keep the redraw's work counts (DisplayObject::Work) in step with the flags.
    void setPlaying(bool playing);
    void updatePlayingWork();
    void setPendingBoundScript(bool pending);

    int totalFrames_ = 1;
    int currentFrame_ = 1;
    bool playing_ = true;
    bool started_ = false;
    unsigned long moveSerial_ = 0;  // counts frame changes, to spot moves made by scripts
    bool boundScriptPending_ = false;
    unsigned long pendingSerial_ = 0;
    FrameLabels labels_;
    // Only the frames that have one, in frame order: most frames of most clips have none. An
    // entry with no script stands on a stop frame whose stop was taken away.
    struct FrameScript {
        int frame = 1;
        std::function<void()> run;
    };
    std::vector<FrameScript> scripts_;
    FrameList stops_;  // null for none
    const FrameScript* scriptOn(int frame) const;
    bool stopsOn(int frame) const;
    void runFrameScript(int frame);
    void pendIfStoodOn(int frame);
    SharedPlacements placements_;
    std::vector<Slot> slots_;
    // The frame the last whole pass over the slots left them right for (0 for none): a pass a
    // script broke off, or one that threw, leaves the next move a whole pass of its own.
    int syncedFrame_ = 0;
};

}  // namespace qm
