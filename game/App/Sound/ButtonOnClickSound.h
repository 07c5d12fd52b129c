#pragma once
// Gives the button on its object a click sound: each click plays `soundPlacement` through the
// sound manager, when one exists. Put beside a ui::Button; without one it does nothing.
//   {"type": "Brodix.ButtonOnClickSound", "fields": {"soundPlacement": "Undo"}}
#include "game/App/Sound/SoundPlacement.h"
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class ButtonOnClickSound : public engine::Component {
public:
    SoundPlacement soundPlacement = SoundPlacement::ButtonClick;

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(ButtonOnClickSound, (engine::Component), (soundPlacement), (), ())
};

}  // namespace Brodix
