/*
 * Steps through arrSwfUrl with EFFNO as the shared cursor: loadSwf advances it and requests that
 * entry, and graphicsLoaded either calls loadSwf again or arms the closing timer.
 */
#include "core/startup/StartupModuleLoader.h"

#include "core/state/StartupFields.h"

namespace qm {

StartupModuleLoader::StartupModuleLoader(EventLoop& loop, StartupFields& fields, Request request,
                                         std::function<void()> afterLast, OwnerId owner)
    : loop_(loop), fields_(fields), request_(std::move(request)), afterLast_(std::move(afterLast)), owner_(owner) {}

void StartupModuleLoader::loadSwf() {
    fields_.EFFNO += 1;
    // An entry past the end (an empty list) has nothing to wait for.
    if (fields_.EFFNO < 0 || static_cast<std::size_t>(fields_.EFFNO) >= fields_.arrSwfUrl.size()) {
        graphicsLoaded();
        return;
    }
    const std::string module = fields_.arrSwfUrl.at(static_cast<std::size_t>(fields_.EFFNO)).asText();
    request_(module, [this] { graphicsLoaded(); });
}

void StartupModuleLoader::graphicsLoaded() {
    // Signed, so an empty list gives count - 1 = -1 and EFFNO 0 falls through to the timer; an
    // unsigned 0 - 1 would wrap and keep the two methods calling each other.
    const auto count = static_cast<std::int64_t>(fields_.arrSwfUrl.size());
    if (fields_.EFFNO < count - 1) {
        loadSwf();
        return;
    }
    loop_.setTimeout(
        kAfterLastMs, [this] { afterLast_(); }, owner_);
}

}  // namespace qm
