/*
 * Answers from the queued outcome first, then from the setting; NoAnswer is used up without
 * raising an event.
 */
#include "platform/services/InstallReferrer.h"

namespace qm {

void LocalInstallReferrer::request() {
    ++requests_;
    if (auto scripted = script_.take(0)) {
        if (scripted->outcome == ReferrerOutcome::Fail) deliver(unavailable, scripted->message);
        return;
    }
    deliver(completed, referrer_);
}

}  // namespace qm
