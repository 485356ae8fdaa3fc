#pragma once
// Small reaches into the root art by dotted path ("exit_panel.mv2"), for the menus that set a
// placed clip's frame or show and hide a placed instance; a path the art lacks does nothing.
#include <string_view>

#include "core/RootHost.h"
#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"

namespace qm {

inline Clip* clipAt(RootHost& root, std::string_view path) {
    auto o = root.instance(path);
    return o ? o->asClip() : nullptr;
}

inline void frameOf(RootHost& root, std::string_view path, int frame) {
    if (Clip* c = clipAt(root, path)) c->gotoAndStop(frame);
}

inline void setShown(RootHost& root, std::string_view path, bool shown) {
    if (auto o = root.instance(path)) o->setVisible(shown);
}

}  // namespace qm
