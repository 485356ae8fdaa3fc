/*
 * Decides from the root fields alone whether the update badge shows; an offered update settles it
 * before any new game.
 */
#include "core/title/UpdateBadge.h"

#include "core/title/VersionNumber.h"

namespace qm {

bool updateOffered(const RootFields& f) {
    return version_number::isNewer(f.CurrentVer, f.version1);
}

bool updateBadgeShows(const RootFields& f) {
    if (updateOffered(f)) return true;
    return f.newgameavailable == "YES" && !f.sharedobj.data.has(f.newvar) && f.newgameswf && !f.get_now;
}

}  // namespace qm
