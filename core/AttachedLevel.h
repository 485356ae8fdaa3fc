#pragma once
// What GameRoot asks of the level that is attached: the host's side of the level contract.
// A level is attached exactly while the level holder MC1 has a child; that child is the
// level module's root clip (MainRefMc) and its child "gamecontainer" is the level engine.
// Pause, background, resume, the exit panel and leaving a level reach the level only through
// this interface, found on that child: the engine implements it, or a thin view over the
// engine does (the engine keeps most of these as fields of the same names).
//
// The members keep the names the levels use: pausevar, id (the one-second play clock),
// pcount, procount, sharedobj.data, inventaryitemcount, and the operations removel,
// timerfun, zoomFun, downFun, upFun, upFun1, gamesound and soundComplete.
//
// Handler keys. The host arms a level's input under the operation's own name ("downFun" on
// every inventory item, "zoomFun", "upFun" and "upFun1" on gameMc) and the level's removel
// takes them away under the same names; arming a key that is there already changes nothing,
// which is what keeps one handler per item however often the game is resumed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Clip.h"
#include "platform/display/Event.h"
#include "platform/loop/EventLoop.h"
#include "platform/values/Value.h"

namespace qm {

class AttachedLevel {
public:
    virtual ~AttachedLevel() = default;

    // ---- what the host reads and sets
    // gameMc: the level's timeline. Its current label is the level's ScreenLabel; it takes
    // the press (zoomFun), release (upFun) and pointer-leaves-stage (upFun1) handlers.
    virtual std::shared_ptr<Clip> gameMc() const = 0;
    // pauseMc: the level's pause button clip; null when the level has none yet.
    virtual std::shared_ptr<Clip> pauseMc() const = 0;
    // Inventory slot n (1 to inventaryitemcount): the item clip i<n> of the item strip. Items
    // are renamed as objects land in them, so the host asks by slot, not by name. Null for a
    // slot the level doesn't have.
    virtual std::int32_t inventaryitemcount() const = 0;
    virtual std::shared_ptr<DisplayObject> inventoryItem(std::int32_t slot) const = 0;
    // While set, the play clock does not count.
    virtual bool pausevar() const = 0;
    virtual void setPausevar(bool paused) = 0;
    // id: the handle of the play clock's interval (0: none was started).
    virtual TimerId id() const = 0;
    virtual void setId(TimerId id) = 0;
    // The level's progress counter (copied into PROGRESS_COUNT) and its progress points
    // (which choose the exit band).
    virtual std::int32_t pcount() const = 0;
    virtual std::int32_t procount() const = 0;
    // The text of the progress bar (mcGamePlayUI.progressbar.Txt): the whole percentage done.
    virtual std::string progressBarText() const = 0;
    // sharedobj.data: the level's state record (absent once the level has let go of it).
    virtual Value sharedobjData() const = 0;

    // ---- what the host calls
    // Teardown: stops all sound, clears the interval id, removes downFun from every item and
    // upFun1, upFun and zoomFun from gameMc.
    virtual void removel() = 0;
    // The play clock's tick.
    virtual void timerfun() = 0;
    virtual void zoomFun(Event& event) = 0;
    virtual void downFun(Event& event) = 0;
    virtual void upFun(Event& event) = 0;
    virtual void upFun1(Event& event) = 0;
    // Restarts the scene music of the current label.
    virtual void gamesound() = 0;
    // The hook the host calls when the game comes back from the background.
    virtual void soundComplete() = 0;

    // The current ScreenLabel ("" while gameMc is missing).
    std::string screenLabel() const {
        auto mc = gameMc();
        return mc ? mc->currentLabel() : std::string();
    }
};

// A level is in play at every label but "add", "empty", "start", "inst" and "cong": only then
// do pause and resume take away and give back its clock and input.
inline bool isPlayLabel(std::string_view label) {
    return label != "add" && label != "empty" && label != "start" && label != "inst" && label != "cong";
}

}  // namespace qm
