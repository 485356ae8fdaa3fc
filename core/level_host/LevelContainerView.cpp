/*
 * Gives access to a running level without keeping it alive. Each call locks the weak handle level_
 * afresh and forwards to the level, its clock, its objects or its sounds, so the view holds no
 * copy that could go stale. Once the level is gone, getters answer with null, zero, false or an
 * empty value, and commands do nothing.
 */
#include "core/level_host/LevelContainerView.h"

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"

namespace qm {

std::shared_ptr<Clip> LevelContainerView::gameMc() const {
    auto l = level_.lock();
    return l ? l->gameMc : nullptr;
}

std::shared_ptr<Clip> LevelContainerView::pauseMc() const {
    auto l = level_.lock();
    // Null also when the level's pauseMc is not a Clip.
    return l ? std::dynamic_pointer_cast<Clip>(l->pauseMc) : nullptr;
}

std::int32_t LevelContainerView::inventaryitemcount() const {
    auto l = level_.lock();
    return l ? l->inventaryitemcount : 0;
}

std::shared_ptr<DisplayObject> LevelContainerView::inventoryItem(std::int32_t slot) const {
    auto l = level_.lock();
    auto strip = l ? art::at(l->gameMc, "mcContent.mcContainer") : nullptr;
    // Items are renamed after the object they show, so the slot is the strip's n-th item.
    if (!strip || slot < 1) return nullptr;
    // Counts only children whose name starts with 'i' and has at least two characters; the
    // increment comes last in the test, so others use up no slot. With "bg", "i4", "x", "i9", slot
    // 2 is "i9".
    std::int32_t n = 0;
    for (const auto& child : strip->children())
        if (child->name().size() > 1 && child->name()[0] == 'i' && ++n == slot) return child;
    // The slot lies beyond the last item.
    return nullptr;
}

bool LevelContainerView::pausevar() const {
    auto l = level_.lock();
    return l && l->pausevar;
}

void LevelContainerView::setPausevar(bool paused) {
    if (auto l = level_.lock()) l->pausevar = paused;
}

TimerId LevelContainerView::id() const {
    auto l = level_.lock();
    return l ? l->clock().id() : 0;
}

void LevelContainerView::setId(TimerId id) {
    if (auto l = level_.lock()) l->clock().setId(id);
}

std::int32_t LevelContainerView::pcount() const {
    auto l = level_.lock();
    return l ? l->pcount : 0;
}

std::int32_t LevelContainerView::procount() const {
    auto l = level_.lock();
    // Zero can mean no points or no level; exitBand puts it in "1-10%".
    return l ? l->procount : 0;
}

std::string LevelContainerView::progressBarText() const {
    auto l = level_.lock();
    return l ? art::textOf(art::at(l->mcGamePlayUI, "progressbar.Txt")) : std::string();
}

Value LevelContainerView::sharedobjData() const {
    auto l = level_.lock();
    return l ? l->sharedobj.data : Value();
}

void LevelContainerView::removel() {
    // The locked handle keeps the level alive until removel returns.
    if (auto l = level_.lock()) l->removel();
}

void LevelContainerView::timerfun() {
    if (auto l = level_.lock()) l->clock().timerfun();
}

void LevelContainerView::zoomFun(Event& event) {
    if (auto l = level_.lock()) l->clock().zoomFun(event);
}

void LevelContainerView::downFun(Event& event) {
    // A press is dropped while the level has no objects.
    if (auto l = level_.lock(); l && l->objects()) l->objects()->downFun(event);
}

void LevelContainerView::upFun(Event& event) {
    if (auto l = level_.lock(); l && l->objects()) l->objects()->upFun(event);
}

void LevelContainerView::upFun1(Event& event) {
    if (auto l = level_.lock(); l && l->objects()) l->objects()->upFun1(event);
}

void LevelContainerView::gamesound() {
    if (auto l = level_.lock()) l->sounds().gamesound();
}

void LevelContainerView::soundComplete() {
    if (auto l = level_.lock()) l->sounds().soundComplete();
}

}  // namespace qm
