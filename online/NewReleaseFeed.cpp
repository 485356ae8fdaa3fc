/*
 * Reads the new-release feed and turns a drawn slot into a plan: stop, load the cached module or
 * replace it. Slots count from 1 while the arrays count from 0, so lookups go through link and
 * storeId, which check the range. No state is kept between calls, so the caller has to remember
 * the slot shown last.
 */
#include "online/NewReleaseFeed.h"

#include "core/text/XmlFeed.h"
#include "platform/values/NumberText.h"

namespace qm {

namespace {

// link and storeId return references, so an unknown slot needs a string that outlives the call.
const std::string kNone;

bool inRange(int slot) {
    return slot >= 1 && slot <= NewReleaseFeed::kSlots;
}

}  // namespace

std::optional<NewReleaseFeed> NewReleaseFeed::parse(std::string_view xml) {
    const std::optional<XmlFeed> xmlFeed = XmlFeed::parse(xml);
    if (!xmlFeed) return std::nullopt;
    const auto value = [&xmlFeed](const char* element, const char* attribute) {
        return xmlFeed->value(element, attribute);
    };
    NewReleaseFeed feed;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::string attribute = "f" + std::to_string(slot);
        feed.links[slot - 1] = value("NewLink", attribute.c_str());
        feed.storeIds[slot - 1] = value("PromoID", attribute.c_str());
    }
    feed.changedF = value("ChangedF", "id");
    feed.changed = value("Changed", "f");
    feed.display = value("DisplayFullPromo", "id");
    return feed;
}

const std::string& NewReleaseFeed::link(int slot) const {
    return inRange(slot) ? links[slot - 1] : kNone;
}
const std::string& NewReleaseFeed::storeId(int slot) const {
    return inRange(slot) ? storeIds[slot - 1] : kNone;
}

int neighbourSlot(int slot) {
    return slot == 1 ? 2 : slot - 1;
}

// With slot 3 shown last, draws 3 and 1 give 1, while draws 3 and 3 give 2.
int drawReleaseSlot(int first, int second, double lastSlot, bool firstDrawEver) {
    if (firstDrawEver) return 1;
    if (first != lastSlot) return first;
    if (second != lastSlot) return second;
    return neighbourSlot(second);
}

// Unlike newerCampaign, which compares text, this puts "9" below "10".
bool changeIdBelow(std::string_view current, std::string_view announced) {
    // NaN on either side makes the comparison false, as it should.
    return textToNumber(current) < textToNumber(announced);
}

ReleasePlan planRelease(const NewReleaseFeed& feed, int slot, std::string_view ownStoreId,
                        std::string_view currentChange) {
    ReleasePlan plan;
    plan.slot = slot;
    plan.link = feed.link(slot);
    plan.changeId = feed.changedF;
    // The step is still Stop here, although slot, link and change id are already filled in.
    if (feed.display != "YES") return plan;
    if (feed.storeId(slot) == ownStoreId) {
        // Our own title is never promoted to our own players: the neighbour's turn.
        plan.slot = neighbourSlot(slot);
        plan.moved = true;
        plan.link = feed.link(plan.slot);
        plan.changeId = feed.changed;
        if (feed.storeId(plan.slot) == ownStoreId) return plan;
    }
    // Equal ids, or one that is not a number, lead to Load, so the cached module is kept.
    plan.step = changeIdBelow(currentChange, plan.changeId) ? ReleasePlan::Step::Replace : ReleasePlan::Step::Load;
    return plan;
}

}  // namespace qm
