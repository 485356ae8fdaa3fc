#pragma once
// The player's standing in the catalogue as a level ends: shared_object records a completion
// in its fixed order and hands over to the congratulation screen's steps at their places
// (CongratulationSteps.h); the spend counters the help charges fill; the star total.
//
// Every list the bookkeeping appends to keeps each level once, and a level number is checked
// before it indexes a per-level list: a completion of level 50 opens no level 51.
#include <functional>
#include <memory>

#include "catalogue/CongratulationSteps.h"

namespace qm {

class HostedLevel;
class LevelModuleStore;
class RootHost;

class CompletionBookkeeping {
public:
    // `attached` answers the engine of the level in MC1 (null when none).
    CompletionBookkeeping(RootHost& root, LevelModuleStore& store, std::function<HostedLevel*()> attached);

    void setCongratulation(std::shared_ptr<CongratulationSteps> steps) { steps_ = std::move(steps); }
    const std::shared_ptr<CongratulationSteps>& congratulation() const { return steps_; }

    void shared_object(int level, double score);
    void CalculateCoinsSpent(int n);
    void CalculateCoinsSpentSkip(int n);
    void SttarCountFun();

private:
    RootHost& root_;
    LevelModuleStore& store_;
    std::function<HostedLevel*()> attached_;
    std::shared_ptr<CongratulationSteps> steps_;
};

}  // namespace qm
