/*
 * Separates the window's options from the rest of the command line in one pass from left to right.
 * When an option is repeated, the last one wins. args is replaced only at the end, so a throw
 * leaves it as it was.
 */
#include "app/window_loader/WindowOptions.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace qm::app {

namespace {

int parseInt(const std::string& text, const std::string& what) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character that doesn't fit, so "720p" parses as 720 and is
    // refused because end falls short of the text's end.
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
        // Moves i on, so the loop never reads the value as an option itself; a still refers to the
        // option's name.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        if (a == "--screenshot") {
            o.screenshot = value();
        } else if (a == "--script") {
            o.script = value();
        } else if (a == "--screenshot-at") {
            const std::string& v = value();
            std::size_t used = 0;
            double ms = -1;
            try {
                ms = std::stod(v, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // An empty value makes used and v.size() both 0; ms, still -1, rejects it.
            if (used != v.size() || !std::isfinite(ms) || ms < 0)
                throw std::invalid_argument("--screenshot-at takes milliseconds (0 or more), not \"" + v + "\"");
            o.screenshotAtMs = ms;
        } else if (a == "--size") {
            const std::string& v = value();
            const auto x = v.find('x');
            if (x == std::string::npos)
                throw std::invalid_argument("--size takes WIDTHxHEIGHT, e.g. 1280x720, not \"" + v + "\"");
            o.width = parseInt(v.substr(0, x), "--size: the window width");
            // "1280x720" splits at index 4; in "1x2x3" the height would be "2x3", which parseInt
            // refuses.
            o.height = parseInt(v.substr(x + 1), "--size: the window height");
        } else {
            rest.push_back(a);
        }
    }
    args = std::move(rest);
    return o;
}

}  // namespace qm::app
