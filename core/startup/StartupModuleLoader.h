#pragma once
// The panel libraries that start-up waits for: the modules of arrSwfUrl are requested one
// after the other, each only once the one before has arrived, into the application's shared
// class space. When the last has arrived, 10 ms later, `afterLast` runs (the menu music and
// "Maintitle"). Nothing else of start-up is waited for.
//
//   StartupModuleLoader loader(loop, fields, request, [&] { gamesound1(); gotoAndStop("Maintitle"); });
//   fields.EFFNO = -1;
//   loader.loadSwf();
#include <functional>
#include <string>

#include "platform/loop/EventLoop.h"

namespace qm {

struct StartupFields;

class StartupModuleLoader {
public:
    static constexpr double kAfterLastMs = 10;

    // Asks for one module of the application package. `arrived` is called later, through
    // the loop, once the module is in the class space; for a module that never arrives the
    // loader waits.
    using Request = std::function<void(const std::string& module, std::function<void()> arrived)>;

    // Timers are armed under `owner`, so the owner's end cancels a pending step.
    StartupModuleLoader(EventLoop& loop, StartupFields& fields, Request request, std::function<void()> afterLast,
                        OwnerId owner = 0);

    // EFFNO + 1, then a new request for entry EFFNO of arrSwfUrl, its arrival bound to
    // graphicsLoaded.
    void loadSwf();
    // The arrival of entry EFFNO: the next entry, or after the last the 10 ms delay.
    void graphicsLoaded();

private:
    EventLoop& loop_;
    StartupFields& fields_;
    Request request_;
    std::function<void()> afterLast_;
    OwnerId owner_;
};

}  // namespace qm
