#pragma once
// A developer key that pauses and resumes game time: each release of `button` (Space by
// default) flips the pause. Like every developer shortcut it is live only where
// engine::Shortcuts is (the Develop build mode) and quiet while a text field has focus.
#include "platform/engine/Scene/Component.h"

#include <SDL2/SDL_keycode.h>
#include <boost/describe/class.hpp>

namespace KestruneTools {

class DebugStopTime : public engine::Component {
public:
    int button = SDLK_SPACE;

    BOOST_DESCRIBE_CLASS(DebugStopTime, (), (button), (), ())

protected:
    void Update() override;
};

}  // namespace KestruneTools
