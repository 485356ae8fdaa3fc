#include "app/window/WindowMain.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "app/driver/ScreenPrinter.h"
#include "platform/window/GameWindow.h"
#include "platform/window/PngWriter.h"
#include "platform/window/SdlSession.h"

namespace qm::app {

namespace {

// How long one turn may wait for the loop: short enough that a click is taken at once.
constexpr double kTurnMs = 5;

int parseInt(const std::string& text, const std::string& what) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || v <= 0 || v > 16384)
        throw std::invalid_argument(what + " must be a whole number from 1 to 16384, not \"" + text + "\"");
    return v;
}

}  // namespace

WindowOptions takeWindowOptions(std::vector<std::string>& args) {
    WindowOptions o;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        if (a == "--screenshot") {
            o.screenshot = value();
        } else if (a == "--screenshot-at") {
            const std::string& v = value();
            std::size_t used = 0;
            double ms = -1;
            try {
                ms = std::stod(v, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != v.size() || !std::isfinite(ms) || ms < 0)
                throw std::invalid_argument("--screenshot-at takes milliseconds (0 or more), not \"" + v + "\"");
            o.screenshotAtMs = ms;
        } else if (a == "--size") {
            const std::string& v = value();
            const auto x = v.find('x');
            if (x == std::string::npos) throw std::invalid_argument("--size takes WIDTHxHEIGHT, e.g. 1280x720, not \"" + v + "\"");
            o.width = parseInt(v.substr(0, x), "--size: the window width");
            o.height = parseInt(v.substr(x + 1), "--size: the window height");
        } else {
            rest.push_back(a);
        }
    }
    args = std::move(rest);
    return o;
}

int runWindow(EventLoop& loop, Stage& stage, Lifecycle& lifecycle, const WindowOptions& options) {
    try {
        SdlSession sdl;
        WindowConfig config;
        config.width = options.width;
        config.height = options.height;
        config.font = options.font;
        config.pressable = [](Stage& s) { return driver::pressableObjects(s); };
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
