#pragma once
// The rules of the new-release promotion, apart from any screen or request: the feed that
// announces the four newly released titles, the draw of the title to show (never the same
// twice in a row, the very first one ever slot 1), the change ids that say when the cached
// module is stale, and what an answer of the feed leads to.
//
//   <NewReleaseAlert>
//     <NewLink f1="https://..." f2=".." f3=".." f4=".."/>  store links of slots 1 to 4
//     <PromoID f1="..." .../>                              store ids of slots 1 to 4
//     <ChangedF id="3"/>    change id of the module on the first try
//     <Changed f="3"/>      change id on the second try (the slot moved off our own title)
//     <DisplayFullPromo id="YES"/>                         anything but YES: no promotion
//   </NewReleaseAlert>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

struct NewReleaseFeed {
    static constexpr int kSlots = 4;

    std::array<std::string, kSlots> links;
    std::array<std::string, kSlots> storeIds;
    std::string changedF;  // ChangedF id
    std::string changed;   // Changed f
    std::string display;   // DisplayFullPromo id

    // nullopt when the text is not well-formed XML with a root element; a missing element or
    // attribute reads as the empty text.
    static std::optional<NewReleaseFeed> parse(std::string_view xml);

    // Slot 1 to 4; the empty text for any other number.
    const std::string& link(int slot) const;
    const std::string& storeId(int slot) const;
};

// The slot beside this one: one lower, or 2 for slot 1.
int neighbourSlot(int slot);

// The slot to show from two draws of 1 to 4: the first unless it repeats the slot shown last,
// then the second unless that repeats it too, then the second's neighbour. The first draw
// ever shows slot 1, whatever was drawn.
int drawReleaseSlot(int first, int second, double lastSlot, bool firstDrawEver);

// Change ids compare as numbers: the empty text is 0, and a text that is not a number is
// never below or above anything.
bool changeIdBelow(std::string_view current, std::string_view announced);

// What the feed's answer leads to for the drawn slot.
struct ReleasePlan {
    enum class Step { Stop, Load, Replace };
    Step step = Step::Stop;
    int slot = 0;          // the slot shown (moved off our own title on the second try)
    bool moved = false;    // the slot moved; it is recorded as the slot shown last
    std::string link;      // the store link of that slot
    std::string changeId;  // the change id read for it
};

// Unless the feed allows the promotion, Stop. A slot of another title loads the cached module,
// or replaces it first when its change id is below the announced one. A slot of our own title
// moves to its neighbour and tries once more with the change id of the second try; when that
// is our own title too, Stop.
ReleasePlan planRelease(const NewReleaseFeed& feed, int slot, std::string_view ownStoreId,
                        std::string_view currentChange);

}  // namespace qm
