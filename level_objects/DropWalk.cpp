// The walk of the drop table on a release, and the entry forms' constructors.
#include "level_objects/DropWalk.h"

#include <optional>
#include <vector>

#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"

namespace qm {

// ---------------------------------------------------------------- entry forms

DropEntry DropEntry::row(DropPlace place, std::string target, std::string step, int object, std::string variable,
                         std::string sound, std::string hit, DropGuard guard) {
    DropEntry e;
    e.kind = Kind::Row;
    e.place = std::move(place);
    e.target = std::move(target);
    e.step = std::move(step);
    e.object = object;
    e.variable = std::move(variable);
    e.sound = std::move(sound);
    e.hit = std::move(hit);
    e.guard = std::move(guard);
    return e;
}

DropEntry DropEntry::multiPart(DropPlace place, std::string target, std::string step, std::vector<DropPart> parts,
                               std::string finalVariable, int finalValue, std::string partSound, std::string overlap) {
    DropEntry e;
    e.kind = Kind::Parts;
    e.place = std::move(place);
    e.target = std::move(target);
    e.step = std::move(step);
    e.parts = std::move(parts);
    e.finalVariable = std::move(finalVariable);
    e.finalValue = finalValue;
    e.partSound = std::move(partSound);
    e.overlap = std::move(overlap);
    return e;
}

DropEntry DropEntry::staged(DropPlace place, std::string target, std::string variable, std::vector<DropStage> stages,
                            std::string sound, std::string overlap) {
    DropEntry e;
    e.kind = Kind::Stages;
    e.place = std::move(place);
    e.target = std::move(target);
    e.variable = std::move(variable);
    e.stages = std::move(stages);
    e.partSound = std::move(sound);
    e.overlap = std::move(overlap);
    return e;
}

// ---------------------------------------------------------------- the walk

DropWalk::DropWalk(LevelObjectLayer& layer) : layer_(layer) {}

LevelContainer& DropWalk::level() const {
    return layer_.level();
}

bool DropWalk::overlaps(const std::shared_ptr<DisplayObject>& a, const std::shared_ptr<DisplayObject>& b) {
    return a && b && a->hitTestObject(*b);
}

namespace {
std::string labelOf(const std::shared_ptr<DisplayObject>& o) {
    Clip* c = art::clip(o);
    return c ? c->currentLabel() : std::string();
}
}  // namespace

void DropWalk::walk(const std::shared_ptr<DisplayObject>& item, int CFrameL) {
    LevelContainer& l = level();
    matches_ = 0;
    auto panel = art::at(l.gameMc, "panell");
    const Place now{l.gameMc->currentLabel(), panel && panel->visible(), labelOf(panel)};
    // Every entry is tried against the labels as they were when the finger lifted: what a
    // matched entry plays cannot make a later entry hold on the same release.
    const DropTable& table = layer_.rows().drops;
    std::vector<std::optional<std::string>> shown(table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
        if (placeHolds(table[i].place, now))
            if (auto target = art::at(l.gameMc, table[i].target)) shown[i] = labelOf(target);
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!shown[i]) continue;
        const DropEntry& e = table[i];
        switch (e.kind) {
            case DropEntry::Kind::Row:
                tryRow(e, *shown[i], item, CFrameL);
                break;
            case DropEntry::Kind::Parts:
                tryParts(e, *shown[i], item);
                break;
            case DropEntry::Kind::Stages:
                tryStages(e, *shown[i], item, CFrameL);
                break;
        }
    }
}

bool DropWalk::placeHolds(const DropPlace& place, const Place& now) const {
    if (!place.scene.empty() && place.scene != now.scene) return false;
    if (place.panel.empty()) return !now.panelShown;
    return now.panelShown && now.panel == place.panel;
}

bool DropWalk::guardHolds(const DropGuard& guard) const {
    LevelContainer& l = level();
    if (guard.mediumOnly && !l.mode()._Mediummode) return false;
    if (!guard.hiddenClip.empty()) {
        auto clip = art::at(l.gameMc, guard.hiddenClip);
        if (!clip || clip->visible()) return false;
    }
    if (!guard.alsoClip.empty() && labelOf(art::at(l.gameMc, guard.alsoClip)) != guard.alsoLabel) return false;
    if (!guard.onceFlag.empty() && l.var(guard.onceFlag) >= 1) return false;
    return true;
}

