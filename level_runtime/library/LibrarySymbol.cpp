/*
 * Gives the library's symbols their common helpers: reaching the running level by way of the
 * bridge's host, tying presses, clicks and stage entry to plain functions, and choosing a language
 * frame.
 */
#include "level_runtime/library/LibrarySymbol.h"

#include "level_runtime/LevelContainer.h"
#include "level_runtime/library/HostNames.h"

namespace qm {

// Null when the bridge has no host and when the attached level is not a LevelContainer, so callers
// have to test the result.
LevelContainer* LibrarySymbol::level() const {
    LevelHost* h = host();
    return h ? dynamic_cast<LevelContainer*>(named(*h).attachedLevel()) : nullptr;
}

// A path that finds no child is passed over, so one set-up can serve art that lacks some of its
// controls.
void LibrarySymbol::onPress(std::string_view path, std::string key, std::function<void()> fn) {
    if (auto target = find(path))
        target->addEventListener(EventType::PointerDown, std::move(key), [fn = std::move(fn)](Event&) { fn(); });
}

void LibrarySymbol::onClick(std::string_view path, std::string key, std::function<void()> fn) {
    if (auto target = find(path))
        target->addEventListener(EventType::Click, std::move(key), [fn = std::move(fn)](Event&) { fn(); });
}

void LibrarySymbol::onAddedToStage(std::string key, std::function<void()> fn) {
    addEventListener(EventType::AddedToStage, std::move(key), [fn = std::move(fn)](Event&) { fn(); });
}

void LibrarySymbol::showLanguage(const std::string& language) {
    if (hasLabel(language))
        gotoAndStop(language);
    else
        stop();
}

}  // namespace qm
