#pragma once
// The interface library ZK_UI as code: the C++ classes it binds to its symbol names (the
// bridge, the in-level panels, the small symbols, the library root). The host loads the
// library's art with them:
//
//   loader.load("ZK_UI", settings, onLoaded, nullptr, interfaceLibraryBehaviours());
//
// Every call makes a fresh set sharing one new bridge, so each loaded library has its own.
#include "platform/symbols/ClassSpace.h"

namespace qm {

ClassSpace::Behaviours interfaceLibraryBehaviours();

}  // namespace qm
