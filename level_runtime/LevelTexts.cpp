/*
 * Looks up a level's texts by key and language column and writes them into language boxes, the
 * message box and the fail panel. All three end in layOut, which fits a field to its text and
 * remembers it as textField1_ for the message timer. A box is set to its language frame before its
 * fields are looked up, because the frame decides which fields are there. Messages each arm their
 * own hide timer, while the fail panel keeps a single one that is replaced.
 */
#include "level_runtime/LevelTexts.h"

#include "level_runtime/Art.h"
#include "level_runtime/LanguageRules.h"
#include "level_runtime/LevelContainer.h"

namespace qm {

LevelTexts::LevelTexts(LevelContainer& level) : level_(level) {}

// ---------------------------------------------------------------- the table

std::string LevelTexts::key(std::string_view family, int k) const {
    return level_.rows().textPrefix + std::string(family) + "_" + std::to_string(k);
}

std::optional<std::string> LevelTexts::lookup(const Value& table, std::string_view key, int col) {
    // Columns below 1 hold no language text. Rejecting them here also keeps a negative number from
    // turning into a huge index in the cast below.
    if (col < 1) return std::nullopt;
    const Value row = table.get(key);
    const auto index = static_cast<std::size_t>(col);
    if (index >= row.size()) return std::nullopt;
    const Value cell = row.at(index);
    if (!cell.isText()) return std::nullopt;
    return cell.asText();
}

std::string LevelTexts::text(const std::string& key) {
    const LevelLanguage& language = level_.levelLanguage();
    // The result is stored in the container and read back through the reference, so Langvalue
    // holds the last text looked up, or an empty one after a miss.
    level_.setLangvalue(lookup(language.csvDatafinal, key, language.col).value_or(""));
    return language.Langvalue;
}

// ---------------------------------------------------------------- the language box rule

const std::string& LevelTexts::language() const {
    return level_.hasHost() ? level_.host().session().Language() : level_.levelLanguage().Language;
}

int LevelTexts::variantFrame(std::string_view language, bool hasVietnameseVariant) {
    if (!hasVietnameseVariant && language == "vietnamese") return 1;
    return langBoxFrame(language);
}

void LevelTexts::showLanguageFrame(const std::shared_ptr<DisplayObject>& clip) const {
    art::label(clip, language());
}

void LevelTexts::layOut(TextField& field, const std::string& text, AutoSize anchor) {
    // The engine keeps the height as a whole number of pixels, as its field always did.
    textField1startheight_ = static_cast<int>(field.height());
    // The height has to be noted before this line, since auto-sizing changes it. A field 40 high
    // at y 100 whose text needs 30 ends at y 105; one that needs 60 ends at y 90.
    field.setAutoSize(anchor);
    field.setMultiline(true);
    field.setWordWrap(true);
    field.setText(text);
    field.setY(field.y() + (textField1startheight_ - field.height()) / 2);
    textField1_ = std::static_pointer_cast<TextField>(field.weak_from_this().lock());
}

void LevelTexts::fillLangBox(const std::shared_ptr<DisplayObject>& langBox, const std::string& key1,
                             const std::string& key2, AutoSize anchor, bool hasVietnameseVariant) {
    if (!langBox) return;
    const std::string& lang = language();
    art::frame(langBox, variantFrame(lang, hasVietnameseVariant));
    // A variant without a Txtbox1 fails the cast and is skipped. An empty key1 still clears the
    // field, whereas an empty key2 leaves Txtbox2 untouched.
    if (auto* field = dynamic_cast<TextField*>(art::at(langBox, "Txtbox1").get()))
        layOut(*field, key1.empty() ? std::string() : text(key1), anchor);
    if (key2.empty()) return;
    if (auto* field = dynamic_cast<TextField*>(art::at(langBox, "Txtbox2").get())) layOut(*field, text(key2), anchor);
}

// ---------------------------------------------------------------- messages

std::shared_ptr<Clip> LevelTexts::messageBox() const {
    return level_.gameMc ? level_.gameMc->findAs<Clip>("Mtxt") : nullptr;
}

int LevelTexts::messageKey(int frame) const {
    // The first range that contains the frame decides. With frames 5 to 8 starting at key 11,
    // frame 6 gives 12.
    for (const MessageRange& range : level_.rows().messages)
        if (frame >= range.firstFrame && frame <= range.lastFrame) return range.firstKey + (frame - range.firstFrame);
    return 0;
}

void LevelTexts::MFuntxt(int n) {
    auto box = messageBox();
    if (!box) return;
    box->setVisible(true);
    box->gotoAndStop(n);
    auto langBox = art::at(box, "lang_box");
    const std::string& lang = language();
    art::frame(langBox, variantFrame(lang));
    if (auto* field = dynamic_cast<TextField*>(art::at(langBox, "Txtbox1").get())) {
        // The key follows the frame the box really stands on, not the n that was asked for.
        const int k = messageKey(box->currentFrame());
        const std::string message = k > 0 ? text(key("interacttext", k)) : std::string();
        if (bit_ == 0) {
            bit_ = 1;
            layOut(*field, message, AutoSize::Center);
            // This top is kept for messages that arrive before the hide, and for rows that ask for
            // it to be restored.
            textField1staryy_ = static_cast<int>(field->y());
        } else {
            // An earlier message is still up: the new text takes its place and its top.
            const double top = textField1staryy_;
            // layOut shifts the field from its present position, so repeated messages would drift;
            // the remembered top is put back afterwards.
            layOut(*field, message, AutoSize::Center);
            field->setY(top);
        }
    }
    level_.after(kMessageMs, [this] {
        bit_ = 0;
        // The field is held weakly and may be gone by the time this runs, hence the lock.
        if (level_.rows().messageTopRestoredOnHide)
            if (auto field = textField1_.lock()) field->setY(textField1staryy_);
        if (auto shown = messageBox()) shown->setVisible(false);
    });
}

void LevelTexts::needobjtext() {
    auto panel = level_.gameMc ? level_.gameMc->findAs<Clip>("panell") : nullptr;
    if (!panel) return;
    const std::string open = panel->currentLabel();
    // Rows are not exclusive: when several hold, each calls MFuntxt in turn and the last one's
    // text stays visible.
    for (const NeedObjectRow& row : level_.rows().needObjects)
        if (row.panel == open && row.test.holds(level_)) MFuntxt(row.message);
}

// ---------------------------------------------------------------- the fail panel

void LevelTexts::FailLanguagecontrol() {
    const FailPanelRows& rows = level_.rows().failPanel;
    auto panel = rows.clip.empty() ? nullptr : art::at(level_.gameMc, rows.clip);
    Clip* clip = art::clip(panel);
    if (!clip) return;
    // The message number is the same for every frame from 1 to rows.frames; on any other frame the
    // text is blanked.
    const bool onAFrame = clip->currentFrame() >= 1 && clip->currentFrame() <= rows.frames;
    fillLangBox(art::at(panel, "lang_box"), onAFrame ? key("interacttext", rows.message) : std::string(), {},
                AutoSize::Center, false);
}

void LevelTexts::showFailPanel(int k) {
    const FailPanelRows& rows = level_.rows().failPanel;
    auto panel = rows.clip.empty() ? nullptr : art::at(level_.gameMc, rows.clip);
    if (!panel || level_.detached()) return;
    panel->setVisible(true);
    art::frame(panel, k);
    FailLanguagecontrol();
    // Dropping the earlier timer gives a second showing its full time instead of being hidden by
    // the first one's timer.
    level_.clearTimer(failHide_);
    failHide_ = level_.after(rows.showMs, [this] {
        failHide_ = 0;
        art::visible(art::at(level_.gameMc, level_.rows().failPanel.clip), false);
        // The input lock is only released here; showFailPanel does not take it.
        level_.enabletrue();
    });
}

}  // namespace qm
