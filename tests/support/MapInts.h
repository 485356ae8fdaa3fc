#pragma once
// A level's saved integers as a plain map, for the tests of mini-game models: a name never
// set reads 0.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "level_kit/hog/SavedInts.h"

namespace qm {

class MapInts final : public SavedInts {
public:
    std::map<std::string, int, std::less<>> values;
    int get(std::string_view name) const override {
        auto it = values.find(name);
        return it == values.end() ? 0 : it->second;
    }
    void set(std::string_view name, int value) override { values[std::string(name)] = value; }
};

}  // namespace qm
