/*
 * Opens a level's inner windows and serves as the view the step runner asks for clips and rows.
 * The window on show is read from the panel's frame label each time, so the panel itself is the
 * only record of it.
 */
#include "level_kit/windows/InnerWindows.h"

#include <cstdlib>

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "platform/display/Clip.h"

namespace qm {

InnerWindows::InnerWindows(LevelContainer& level, std::vector<InnerWindowSpec> specs)
    : level_(level), steps_(level, *this) {
    // Two specs with the same number leave the later one in the map.
    for (InnerWindowSpec& s : specs) specs_[s.number] = std::move(s);
}

const InnerWindowSpec* InnerWindows::spec(int k) const {
    auto it = specs_.find(k);
    return it == specs_.end() ? nullptr : &it->second;
}

int InnerWindows::showing() const {
    Clip* panel = art::clip(art::at(level_.gameMc, "panell"));
    if (!panel || !panel->visible()) return 0;
    const std::string label = panel->currentFrameLabel();
    if (!label.starts_with("iner")) return 0;
    // "iner12" gives 12; a label without digits gives 0. A number without a spec counts as no
    // window.
    const int k = std::atoi(label.c_str() + 4);
    return spec(k) ? k : 0;
}

std::shared_ptr<Clip> InnerWindows::content() const {
    if (showing() == 0) return nullptr;
    return std::dynamic_pointer_cast<Clip>(art::at(level_.gameMc, "panell.mc"));
}

std::shared_ptr<Clip> InnerWindows::stepClip(int k) const {
    return showing() == k ? content() : nullptr;
}

std::shared_ptr<DisplayObject> InnerWindows::pathRoot(int k) const {
    return stepClip(k);
}

LabelHandlers InnerWindows::handlers() {
    LabelHandlers h;
    for (const auto& [k, s] : specs_)
        h.push_back({"iner" + std::to_string(k) + "Handler", [this, k = k] { setUp(k); }});
    return h;
}

void InnerWindows::setUp(int k) {
    const InnerWindowSpec* s = spec(k);
    auto mc = content();
    // The panel must already show window k, so a handler called for another window changes
    // nothing.
    if (!s || !mc || showing() != k) return;
    mc->stop();
    // Back to frame 1 before binding, so a reopened window replays its steps from the start.
    mc->gotoAndStop(1);
    steps_.bind(k);
    if (s->setUp) s->setUp(level_);
    // A window opened again walks its done steps at once, so it never shows, even for a
    // frame, the state it had before the objects already used on it.
    mc->runBoundScriptNow();
}

void InnerWindows::reopen(int k) {
    auto panel = art::at(level_.gameMc, "panell");
    if (!panel || !spec(k)) return;
    panel->setVisible(true);
    // The label is set before setUp(), which returns early unless showing() already answers k.
    art::label(panel, "iner" + std::to_string(k));
    setUp(k);
}

}  // namespace qm
