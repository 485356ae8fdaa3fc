#pragma once
// Small helpers for reaching into art by instance path. Art the code expects but a manifest
// lacks is simply not touched: the helpers do nothing for a missing object, so a level whose
// art leaves out an optional holder still plays.
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"

namespace qm::art {

inline std::shared_ptr<DisplayObject> at(const std::shared_ptr<DisplayObject>& root, std::string_view path) {
    if (!root) return nullptr;
    return path.empty() ? root : root->find(path);
}

inline Clip* clip(const std::shared_ptr<DisplayObject>& o) { return o ? o->asClip() : nullptr; }

inline void frame(const std::shared_ptr<DisplayObject>& o, int n) {
    if (Clip* c = clip(o)) c->gotoAndStop(n);
}

// Stops on the frame labelled `label`; a clip without that label stays where it is.
inline void label(const std::shared_ptr<DisplayObject>& o, std::string_view name) {
    if (Clip* c = clip(o); c && c->hasLabel(name)) c->gotoAndStop(name);
}

inline void stop(const std::shared_ptr<DisplayObject>& o) {
    if (Clip* c = clip(o)) c->stop();
}

inline int currentFrame(const std::shared_ptr<DisplayObject>& o) {
    Clip* c = clip(o);
    return c ? c->currentFrame() : 0;
}

inline void visible(const std::shared_ptr<DisplayObject>& o, bool v) {
    if (o) o->setVisible(v);
}

inline void alpha(const std::shared_ptr<DisplayObject>& o, double a) {
    if (o) o->setAlpha(a);
}

// No input for the object itself (and, with children, for its descendants).
inline void noInput(const std::shared_ptr<DisplayObject>& o, bool children = false) {
    if (!o) return;
    o->setMouseEnabled(false);
    if (children) o->setMouseChildren(false);
}

inline void text(const std::shared_ptr<DisplayObject>& o, const std::string& s) {
    if (auto* t = dynamic_cast<TextField*>(o.get())) t->setText(s);
}

inline std::string textOf(const std::shared_ptr<DisplayObject>& o) {
    auto* t = dynamic_cast<TextField*>(o.get());
    return t ? t->text() : std::string();
}

}  // namespace qm::art
