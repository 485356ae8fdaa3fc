#pragma once
// The level's saved integers as a mini-game's model reads and writes them, so the model can
// be played without the level: tests hand it a plain map, the screen the level itself
// (LevelSavedInts: memory and record together, at once).
#include <string_view>

namespace qm {

class LevelContainer;

class SavedInts {
public:
    virtual ~SavedInts() = default;
    virtual int get(std::string_view name) const = 0;
    virtual void set(std::string_view name, int value) = 0;
};

class LevelSavedInts final : public SavedInts {
public:
    explicit LevelSavedInts(LevelContainer& level) : level_(level) {}
    int get(std::string_view name) const override;
    void set(std::string_view name, int value) override;

private:
    LevelContainer& level_;
};

}  // namespace qm
