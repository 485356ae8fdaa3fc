#pragma once
// Small helpers over the economy's panels: a child by dotted path, frames, texts and the
// frame of the current language, all doing nothing where the art has no such object.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Event.h"
#include "platform/display/TextField.h"
#include "platform/values/Value.h"

namespace qm::panel {

inline std::shared_ptr<DisplayObject> at(const std::shared_ptr<DisplayObject>& root, std::string_view path) {
    return root ? root->find(path) : nullptr;
}
inline Clip* clip(const std::shared_ptr<DisplayObject>& o) { return o ? o->asClip() : nullptr; }
inline void frame(const std::shared_ptr<DisplayObject>& o, int n) {
    if (Clip* c = clip(o)) c->gotoAndStop(n);
}
inline int frameOf(const std::shared_ptr<DisplayObject>& o) {
    Clip* c = clip(o);
    return c ? c->currentFrame() : 0;
}
inline void visible(const std::shared_ptr<DisplayObject>& o, bool v) {
    if (o) o->setVisible(v);
}
inline bool shown(const std::shared_ptr<DisplayObject>& o) { return o && o->visible(); }
// A language clip on the frame labelled with the language (no such label: left as it is).
inline void language(const std::shared_ptr<DisplayObject>& o, const std::string& name) {
    if (Clip* c = clip(o); c && c->hasLabel(name)) c->gotoAndStop(name);
}
// The text of a field, or of a counter's field (tCoin_txt, txtCoins or txt inside it).
inline void text(const std::shared_ptr<DisplayObject>& o, const std::string& s) {
    if (!o) return;
    if (auto* field = dynamic_cast<TextField*>(o.get())) {
        field->setText(s);
        return;
    }
    for (const char* inner : {"tCoin_txt", "txtCoins", "txt"})
        if (auto child = o->find(inner)) {
            text(child, s);
            return;
        }
}
inline std::string textOf(const std::shared_ptr<DisplayObject>& o) {
    auto* field = o ? dynamic_cast<TextField*>(o.get()) : nullptr;
    return field ? field->text() : std::string();
}
// A balance as the game writes numbers everywhere: 10, 1.4, 0.2.
inline std::string number(double value) { return Value(value).asText(); }
// The spinner of an advert request: hidden and stopped, or shown and playing from frame 2.
inline void spinner(const std::shared_ptr<DisplayObject>& o, bool playing) {
    if (!o) return;
    o->setVisible(playing);
    if (Clip* c = clip(o)) {
        if (playing) c->gotoAndPlay(2);
        else c->gotoAndStop(1);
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
// An object and its children take no touches (presses go to what lies under them).
inline void touchThrough(const std::shared_ptr<DisplayObject>& o) {
    if (!o) return;
    o->setMouseEnabled(false);
    o->setMouseChildren(false);
}

}  // namespace qm::panel
