#pragma once
// RootFields: every value field of GameRoot, brought together from the groups that own them.
// GameRoot derives from it (next to Clip); code reads and writes the fields by their names.
// Each group is named after the subsystem that owns it (CatalogueFields, EconomyFields,
// OnlineFields, ...); the groups live here in core/state/, below the subsystems, because the
// save table and start-up read them all and the core sees nothing above itself.
//
//   fields.resetToDefaults(settings, appVersion, loop.now())   // step 1's start-value block
//   fields.ssst, fields.Language, fields.LevelOpenedArr ...      // plain fields
//   fields.L[23], fields.LevelStar[4][2], fields.hcount[7]       // numbered families by number
//   fields.property("Level4star2"), fields.setProperty("L23", 2) // ... and by composed name
//   fields.games.get(23)                                         // Game<n>
//   fields.panelCache.get("hidden_pauseMc")                      // the in-level panel cache
//   fields.hasProperty("isVersionNumber")                        // presence tests
//
// Kinds: an int field is std::int32_t (take outside values through Value::asInt, which cuts
// the fraction and wraps at 32 bits), uint std::uint32_t, number double, Boolean bool, text
// std::string. Lists and maps are qm::Value references, so a list held by a field and by the
// save record is one list. Lists indexed by level use the level as index and hold "" at 0.
//
// Runtime objects (the stage instances of the art, loaders, class spaces, sound channels, the
// CommonCode bridge, the version list document, the attached level's root clip, the spend
// pop-ups) are not values and are members of GameRoot itself.
//
// Saved fields and their record keys are listed once, in core/save/SaveKeyTable.
#include <string_view>

#include "core/state/AttachedLevelFields.h"
#include "core/state/CatalogueFields.h"
#include "core/state/CongratulationFields.h"
#include "core/state/EconomyFields.h"
#include "core/state/IdentityFields.h"
#include "core/state/LanguageFields.h"
#include "core/state/LinkFields.h"
#include "core/state/OnlineFields.h"
#include "core/state/SaveCoreFields.h"
#include "core/state/SoundFields.h"
#include "core/state/StartupFields.h"
#include "core/state/SupportMailFields.h"
#include "core/state/TextTableFields.h"
#include "core/state/TitleFields.h"
#include "level_runtime/LevelRuntimeFields.h"
#include "platform/values/Value.h"

namespace qm {

class Settings;

struct RootFields : SaveCoreFields,
                    StartupFields,
                    IdentityFields,
                    LanguageFields,
                    TextTableFields,
                    SoundFields,
                    LinkFields,
                    SupportMailFields,
                    AttachedLevelFields,
                    TitleFields,
                    LevelRuntimeFields,
                    CatalogueFields,
                    CongratulationFields,
                    EconomyFields,
                    OnlineFields {
    // The first frame's start-value block: every field to its start value, lists and maps new
    // and empty (Game<n> and the panel cache absent), then the configuration of the first
    // frame (Configuration::assignStartup). runningMs is the loop's clock, which the release
    // promotion's address carries.
    void resetToDefaults(const Settings& settings, std::string_view appVersion, double runningMs);

    // The presence tests that levels make. The capability markers isVersionNumber,
    // isTaskCompletedshow, databaseprogress and glitter_on are always there (holding false or
    // 0 still counts); so are the members of the numbered families within their ranges;
    // Game<n> and the panel cache once written. Any other name answers false: code reads
    // declared fields by name and never probes them.
    bool hasProperty(std::string_view name) const;

    // Read and write by a name composed at run time: the numbered families L<n>,
    // Level<n>star<k>, levelfinish<n>, hcount<k>, p<k>success, Hp<k>success, loader_count<k>,
    // and Game<n>. Reading a name that isn't there yields undefined. Writing converts as the
    // field's kind does (int: Value::asInt; Boolean: Value::asBool) and answers false for a
    // name that isn't one of these; writing Game<n> creates it.
    Value property(std::string_view name) const;
    bool setProperty(std::string_view name, const Value& value);
};

}  // namespace qm
