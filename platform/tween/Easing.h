#pragma once
#include "platform/tween/Ease.h"

namespace tween {

class Easing {
public:
    // Progress of `ease` at normalised time t. t is clamped to 0..1 (NaN counts as 0), so
    // Evaluate(e, 0) is 0 and Evaluate(e, 1) is 1 for every curve.
    static float Evaluate(Ease ease, float t);
};

}  // namespace tween
