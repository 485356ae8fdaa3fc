/*
 * Shows a two-answer question box from the level's art, fills its language boxes and connects each
 * button to the caller's action. The box is looked up on each call, so no clip is held between
 * them.
 */
#include "level_kit/story/StoryQuestion.h"

#include "level_runtime/Art.h"
#include "level_runtime/LanguageRules.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelTexts.h"

namespace qm {

StoryQuestion::StoryQuestion(LevelContainer& level, StoryQuestionRows rows) : level_(level), rows_(std::move(rows)) {}

std::shared_ptr<DisplayObject> StoryQuestion::box() const {
    return art::at(level_.gameMc, rows_.box);
}

bool StoryQuestion::showing() const {
    auto b = box();
    return b && b->visible();
}

void StoryQuestion::hide() {
    art::visible(box(), false);
}

void StoryQuestion::show(std::function<void()> first, std::function<void()> second) {
    auto b = box();
    // Without a box, or once the level is detached, nothing is shown and neither answer is armed.
    if (!b || level_.detached()) return;
    b->setVisible(true);
    LevelTexts& texts = level_.texts();
    texts.fillLangBox(art::at(b, "lang_box"), texts.key("Dynamictext", 1));
    texts.fillLangBox(art::at(b, "lang_box2"), texts.key("Dynamictext", 2));
    if (rows_.lastTextLaidOut) {
        texts.fillLangBox(art::at(b, "lang_box3"), texts.key("Dynamictext", 3));
    } else if (auto third = art::at(b, "lang_box3")) {
        // The last box still goes to its language's frame, but its text is written straight into
        // the field, without the layout fillLangBox does.
        const std::string& language = texts.language();
        art::frame(third, LevelTexts::variantFrame(language));
        art::text(art::at(third, "Txtbox1"), texts.text(texts.key("Dynamictext", 3)));
    }
    const std::array<std::function<void()>, 2> answers = {std::move(first), std::move(second)};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        auto button = art::at(b, rows_.answers[i]);
        // An empty answer function leaves its button unarmed. The listener takes its own copy
        // because `answers` ends with this call.
        if (!button || !answers[i]) continue;
        button->addEventListener(EventType::PointerDown, "storyAnswer", [answer = answers[i]](Event&) { answer(); });
    }
}

}  // namespace qm
