#include "app/driver/ScreenLines.h"

#include "app/driver/ScreenPrinter.h"

namespace qm::driver {

void ScreenLines::beginScreen() {
    // Objects come and go with every screen; what was told of those gone is let go now and
    // then, not at every screen.
    if (kept_.size() > 2 * asked_ + 256)
        std::erase_if(kept_, [&](const auto& k) { return k.second.screen != screen_; });
    ++screen_;
    asked_ = 0;
}

const std::string& ScreenLines::line(const DisplayObject& object, Form form, std::string_view name,
                                     std::string_view reads) {
    ++asked_;
    const std::uint64_t key = reinterpret_cast<std::uintptr_t>(&object) * 4 + static_cast<std::uint8_t>(form);
    Kept& kept = kept_[key];
    kept.screen = screen_;
    // Another object may come to live where one went: the line is compared by what it is
    // made of, never by whose it was.
    if (!kept.line.empty() && kept.name == name && kept.reads == reads) return kept.line;
    kept.name.assign(name);
    kept.reads.assign(reads);
    std::string& line = kept.line;
    line.assign(name);
    switch (form) {
        case Form::Said:
            line += ": ";
            appendQuoted(line, reads);
            break;
        case Form::Captioned:
            line += ' ';
            appendQuoted(line, reads);
            break;
        case Form::Labelled:
            line += " [";
            line += reads;
            line += ']';
            break;
        case Form::TextControl:
            line += " [";
            appendQuoted(line, reads);
            line += ']';
            break;
    }
    return line;
}

}  // namespace qm::driver
