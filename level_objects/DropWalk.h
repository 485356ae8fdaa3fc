#pragma once
// The walk of a level's drop table on a release (DropRows.h has the table form).
//
// Before the walk the place is captured once: the scene gameMc shows, whether panell is
// visible and at which label, and the label of the target of every entry whose place holds.
// Every entry is tested against that capture, so whatever a matched entry starts cannot make
// a later entry hold on the same release.
//
// In table order, each entry whose place holds (and its guard):
//   Row     hint displays cleared; matches when the pressed object (CFrameL) is the row's,
//           the target shows the step, and the hit clip's box overlaps the item's `mj` box;
//           a match runs ItemDrag::success.
//   Parts   at its step: the first part for this object whose flag is below 1 and whose
//           overlap clip's box overlaps the whole item clip is placed (flag 1, sound, object
//           out of the bar, part clip shown, one progress step); when every flag is 1 (at
//           once, or after completionDelayMs) input locks, the final value is written and
//           the target plays from its step, once. With a delay, the record is held from the
//           last part to the completion, so both are saved together or neither is.
//   Stages  the stage the target shows, while the variable is below its value, for this
//           object and overlapping: variable := value, sound, object out, one progress step,
//           input locked, the target plays from the stage.
// The walk runs to the end of the table; a release that matches nothing changes nothing.
#include <memory>
#include <string>

#include "level_objects/DropRows.h"
#include "platform/display/DisplayObject.h"

namespace qm {

class LevelObjectLayer;
class LevelContainer;

class DropWalk {
public:
    explicit DropWalk(LevelObjectLayer& layer);

    // The release of `item` (showing the object CFrameL when it was pressed).
    void walk(const std::shared_ptr<DisplayObject>& item, int CFrameL);
    // Entries matched on the last walk (0 or 1 in a sound table).
    int lastMatches() const { return matches_; }

    // Axis-aligned boxes on the stage overlap.
    static bool overlaps(const std::shared_ptr<DisplayObject>& a, const std::shared_ptr<DisplayObject>& b);

private:
    struct Place {
        std::string scene;
        bool panelShown = false;
        std::string panel;
    };
    LevelContainer& level() const;
    bool placeHolds(const DropPlace& place, const Place& now) const;
    bool guardHolds(const DropGuard& guard) const;
    // shown: the label the entry's target showed when the walk began.
    void tryRow(const DropEntry& e, const std::string& shown, const std::shared_ptr<DisplayObject>& item, int CFrameL);
    void tryParts(const DropEntry& e, const std::string& shown, const std::shared_ptr<DisplayObject>& item);
    void tryStages(const DropEntry& e, const std::string& shown, const std::shared_ptr<DisplayObject>& item,
                   int CFrameL);
    void completeParts(const DropEntry& e);

    LevelObjectLayer& layer_;
    int matches_ = 0;
};

}  // namespace qm
