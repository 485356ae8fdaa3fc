#pragma once
// Level host fields: what a level (through parentContainer) and the interface library
// (through rootAccess) read and write on GameRoot, and the in-level panel cache.
//
// The panel cache is a set of properties made at run time ("hidden_tweenbox", ...,
// "Glitter"): each holds one display object that the first level to reach "game" built from
// an interface-library symbol, and every later level of the run takes it again. Nothing
// removes them.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/DisplayObject.h"
#include "platform/values/Value.h"

namespace qm {

class PanelCache {
public:
    bool has(std::string_view name) const { return panels_.find(name) != panels_.end(); }
    // nullptr when absent.
    std::shared_ptr<DisplayObject> get(std::string_view name) const {
        auto it = panels_.find(name);
        return it == panels_.end() ? nullptr : it->second;
    }
    void set(std::string name, std::shared_ptr<DisplayObject> panel) { panels_[std::move(name)] = std::move(panel); }
    // Names this cache answers for: "Glitter" and "hidden_<name>".
    static bool isCacheName(std::string_view name) { return name == "Glitter" || name.starts_with("hidden_"); }

private:
    std::map<std::string, std::shared_ptr<DisplayObject>, std::less<>> panels_;
};

struct LevelRuntimeFields {
    std::int32_t walkNO = 0;              // level number handed to getAccess
    std::int32_t WalkThrough_url_no = 0;  // level number inside hint keys and video links
    bool Hardmode = true;                 // restored only
    bool Mediummode = false;              // restored only
    double starCount = 0;
    std::int32_t timeValue = 0;
    bool dynamicgame5 = false;  // the story branch of the level just completed
    bool ResetClicked = false;
    // Which in-level button led back to the menus (the level page reads them).
    bool LevelVar = false;
    bool MenuVar = false;
    Value arrWalkthroughUrl;  // 51 links, "" at 0; built at "Maintitle"
    Value arrskipvideoUrl;    // ["", [51 per-level lists]]; built at "Maintitle"
    // Capability markers: levels test only that they exist.
    bool isTaskCompletedshow = false;
    bool databaseprogress = false;  // assigned at "admob"
    // hidden_<name> and Glitter.
    PanelCache panelCache;
};

}  // namespace qm
