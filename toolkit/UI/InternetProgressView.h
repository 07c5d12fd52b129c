#pragma once
// The waiting spinner shown while a network request runs: each frame (in real time, so it keeps
// turning while the game is paused) its image turns about its local z axis by `speed1` degrees
// per second and its fill amount runs on by `speed2` / 360 per second, wrapping within [0, 1).
// The image is set in the template; without one nothing moves. (Copying the parent image's
// look is an editor-time step; the running game has none.)
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

namespace ui {
class Image;
}

namespace KestruneTools::UI {

class InternetProgressView : public engine::Component {
public:
    // Values of the template.
    engine::Ref<ui::Image> pic;
    float speed1 = 0.1f;  // degrees per second
    float speed2 = 0.2f;  // fill per second, times 360

    // The next fill amount after `dt` seconds: (fill + dt * speed / 360) wrapped into [0, 1);
    // a step that is not a finite number starts again from 0.
    static float NextFill(float fill, float dt, float speed);

protected:
    void Update() override;

    BOOST_DESCRIBE_CLASS(InternetProgressView, (engine::Component), (pic, speed1, speed2), (), ())
};

}  // namespace KestruneTools::UI
