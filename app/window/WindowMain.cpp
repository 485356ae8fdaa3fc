#include "app/window/WindowMain.h"

#include <iostream>
#include <stdexcept>

#include "app/driver/ScreenPrinter.h"
#include "app/game/GameName.h"
#include "app/window/WindowNotes.h"
#include "app/window_loader/WindowModule.h"
#include "platform/window/GameWindow.h"
#include "platform/window/PngWriter.h"
#include "platform/window/SdlSession.h"

// The entry the executable finds when it opens this front end as a library.
extern "C" const qm::app::WindowEntry* quellmereWindowEntry() {
    static const qm::app::WindowEntry entry{qm::app::kWindowEntryVersion, &qm::app::runWindow,
                                            &qm::app::windowAvailable};
    return &entry;
}

namespace qm::app {

namespace {

// How long one turn may sleep at most: input and posts wake it, and the loop's next frame or
// timer ends it sooner, so this only bounds a turn in which nothing at all is due.
constexpr double kTurnMs = 1000;

}  // namespace

int runWindow(EventLoop& loop, Stage& stage, Lifecycle& lifecycle, const WindowOptions& options) {
    try {
        SdlSession sdl;
        WindowConfig config;
        config.title = kGameTitle;
        config.width = options.width;
        config.height = options.height;
        config.font = options.font;
        config.pressable = [](Stage& s) { return driver::pressableObjects(s); };
        config.notes = [](Stage& s) { return levelNotes(s); };
        GameWindow window(loop, stage, lifecycle, std::move(config));
        window.present();
        bool shot = false;
        while (window.step(kTurnMs)) {
            if (options.screenshot && !shot && loop.now() >= options.screenshotAtMs && loop.redrawCount() > 0) {
                writePngFile(*options.screenshot, window.screenshot());
                shot = true;
                window.close();
            }
        }
        return 0;
    } catch (const std::runtime_error& e) {  // no display, no font, a screenshot that can't be written
        std::cerr << "quellmere: " << e.what() << "\n";
        return 2;
    }
}

bool windowAvailable(std::string* whyNot) {
    try {
        SdlSession sdl;
        return true;
    } catch (const WindowError& e) {
        if (whyNot) *whyNot = e.what();
        return false;
    }
}

}  // namespace qm::app
