/*
 * Turns a level's short drop calls into DropEntry rows: each public row builder picks the place
 * and the target path, and row() adds the sound, the guard and the child to touch.
 */
#include "level_kit/objects/DropBuilders.h"

namespace qm {

DropEntry DropBuilders::window(const std::string& window, const std::string& step, int object,
                               const std::string& variable, const DropExtras& extras) const {
    return row({"", window}, "panell.mc", step, object, variable, extras);
}

DropEntry DropBuilders::closeUp(const std::string& scene, int n, const std::string& step, int object,
                                const std::string& variable, const DropExtras& extras) const {
    return row({scene, "a" + std::to_string(n)}, closeUpContent(n), step, object, variable, extras);
}

DropEntry DropBuilders::sceneClip(const std::string& scene, const std::string& clip, const std::string& step,
                                  int object, const std::string& variable, const DropExtras& extras) const {
    return row({scene, ""}, clip, step, object, variable, extras);
}

std::string DropBuilders::closeUpContent(int n) const {
    const std::string k = std::to_string(n);
    // For n = 24 this gives "panell.n24.mc24", and with innerContent "panell.n24.mc24.mc24a".
    std::string path = "panell.n" + k + ".mc" + k;
    if (layout_.innerContent) path += ".mc" + k + "a";
    return path;
}

DropEntry DropBuilders::row(DropPlace place, std::string target, const std::string& step, int object,
                            const std::string& variable, const DropExtras& extras) const {
    // Unset and empty differ here: without a hit the layout's child is used, while a hit of ""
    // overrides it and means the content itself.
    return DropEntry::row(std::move(place), std::move(target), step, object, variable, extras.sound,
                          extras.hit.value_or(layout_.hit), extras.guard);
}

}  // namespace qm
