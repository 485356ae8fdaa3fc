/*
 * Runs the story box, the clip stxt of gameMc, whose current frame is the page number, so the page
 * is not stored here. open() shows a page, has stxtLanguagecontrol() fill and voice it, and binds
 * stxtfun(). That handler turns a pointer press into a button name for press(), which moves within
 * the bounds from dialogueOf() or closes the box and passes an ending to end(). open() notes
 * gameMc's label in openedOn_, and end() drops the ending if the label is no longer the same.
 */
#include "level_runtime/Dialogue.h"

#include <array>
#include <vector>

#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"

namespace qm {

Dialogue::Dialogue(LevelContainer& level) : level_(level) {}

std::shared_ptr<Clip> Dialogue::box() const {
    return level_.gameMc ? level_.gameMc->findAs<Clip>("stxt") : nullptr;
}

int Dialogue::page() const {
    auto b = box();
    // Frames count from 1, so 0 means there is no box.
    return b ? b->currentFrame() : 0;
}

bool Dialogue::showing() const {
    auto b = box();
    return b && b->visible();
}

void Dialogue::captionToLanguage() {
    auto caption = art::at(box(), "skipbtn.txt");
    // A press on the caption counts as a press on the skip button.
    art::noInput(caption, true);
    level_.texts().showLanguageFrame(caption);
}

void Dialogue::arm() {
    level_.listen(box(), EventType::PointerDown, "stxtfun", [this](Event& e) { stxtfun(e); });
}

void Dialogue::open(int first) {
    auto b = box();
    if (!b || level_.detached()) return;
    openedOn_ = level_.gameMc->currentLabel();
    // Shown before it is filled: under firstPageVoiceWhenShown, page 1 speaks only if the box is
    // already visible.
    b->setVisible(true);
    b->gotoAndStop(first);
    stxtLanguagecontrol();
    captionToLanguage();
    arm();
}

// The frame stays where it was, and so does openedOn_, since end() runs after this and still
// compares it.
void Dialogue::close() {
    auto b = box();
    art::visible(b, false);
    level_.unlisten(b, EventType::PointerDown, "stxtfun");
}

void Dialogue::park(bool fill) {
    auto b = box();
    if (!b || level_.detached()) return;
    // Hidden before the fill below, which is what keeps page 1 silent when firstPageVoiceWhenShown
    // is set.
    b->setVisible(false);
    b->gotoAndStop(1);
    captionToLanguage();
    arm();
    if (fill) stxtLanguagecontrol();
}

void Dialogue::stxtLanguagecontrol() {
    auto b = box();
    if (!b) return;
    const int p = b->currentFrame();
    const DialogueRows& rows = level_.rows().dialogue;
    // Frame 3 reads pages[2]. A frame without a row still gets its text key from its number, but
    // no voice and no speaker.
    const DialoguePage* row = p >= 1 && static_cast<std::size_t>(p) <= rows.pages.size()
                                  ? &rows.pages[static_cast<std::size_t>(p - 1)]
                                  : nullptr;
    LevelTexts& texts = level_.texts();
    auto langBox = art::at(b, "lang_box");
    art::frame(langBox, LevelTexts::variantFrame(texts.language()));
    if (row && !row->voice.empty() && (!rows.firstPageVoiceWhenShown || p != 1 || b->visible()))
        level_.sounds().playsoundChar(row->voice);
    texts.fillLangBox(langBox, texts.key("starttext", p),
                      row && row->speaker > 0 ? texts.key("starttextname", row->speaker) : std::string());
}

void Dialogue::stxtfun(Event& event) {
    if (level_.detached()) return;
    // The control pressed is the innermost named one under the pointer, or the page itself.
    static constexpr std::array<std::string_view, 4> kControls = {"nextbtn", "prevbtn", "skipbtn", "closetextbtn"};
    auto b = box();
    auto control = [&]() -> std::string {
        // Climbs from the pressed object towards the box and stops there. A press that meets no
        // control gives an empty name, for which press() still clears the hint glows but turns no
        // page.
        for (DisplayObject* o = event.target; o && o != b.get(); o = o->parent())
            for (std::string_view c : kControls)
                if (o->name() == c) return o->name();
        return {};
    };
    press(control());
}

void Dialogue::press(const std::string& name) {
    auto b = box();
    if (!b) return;
    level_.hints().GlowVisFalseFun();
    captionToLanguage();
    const DialogueRows& rows = level_.rows().dialogue;
    const int p = b->currentFrame();
    const DialoguePage* row = p >= 1 && static_cast<std::size_t>(p) <= rows.pages.size()
                                  ? &rows.pages[static_cast<std::size_t>(p - 1)]
                                  : nullptr;
    auto ending = [&](int index) -> const DialogueEnding* {
        return index >= 1 && static_cast<std::size_t>(index) <= rows.endings.size()
                   ? &rows.endings[static_cast<std::size_t>(index - 1)]
                   : nullptr;
    };

    if (name == "nextbtn" || name == "prevbtn") {
        level_.sounds().playsound("Marrowsnd");
        // At the dialogue's ends the page stays, and its line plays again.
        const auto [first, last] = dialogueOf(p);
        if (name == "nextbtn" && p < last) b->nextFrame();
        if (name == "prevbtn" && p > first) b->prevFrame();
        captionToLanguage();
        stxtLanguagecontrol();
    } else if (name == "skipbtn") {
        level_.sounds().playsound("Mclosebtn");
        level_.hints().GlowVisFalseFun();
        const DialogueEnding* e = row ? ending(row->skipEnding) : nullptr;
        if (rows.skipStopsChannels || (e && e->stopChannels)) {
            level_.sounds().stopVoice();
            level_.sounds().stopMusic();
        }
        // Closed before the ending runs, so that a dialogue opened by the ending's then is not
        // hidden again.
        close();
        if (e) end(*e);
    } else if (name == "closetextbtn") {
        // The voice stops even on a page that then stays, as the ending is looked up afterwards.
        level_.sounds().stopVoice();
        level_.sounds().gamesound();
        const DialogueEnding* e = row ? ending(row->closeEnding) : nullptr;
        if (!e) return;  // a page without an ending stays
        level_.sounds().playsound("Mclosebtn");
        level_.hints().GlowVisFalseFun();
        close();
        end(*e);
    }
}

// Widens from p both ways until a page with a close ending bounds the run. With five pages closing
// on 2 and 5, page 4 gives {3, 5}, because page 2 ends the dialogue before. A page outside the
// table gives {p, p}, so next and previous do not move.
std::pair<int, int> Dialogue::dialogueOf(int p) const {
    const std::vector<DialoguePage>& pages = level_.rows().dialogue.pages;
    const int count = static_cast<int>(pages.size());
    auto closes = [&pages](int q) { return pages[static_cast<std::size_t>(q - 1)].closeEnding > 0; };
    if (p < 1 || p > count) return {p, p};
    int first = p;
    while (first > 1 && !closes(first - 1)) --first;
    int last = p;
    while (last < count && !closes(last)) ++last;
    return {first, last};
}

void Dialogue::end(const DialogueEnding& ending) {
    // The story step belongs to the screen that asked for the dialogue.
    if (level_.gameMc->currentLabel() != openedOn_) return;
    // The values are set first so that then, run last, already finds them.
    applySets(level_, ending.sets);
    if (!ending.playClip.empty())
        if (Clip* clip = art::clip(art::at(level_.gameMc, ending.playClip)); clip && clip->hasLabel(ending.fromLabel))
            clip->gotoAndPlay(ending.fromLabel);
    if (!ending.effect.empty()) level_.sounds().playsoundk(ending.effect);
    if (ending.then) ending.then(level_);
}

}  // namespace qm
