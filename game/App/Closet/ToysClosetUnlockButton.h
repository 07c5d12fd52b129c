#pragma once
// The closet's stars counter: the collected stars ("{0}") and "/" with the count needed for
// the next floor ("/{0}"). Pulse scales the amount label up to `pulseScale` and back to 1; a
// pulse that starts from a raised label is shorter. Developer key P pulses it (through the
// shortcut service). The pulse tween is bound to the label and ends with it.
#include "platform/engine/Scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Core/Label.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class ToysClosetUnlockButton : public engine::Component {
public:
    // Values of the template.
    engine::Ref<engine::SceneObject> stars;  // holds the layout of the two labels
    engine::Ref<ui::Label> amountStarsText;
    engine::Ref<ui::Label> neededStarsText;
    float pulseScale = 1.3f;
    float pulseDuration = 0.15f;

    tween::TweenPtr pulseTween;

    // Shows the counts (allLevelsPassed is not shown), rebuilds the layout at once and pulses
    // when asked.
    void UpdateStars(int starsCount, int neededStarsCount, bool allLevelsPassed, bool pulse);
    void Pulse();

protected:
    void Update() override;

    BOOST_DESCRIBE_CLASS(ToysClosetUnlockButton, (), (stars, amountStarsText, neededStarsText, pulseScale, pulseDuration),
                         (), ())
};

}  // namespace Brodix
