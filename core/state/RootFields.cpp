/*
 * Puts the inherited field groups back to their start values and resolves names composed at run
 * time to live storage. Reading, writing and presence tests share one order: a Game<n> name is
 * settled first by the level records, and other names go through familySlot, which yields a
 * pointer straight into the member array. A read and a write of the same name therefore reach the
 * same element.
 */
#include "core/state/RootFields.h"

#include <optional>
#include <variant>

#include "core/state/Configuration.h"
#include "core/state/NumberedName.h"

namespace qm {
namespace {

using FamilySlot = std::variant<bool*, std::int32_t*>;

// The member of a numbered family that a composed name stands for, when the numbers are in
// the family's range.
std::optional<FamilySlot> familySlot(RootFields& f, std::string_view name) {
    using numbered_name::parse;
    // Refuses a missing number as well as one outside 1..last, so "L0" or "L51" never becomes an
    // array index.
    auto in = [](std::optional<int> n, int last) { return n && *n >= 1 && *n <= last; };
    if (auto n = parse(name, "L"); in(n, 50)) return FamilySlot(&f.L[*n]);
    // "Level4star2" also begins with "L", but no digit follows that stem, so the test above fails
    // and the name arrives here as {4, 2}.
    if (auto nk = numbered_name::parse2(name, "Level", "star");
        nk && nk->first >= 1 && nk->first <= 50 && nk->second >= 1 && nk->second <= 3)
        return FamilySlot(&f.LevelStar[nk->first][nk->second]);
    if (auto n = parse(name, "levelfinish"); in(n, 50)) return FamilySlot(&f.levelfinish[*n]);
    if (auto n = parse(name, "hcount"); in(n, 7)) return FamilySlot(&f.hcount[*n]);
    if (auto n = parse(name, "p", "success"); in(n, 5)) return FamilySlot(&f.psuccess[*n]);
    if (auto n = parse(name, "Hp", "success"); in(n, 14)) return FamilySlot(&f.Hpsuccess[*n]);
    if (auto n = parse(name, "loader_count"); in(n, 5)) return FamilySlot(&f.loader_count[*n]);
    return std::nullopt;
}

}  // namespace

std::optional<int> LevelStateRecords::levelOf(std::string_view name) {
    // No upper bound here: "Game60" gives 60, while "Game07" gives nullopt because of its leading
    // zero.
    return numbered_name::parse(name, "Game");
}

void RootFields::resetToDefaults(const Settings& settings, std::string_view appVersion, double runningMs) {
    // Each group to a new instance of itself: scalars to their start values, every list and map
    // a new object, so nothing of an earlier state stays shared with anything.
    static_cast<SaveCoreFields&>(*this) = SaveCoreFields{};
    static_cast<StartupFields&>(*this) = StartupFields{};
    static_cast<IdentityFields&>(*this) = IdentityFields{};
    static_cast<LanguageFields&>(*this) = LanguageFields{};
    static_cast<TextTableFields&>(*this) = TextTableFields{};
    static_cast<SoundFields&>(*this) = SoundFields{};
    static_cast<LinkFields&>(*this) = LinkFields{};
    static_cast<SupportMailFields&>(*this) = SupportMailFields{};
    static_cast<AttachedLevelFields&>(*this) = AttachedLevelFields{};
    static_cast<TitleFields&>(*this) = TitleFields{};
    static_cast<LevelRuntimeFields&>(*this) = LevelRuntimeFields{};
    static_cast<CatalogueFields&>(*this) = CatalogueFields{};
    static_cast<CongratulationFields&>(*this) = CongratulationFields{};
    static_cast<EconomyFields&>(*this) = EconomyFields{};
    static_cast<OnlineFields&>(*this) = OnlineFields{};
    // Has to come last, since a group reset after it would wipe the values it assigns.
    Configuration::assignStartup(*this, settings, appVersion, runningMs);
}

bool RootFields::hasProperty(std::string_view name) const {
    // These markers are known by name only to this test; property() yields undefined for them and
    // setProperty() refuses them.
    if (name == "isVersionNumber" || name == "isTaskCompletedshow" || name == "databaseprogress" ||
        name == "glitter_on")
        return true;
    if (auto level = LevelStateRecords::levelOf(name)) return games.has(*level);
    if (PanelCache::isCacheName(name)) return panelCache.has(name);
    // The cast only lets familySlot form its pointer; nothing is written through it.
    return familySlot(const_cast<RootFields&>(*this), name).has_value();
}

Value RootFields::property(std::string_view name) const {
    if (auto level = LevelStateRecords::levelOf(name)) return games.get(*level);
    auto slot = familySlot(const_cast<RootFields&>(*this), name);
    if (!slot) return {};
    // The slot's pointer type picks the Value made, so a flag reads back as a Boolean and a
    // counter as an int.
    return std::visit([](auto* p) { return Value(*p); }, *slot);
}

bool RootFields::setProperty(std::string_view name, const Value& value) {
    if (auto level = LevelStateRecords::levelOf(name)) {
        games.set(*level, value);
        return true;
    }
    auto slot = familySlot(*this, name);
    if (!slot) return false;
    if (auto* b = std::get_if<bool*>(&*slot)) {
        **b = value.asBool();
    } else {
        *std::get<std::int32_t*>(*slot) = value.asInt();
    }
    return true;
}

}  // namespace qm
