#pragma once
// The lines the screen tells about its objects ("door11: \"The door, open\"", "mov4 \"Look
// closer\"", "btnNext [off]"), kept from one screen to the next. The screen is made after every
// command and most of its lines read as before: a line is made again only when the object's
// printed name or what it reads changed, and is otherwise handed back as it was made.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qm {
class DisplayObject;
}

namespace qm::driver {

class ScreenLines {
public:
    // How a line tells what the object reads after its name.
    enum class Form : std::uint8_t {
        Said,         // name: "text"
        Captioned,    // name "caption"
        Labelled,     // name [label]
        TextControl,  // name ["text"]
    };

    // Starts a new screen: lines not asked for since the last one may be let go.
    void beginScreen();
    // The line of `object` in that form, with its name and what it reads.
    const std::string& line(const DisplayObject& object, Form form, std::string_view name, std::string_view reads);

private:
    struct Kept {
        std::string name, reads, line;
        std::uint64_t screen = 0;  // the screen that last asked for it
    };
    std::unordered_map<std::uint64_t, Kept> kept_;  // by object and form
    std::uint64_t screen_ = 0;
    std::size_t asked_ = 0;  // lines asked for by the screen being made
};

}  // namespace qm::driver
