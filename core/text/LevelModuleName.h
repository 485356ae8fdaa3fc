#pragma once
// The name of level n's module: its stored file, its download, its class space and its
// library in the package ("QM_26"). The build names the package's libraries by the same rule,
// from the one prefix it gives this function.
#include <string>

namespace qm {

std::string levelModuleName(int level);

}  // namespace qm
