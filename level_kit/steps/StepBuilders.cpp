/*
 * Shorthand constructors for the commonest step rows: each fills only the fields its kind of step
 * needs and leaves the rest at the StepRow defaults, which the runner treats as nothing to do.
 */
#include "level_kit/steps/StepBuilders.h"

#include <utility>

namespace qm {

StepRow waitsFor(const std::string& variable, int doneAt, StepInput input) {
    return StepRow{.input = input, .done = VarTest{{ge(variable, doneAt)}}, .waitsForObject = true};
}

// The same variable ends the step and is raised by the tap: with doneAt 2 and a value of 1, one
// tap makes the step done.
StepRow clickOn(const std::string& variable, int doneAt, std::string sound, std::string child) {
    return StepRow{.done = VarTest{{ge(variable, doneAt)}},
                   .click = StepClick{std::move(sound), variable, std::move(child)}};
}

StepRow offers(StepPickup pickup, LevelAction then) {
    return StepRow{.pickups = {std::move(pickup)}, .then = std::move(then)};
}

}  // namespace qm
