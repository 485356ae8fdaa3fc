#pragma once
// Small helpers for reaching into art by instance path, used by the levels, the menus and the
// economy's panels alike. Art the code expects but a manifest lacks is simply not touched:
// the helpers do nothing for a missing object, so a level whose art leaves out an optional
// holder still plays.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/values/NumberText.h"

namespace qm::art {

inline std::shared_ptr<DisplayObject> at(const std::shared_ptr<DisplayObject>& root, std::string_view path) {
    if (!root) return nullptr;
    return path.empty() ? root : root->find(path);
}

inline Clip* clip(const std::shared_ptr<DisplayObject>& o) {
    return o ? o->asClip() : nullptr;
}

inline void frame(const std::shared_ptr<DisplayObject>& o, int n) {
    if (Clip* c = clip(o)) c->gotoAndStop(n);
}

// Stops on the frame labelled `label`; a clip without that label stays where it is.
inline void label(const std::shared_ptr<DisplayObject>& o, std::string_view name) {
    if (Clip* c = clip(o); c && c->hasLabel(name)) c->gotoAndStop(name);
}

inline void stop(const std::shared_ptr<DisplayObject>& o) {
    if (Clip* c = clip(o)) c->stop();
}

inline int currentFrame(const std::shared_ptr<DisplayObject>& o) {
    Clip* c = clip(o);
    return c ? c->currentFrame() : 0;
}

inline void visible(const std::shared_ptr<DisplayObject>& o, bool v) {
    if (o) o->setVisible(v);
}

inline bool shown(const std::shared_ptr<DisplayObject>& o) {
    return o && o->visible();
}

inline void alpha(const std::shared_ptr<DisplayObject>& o, double a) {
    if (o) o->setAlpha(a);
}

// No input for the object itself (and, with children, for its descendants).
inline void noInput(const std::shared_ptr<DisplayObject>& o, bool children = false) {
    if (!o) return;
    o->setMouseEnabled(false);
    if (children) o->setMouseChildren(false);
}

inline void text(const std::shared_ptr<DisplayObject>& o, const std::string& s) {
    if (auto* t = dynamic_cast<TextField*>(o.get())) t->setText(s);
}

inline std::string textOf(const std::shared_ptr<DisplayObject>& o) {
    auto* t = dynamic_cast<TextField*>(o.get());
    return t ? t->text() : std::string();
}

// The text of a field, or of a counter's field (tCoin_txt, txtCoins or txt inside it).
inline void counterText(const std::shared_ptr<DisplayObject>& o, const std::string& s) {
    if (!o) return;
    if (auto* field = dynamic_cast<TextField*>(o.get())) {
        field->setText(s);
        return;
    }
    for (const char* inner : {"tCoin_txt", "txtCoins", "txt"})
        if (auto child = o->find(inner)) {
            counterText(child, s);
            return;
        }
}

// A balance as the game writes numbers everywhere: 10, 1.4, 0.2.
inline std::string number(double value) {
    return numberToText(value);
}

// The spinner of an advert request: hidden and stopped, or shown and playing from frame 2.
inline void spinner(const std::shared_ptr<DisplayObject>& o, bool playing) {
    if (!o) return;
    o->setVisible(playing);
    if (Clip* c = clip(o)) {
        if (playing)
            c->gotoAndPlay(2);
        else
            c->gotoAndStop(1);
    }
}

// A handler on the press (pointer down) or the click of an object under a key: arming again
// under the same key adds no second handler.
inline void onPress(const std::shared_ptr<DisplayObject>& o, const std::string& key, std::function<void()> fn) {
    if (o) o->addEventListener(EventType::PointerDown, key, [fn = std::move(fn)](Event&) { fn(); });
}
inline void onClick(const std::shared_ptr<DisplayObject>& o, const std::string& key, std::function<void()> fn) {
    if (o) o->addEventListener(EventType::Click, key, [fn = std::move(fn)](Event&) { fn(); });
}

// A clip played from frame `from` (2 unless said); at its last frame `end` runs once and the
// clip stops there.
inline void playToEnd(const std::shared_ptr<DisplayObject>& o, std::function<void()> end, int from = 2) {
    Clip* c = clip(o);
    if (!c) {
        if (end) end();
        return;
    }
    const int last = c->totalFrames();
    auto armed = std::make_shared<bool>(true);
    c->addFrameScript(last, [c, armed, end = std::move(end)] {
        if (!*armed) return;
        *armed = false;
        c->stop();
        if (end) end();
    });
    c->gotoAndPlay(std::min(from, last));
}

// Input of the whole screen, the level's included: every touch goes through the stage.
inline void screenInput(const std::shared_ptr<DisplayObject>& anyOnStage, bool on) {
    if (!anyOnStage) return;
    if (Stage* stage = anyOnStage->stage()) stage->setMouseChildren(on);
}

}  // namespace qm::art
