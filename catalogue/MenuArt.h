#pragma once
// The menus' language-framed texts: every text clip shows the frame named by the current
// language; a clip without that frame stays where it is.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"

namespace qm {

// `o` and every clip below it on the frame of `language`.
inline void putOnLanguage(DisplayObject& o, const std::string& language) {
    if (Clip* c = o.asClip(); c && c->hasLabel(language)) c->gotoAndStop(language);
    for (const auto& child : std::vector(o.children())) putOnLanguage(*child, language);
}

inline void putOnLanguage(const std::shared_ptr<DisplayObject>& o, const std::string& language) {
    if (o) putOnLanguage(*o, language);
}

// How see-through a menu's button is drawn while it can't be pressed.
inline constexpr double kDimmedAlpha = 0.3;

// The frame of a menu's tick box ("chk_box"): 1 clear, 2 ticked.
inline int tickBoxFrame(bool ticked) {
    return ticked ? 2 : 1;
}

}  // namespace qm
