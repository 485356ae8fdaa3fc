#pragma once
// The title screen's own value; the rest of the title works on stage instances.
namespace qm {

struct TitleFields {
    bool promoApplied = false;  // restored only: hides the title's promotion button
};

}  // namespace qm
