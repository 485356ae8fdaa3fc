// The instructions page, the title overlay and its buttons, the level-complete panel and
// transition, the object-name box and a level's voice switch.
#include "level_runtime/Art.h"
#include "level_runtime/LanguageRules.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/library/HostNames.h"
#include "level_runtime/library/InLevelPanels.h"

namespace qm {

void InstructionPage::onFirstFrame() {
    // The handlers keep a plain reference to the bridge. It stays valid because this symbol holds
    // the library state, which owns the bridge and does not replace it.
    CommonCode& b = bridge();
    onPress("tHome_btn", "GotoLevels", [&b] { b.GotoLevels(); });
    onPress("medium", "mselect", [&b] { b.mselect(); });
    onPress("hard", "hselect", [&b] { b.hselect(); });
    LevelHost* h = host();
    if (h) {
        art::text(find("ltxt"), std::to_string(named(*h).ssst()));
        // The number shown as text is also the frame number: with ssst() at 7, ltxt reads 7 and
        // both m and h are sent to frame 7.
        art::frame(find("m"), named(*h).ssst());
        art::frame(find("h"), named(*h).ssst());
    }
    auto info = find("infopanel");
    art::visible(info, false);
    art::stop(info);
    onPress("mbtn", "mbtnclk", [&b] { b.mbtnclk(); });
    onPress("hbtn", "hbtnclk", [&b] { b.hbtnclk(); });
    if (h) {
        // Frame 2 shows a mode that is on and frame 1 one that is off. Without a host both clips
        // are left as they stand.
        art::frame(find("medium"), named(*h).levelFields().Mediummode ? 2 : 1);
        art::frame(find("hard"), named(*h).levelFields().Hardmode ? 2 : 1);
    }
}

void TitleOverlay::onFirstFrame() {
    if (LevelHost* h = host()) named(*h).eneryadded();
}

void StartButton::onFirstFrame() {
    showLanguage(bridge().Language);
}

void LevelCompleteClip::onSymbolBuilt() {
    // onFirstFrame holds the clip on frame 1, so this runs only after other code has moved it on.
    // The level's removel() comes before gameMc is sent to "cong"; with no level the clip just
    // stops.
    addFrameScript(3, [this] {
        stop();
        if (LevelContainer* l = level()) {
            l->removel();
            l->gameMc->gotoAndStop("cong");
        }
    });
}

void LevelCompleteClip::onFirstFrame() {
    stop();
}

void ObjectNameBox::onSymbolBuilt() {
    // Frame 1 is stopped by onFirstFrame, so these scripts start at 2. A clip with a single frame
    // gets none.
    for (int f = 2; f <= totalFrames(); ++f) addFrameScript(f, [this] { stop(); });
}

void ObjectNameBox::onFirstFrame() {
    stop();
    // The limit passed is a fixed 4, where UiFontVariantBox passes its own frame count. For result
    // 1 no jump is needed, as the clip already stands there.
    const int frame = fontVariantFrame(bridge().Language, 4);
    if (frame != 1) gotoAndStop(frame);
}

void VoiceSwitch::onFirstFrame() {
    stop();
    CommonCode& b = bridge();
    onPress("", "voicemutefun2", [&b] { b.voicemutefun2(); });
    // Frame 1 stands for voice on and frame 2 for voice off; without a host the clip stays on
    // frame 1.
    if (LevelHost* h = host()) gotoAndStop(named(*h).voicesound() ? 1 : 2);
}

}  // namespace qm
