#pragma once
// The art helpers (level_runtime/Art.h) for an instance placed in the root art, by dotted
// path ("exit_panel.mv2"): the menus set a placed clip's frame or show and hide a placed
// instance; a path the art lacks does nothing.
#include <string_view>

#include "core/RootHost.h"
#include "level_runtime/Art.h"

namespace qm {

inline Clip* clipAt(RootHost& root, std::string_view path) {
    return art::clip(root.instance(path));
}

inline void frameOf(RootHost& root, std::string_view path, int frame) {
    art::frame(root.instance(path), frame);
}

inline void setShown(RootHost& root, std::string_view path, bool shown) {
    art::visible(root.instance(path), shown);
}

}  // namespace qm
