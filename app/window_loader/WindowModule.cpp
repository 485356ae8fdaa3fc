/*
 * Opens the window library on first use, checks that it fits this executable, and passes both
 * public calls through the table it hands back. The outcome is settled once per process, so a
 * failed load is not tried again and later calls report the same reason.
 */
#include "app/window_loader/WindowModule.h"

#include <dlfcn.h>

#include <iostream>

namespace qm::app {

namespace {

// The library, opened once and kept while the process runs; null with the reason when it
// cannot be used.
const WindowEntry* entry(std::string& whyNot) {
    // Declared before found, whose initialiser writes it, and static so that the reason outlives
    // the one call that runs the lambda.
    static std::string failure;
    static const WindowEntry* found = []() -> const WindowEntry* {
        void* handle = dlopen(QM_WINDOW_MODULE, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            failure = std::string("the window library cannot be loaded: ") + (why ? why : QM_WINDOW_MODULE);
            return nullptr;
        }
        using EntryFunction = const WindowEntry* (*)();
        auto get = reinterpret_cast<EntryFunction>(dlsym(handle, "quellmereWindowEntry"));
        const WindowEntry* e = get ? get() : nullptr;
        // A missing symbol, a null table and another version all end here, before run or available
        // is called through a layout that may differ.
        if (!e || e->version != kWindowEntryVersion) {
            failure = std::string(QM_WINDOW_MODULE) + " is not this version's window library";
            return nullptr;
        }
        return e;
    }();
    if (!found) whyNot = failure;
    return found;
}

}  // namespace

int runWindowModule(EventLoop& loop, Stage& stage, Lifecycle& lifecycle, const WindowOptions& options) {
    std::string whyNot;
    const WindowEntry* e = entry(whyNot);
    if (!e) {
        std::cerr << "quellmere: " << whyNot << "\n";
        return 2;
    }
    return e->run(loop, stage, lifecycle, options);
}

bool windowModuleAvailable(std::string* whyNot) {
    std::string why;
    const WindowEntry* e = entry(why);
    if (!e) {
        if (whyNot) *whyNot = why;
        return false;
    }
    return e->available(whyNot);
}

}  // namespace qm::app
