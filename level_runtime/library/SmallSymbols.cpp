/*
 * Turns values of the host and the bridge into what the small clips show, such as a language
 * frame, a number in a text field or a mode frame. Work tied to later frames is registered as
 * frame scripts in onSymbolBuilt, while onFirstFrame reads the values of that moment and hooks up
 * the controls. The host may be null, so each read of it is guarded and the clip then keeps its
 * drawn text or falls back to the bridge or to frame 1.
 */
#include "level_runtime/library/SmallSymbols.h"

#include "level_runtime/Art.h"
#include "level_runtime/LanguageRules.h"
#include "level_runtime/library/HostNames.h"

namespace qm {

void UiLanguageLabel::onFirstFrame() {
    const LevelHost* h = host();
    // A rule that asks for the host's language still gets the bridge's while there is no host.
    showLanguage(rule_.hostLanguage && h ? named(*h).Language() : bridge().Language);
    // OffSelf turns off input on the label clip alone and leaves its children's setting as it was.
    // OffAll passes this test too, then turns the children off as well.
    if (rule_.input != UiLanguageRule::Input::On) setMouseEnabled(false);
    if (rule_.input == UiLanguageRule::Input::OffAll) setMouseChildren(false);
}

void UiFontVariantBox::onSymbolBuilt() {
    // Holds the clip on whichever frame from 2 up the font variant selects; frame 1 is stopped by
    // onFirstFrame.
    for (int f = 2; f <= totalFrames(); ++f) addFrameScript(f, [this] { stop(); });
}

void UiFontVariantBox::onFirstFrame() {
    stop();
    const int frame = fontVariantFrame(bridge().Language, totalFrames());
    if (frame != 1) gotoAndStop(frame);
}

void UiLevelNumber::onFirstFrame() {
    if (const LevelHost* h = host()) art::text(find("txt"), std::to_string(named(*h).ssst()));
}

void UiPackLevelNumber::onFirstFrame() {
    if (const LevelHost* h = host()) art::text(find("ltxt"), std::to_string(packLevelNumber(named(*h).ssst())));
}

void UiCongratsBadge::onSymbolBuilt() {
    // The host is read when play reaches frame 18, not when the script is added. The badge starts
    // playing on its first frame and holds on its last.
    addFrameScript(18, [this] {
        if (const LevelHost* h = host()) art::text(find("lnum.txt"), std::to_string(packLevelNumber(named(*h).ssst())));
    });
    addFrameScript(totalFrames(), [this] { stop(); });
}

void UiDifficultyBadge::onFirstFrame() {
    LevelHost* h = host();
    // Frame 2 needs both a host and hard mode; with no host, or in any other mode, the badge shows
    // frame 1.
    gotoAndStop(h && named(*h).levelFields().Hardmode ? 2 : 1);
    stop();
}

void UiBridgeButton::onFirstFrame() {
    CommonCode& b = bridge();
    // The local copy lets the handler hold the member pointer by value, so it need not capture
    // this.
    auto operation = operation_;
    onPress("", "bridge", [&b, operation] { (b.*operation)(); });
}

void UiModeInfoPanel::onFirstFrame() {
    stop();
    CommonCode& b = bridge();
    onPress("btnclose", "btncloseinst", [&b] { b.btncloseinst(); });
}

void UiSocialBar::onFirstFrame() {
    CommonCode& b = bridge();
    struct Row {
        const char* child;
        void (HostNames::*operation)() const;
    };
    // Each row ties a child's name to a host operation. The name doubles as the listener key.
    static const Row rows[] = {{"mailvek", &HostNames::EmailVek},
                               {"fbvek", &HostNames::FbVek},
                               {"instavek", &HostNames::InstaVek},
                               {"tweetvek", &HostNames::TweetVek},
                               {"watsappvek", &HostNames::WappFVek1}};
    for (const Row& row : rows) {
        auto operation = row.operation;
        onClick(row.child, row.child, [&b, operation] {
            // The host is looked up at the click, so a bar set up before the bridge was given its
            // host works once there is one, and a click before then does nothing.
            if (b.rootAccess) (named(*b.rootAccess).*operation)();
        });
    }
}

// onFirstFrame stops each kind on frame 1, so a run starts only when other code plays the clip.
// Claim ends held on its last frame, while the other two go back to frame 1, ready for the next
// run.
void UiShortAnimation::onSymbolBuilt() {
    switch (kind_) {
        case Kind::Claim:
            addFrameScript(3, [this] { bridge().ballhit(); });
            addFrameScript(totalFrames(), [this] { stop(); });
            break;
        case Kind::CoinSound:
            addFrameScript(2, [this] { bridge().coin(); });
            addFrameScript(totalFrames(), [this] { gotoAndStop(1); });
            break;
        case Kind::CoinBurst:
            addFrameScript(totalFrames(), [this] { gotoAndStop(1); });
            break;
    }
}

void UiDecoration::onFirstFrame() {
    setMouseEnabled(false);
    setMouseChildren(false);
    if (stops_) stop();
}

}  // namespace qm
