#pragma once
// The level's texts: every text a level shows comes from its text table by a key
// "L<level>_<family>_<k>", in the column of the player's language, and is written into a
// language box by one rule. The message box (short remarks for three seconds) and the
// need-object remarks of close-up panels live here too.
//
// The language box rule. A `lang_box` clip has five layout variants chosen by the language:
// frame 2 English, 3 Arabic, 4 Hebrew, 5 Vietnamese (1 in a few boxes that have no Vietnamese
// variant), 1 every other language. Arabic and Hebrew variants carry their text in the art,
// so nothing is written there. Elsewhere each field notes its height, sizes itself to its
// text (multi-line, word wrap, anchored at its centre or its left) and moves down by half the
// height it lost, so the text stays centred on the same line.
//
// A key the table lacks, or a row without the language's cell, shows as an empty text: a
// player never sees a raw key.
//
// Message timing. MFuntxt(n) shows frame n of gameMc.Mtxt and hides the box 3000 ms later.
// Each call arms its own hide and none is cancelled, so a message shown while an earlier
// one's hide is pending takes the earlier one's place (its text top included) and goes when
// that earlier hide falls. `bit` is 1 from a message until its hide.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/TextField.h"
#include "platform/values/Value.h"

namespace qm {

class Clip;
class DisplayObject;
class LevelContainer;

class LevelTexts {
public:
    static constexpr double kMessageMs = 3000;

    explicit LevelTexts(LevelContainer& level);

    // ---- the table
    // "L<level>_<family>_<k>" through the level's prefix ("L1_").
    std::string key(std::string_view family, int k) const;
    // Cell col of the row filed under key in csvDatafinal, "" when absent; Langvalue keeps it.
    std::string text(const std::string& key);
    static std::optional<std::string> lookup(const Value& table, std::string_view key, int col);

    // ---- the language box rule
    // The host's language (the container's copy before the host is known).
    const std::string& language() const;
    // The variant frame (LanguageRules.h), for a box with or without a Vietnamese variant.
    static int variantFrame(std::string_view language, bool hasVietnameseVariant = true);
    // A clip with one frame per language, labelled with the language's name, goes there; a
    // clip without that label (or no clip) stays as it is.
    void showLanguageFrame(const std::shared_ptr<DisplayObject>& clip) const;
    // lang_box to its variant; unless the art carries the text, Txtbox1 gets key1 and, when
    // key2 is given, Txtbox2 gets key2, each by the text box rule.
    void fillLangBox(const std::shared_ptr<DisplayObject>& langBox, const std::string& key1,
                     const std::string& key2 = {}, AutoSize anchor = AutoSize::Center,
                     bool hasVietnameseVariant = true);
    // The text box rule for one field; the field becomes textField1.
    void layOut(TextField& field, const std::string& text, AutoSize anchor);

    // ---- message box and need-object remarks
    void MFuntxt(int n);
    // Every need-object row of the open close-up whose test holds shows its message.
    void needobjtext();
    int bit() const { return bit_; }

    // ---- the fail panel (the level's FailPanelRows)
    // Fills the panel's text for the frame it shows (its language box has no Vietnamese
    // variant; the shift is made on every call).
    void FailLanguagecontrol();
    // The panel at frame k (1..frames) with its text; after the rows' time it hides and the
    // input lock is released. A second showing replaces the first, time included.
    void showFailPanel(int k);
    // The interacttext number message frame n shows (the level's message map); 0 when none.
    int messageKey(int frame) const;

private:
    std::shared_ptr<Clip> messageBox() const;

    LevelContainer& level_;
    int bit_ = 0;
    int textField1startheight_ = 0;
    int textField1staryy_ = 0;
    std::weak_ptr<TextField> textField1_;
    std::uint64_t failHide_ = 0;
};

}  // namespace qm
