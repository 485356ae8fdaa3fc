#pragma once
// Easing curves for tweens: each maps progress 0..1 to eased progress, exactly 0 at 0 and
// exactly 1 at 1 (elastic and back overshoot in between).
namespace qm {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, ExpoOut, ElasticOut, BackOut };

// Progress outside 0..1 is clamped first.
double applyEase(Ease ease, double t);

}  // namespace qm
