#pragma once
// The loading spinner: its image's fill runs back and forth between 0 and 1 with the engine's
// time; while the ring empties it also turns with the fill.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ui {
class Image;
}

namespace Brodix::UI {

class LoadingIcon : public engine::Component {
public:
    engine::Ref<ui::Image> image;  // taken from its own object at creation
    float fillValue = 0.0f;
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};  // not read
    glm::quat endRotation{1.0f, 0.0f, 0.0f, 0.0f};    // not read
    float lastFillValue = 0.0f;

    // Ping-pong of t over 0..1.
    static float PingPong(float t);

protected:
    void Awake() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(LoadingIcon, (engine::Component), (), (), ())
};

}  // namespace Brodix::UI
