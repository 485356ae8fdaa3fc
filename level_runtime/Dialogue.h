#pragma once
// The story dialogue: gameMc.stxt has one frame per page, all of the level's dialogues on one
// clip. A page shows its text (starttext_<page>) and, where it has one, its speaker's name
// (starttextname_<k>), and plays its voice line on the level's voice channel. Its buttons, by
// instance name: nextbtn, prevbtn, skipbtn, closetextbtn. A dialogue ends on the close button
// of its last page, or on skip where the level says so: the ending saves the story flag
// (panel<k>) and lets the scene go on. A skip elsewhere only hides the dialogue, so it opens
// again when its scene asks for it.
//
// A dialogue is a run of consecutive pages whose last page has the close ending (the last
// page carries the close button); next and previous stay within the dialogue showing, and an
// ending acts only while the screen that opened the dialogue still shows.
#include <memory>
#include <string>
#include <utility>

#include "platform/display/Event.h"

namespace qm {

class Clip;
class DisplayObject;
class LevelContainer;
struct DialogueEnding;

class Dialogue {
public:
    explicit Dialogue(LevelContainer& level);

    // Scene code opens a dialogue at its first page.
    void open(int page);
    void stxtLanguagecontrol();
    void stxtfun(Event& event);
    // A press on the control of that name.
    void press(const std::string& name);
    // Hidden, stxtfun taken off.
    void close();
    // A scene entry's resting box: hidden on page 1, its skip caption on the language, and
    // stxtfun bound (again: binding twice changes nothing), so the scene's own code only
    // shows it; with fill, page 1 is filled too (no voice plays while the box is hidden).
    void park(bool fill);

    int page() const;
    bool showing() const;

private:
    std::shared_ptr<Clip> box() const;
    void captionToLanguage();
    void arm();
    void end(const DialogueEnding& ending);
    // The first and last page of the dialogue that page p belongs to.
    std::pair<int, int> dialogueOf(int p) const;

    LevelContainer& level_;
    std::string openedOn_;
};

}  // namespace qm