void DropWalk::tryRow(const DropEntry& e, const std::string& shown, const std::shared_ptr<DisplayObject>& item,
                      int CFrameL) {
    LevelContainer& l = level();
    auto target = art::at(l.gameMc, e.target);
    if (!target || shown != e.step || !guardHolds(e.guard)) return;
    // The once-flag is spent by trying, match or miss.
    if (!e.guard.onceFlag.empty()) l.setVar(e.guard.onceFlag, 1);
    l.hints().GlowVisFalseFun();
    auto hit = art::at(target, e.hit);
    if (CFrameL != e.object || !overlaps(hit, art::at(item, "mj"))) return;
    ++matches_;
    layer_.drag().success(e.object, e.variable, target, e.step, e.sound, l.var(e.variable));
}

void DropWalk::tryParts(const DropEntry& e, const std::string& shown, const std::shared_ptr<DisplayObject>& item) {
    LevelContainer& l = level();
    auto target = art::at(l.gameMc, e.target);
    if (!target || shown != e.step) return;
    if (!overlaps(art::at(target, e.overlap), item)) return;
    const int object = art::currentFrame(item);
    for (const DropPart& part : e.parts) {
        if (part.object != object || l.var(part.flag) >= 1) continue;
        ++matches_;
        // A later completion takes the last part and the target's step to the record together:
        // a level left in between comes back with the last part still in the bar, never with
        // every part placed and a target that nothing completes any more.
        bool last = e.completionDelayMs > 0;
        for (const DropPart& other : e.parts)
            if (&other != &part && l.var(other.flag) < 1) last = false;
        if (last) l.holdRecord();
        if (e.partSoundFirst && !e.partSound.empty()) l.sounds().playsoundk(e.partSound);
        l.setVar(part.flag, 1);
        if (!e.partSoundFirst && !e.partSound.empty()) l.sounds().playsoundk(e.partSound);
        layer_.bar().visiblefalse(part.object);
        art::visible(art::at(target, part.clip), true);
        l.clock().NProgresscheck();
        if (e.completionDelayMs > 0)
            l.after(e.completionDelayMs, [this, &e, last] {
                completeParts(e);
                if (last) level().releaseRecord();
            });
        else
            completeParts(e);
        return;  // one part per release
    }
}

void DropWalk::completeParts(const DropEntry& e) {
    LevelContainer& l = level();
    for (const DropPart& part : e.parts)
        if (l.var(part.flag) < 1) return;
    // Two parts placed within the delay start two checks: the first one completes the target.
    if (l.var(e.finalVariable) >= e.finalValue) return;
    l.enablefalse("the object is put in its place");
    l.setVar(e.finalVariable, e.finalValue);
    // The target is finished after the last part's release: the bar's marks and captions
    // follow it now (level 26's clock, its parts in, is mended while it stays in the bar).
    layer_.bar().Groupinerfun();
    auto target = art::at(l.gameMc, e.target);
    if (Clip* c = art::clip(target); c && c->hasLabel(e.step)) {
        c->gotoAndPlay(e.step);
        l.lockUntilNextScript(target);
    }
}

void DropWalk::tryStages(const DropEntry& e, const std::string& shown, const std::shared_ptr<DisplayObject>& item,
                         int CFrameL) {
    LevelContainer& l = level();
    auto target = art::at(l.gameMc, e.target);
    if (!target) return;
    for (const DropStage& stage : e.stages) {
        if (shown != stage.step || l.var(e.variable) >= stage.value) continue;
        if (CFrameL != stage.object || !overlaps(art::at(target, e.overlap), item)) return;
        ++matches_;
        l.setVar(e.variable, stage.value);
        if (!e.partSound.empty()) l.sounds().playsoundk(e.partSound);
        layer_.bar().visiblefalse(stage.object);
        l.clock().NProgresscheck();
        l.enablefalse("the object is put in its place");
        if (Clip* c = art::clip(target); c && c->hasLabel(stage.step)) {
            c->gotoAndPlay(stage.step);
            l.lockUntilNextScript(target);
        }
        return;
    }
}

}  // namespace qm
