#pragma once
// Pop-ups the menus, the economy and the online services make on first use and add on top of
// the root (above the level holder MC1 and everything the root places): found again by name
// afterwards.
#include <memory>
#include <string>

#include "core/RootHost.h"
#include "platform/display/DisplayObject.h"

namespace qm {

inline std::shared_ptr<DisplayObject> rootPopup(RootHost& host, const char* name, const char* symbol) {
    if (auto existing = host.instance(name)) return existing;
    auto holder = host.instance("MC1");
    DisplayObject* root = holder ? holder->parent() : nullptr;
    if (!root) return nullptr;
    auto popup = host.getClass(symbol);
    popup->setName(name);
    root->addChild(popup);
    return popup;
}

}  // namespace qm
