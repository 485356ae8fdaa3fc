#include "platform/services/RealtimeDatabase.h"

namespace qm {

void OfflineRealtimeDatabase::readOnce(const DatabasePath&, ReadCallback done) {
    if (!done) return;
    post([done = std::move(done)]() { done(DatabaseRead{false, std::nullopt, "not supported"}); });
}

}  // namespace qm
