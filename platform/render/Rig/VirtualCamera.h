#pragma once
// A viewpoint a CameraBrain can take its camera to: the pose of this object (or, with a
// `follow` target, that target's position plus `followOffset`, keeping this object's rotation)
// and a lens. Of the virtual cameras that are enabled on active objects, the brain follows the
// one with the highest `priority`; on equal priority the one enabled last wins. Switching a
// viewpoint is switching objects on and off, or changing priorities.
//   vcam.priority = 20;  vcam.follow = &player.transform();
// The brain writes a following camera's own position each frame, so the object shows where
// the viewpoint is.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace render {

// Where a camera stands and what it sees; blended component by component.
struct CameraPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;

    // t in [0, 1] (clamped): positions and lens linearly, rotation by spherical interpolation.
    static CameraPose Lerp(const CameraPose& from, const CameraPose& to, float t);
};

class VirtualCamera : public engine::Component {
public:
    // Values of the template.
    int priority = 10;
    engine::Ref<engine::Transform> follow;  // none: the object's own position
    glm::vec3 followOffset{0.0f, 0.0f, -10.0f};
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;

    // The viewpoint now; moves this object onto its follow target first.
    CameraPose UpdatePose();

    // Enabled on active objects, in the order they became enabled.
    static std::vector<VirtualCamera*> allLive();
    // The live camera the brain would follow: highest priority, the last enabled on a tie;
    // null when none lives.
    static VirtualCamera* Best();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t enabledStamp_ = 0;

    BOOST_DESCRIBE_CLASS(VirtualCamera, (engine::Component),
                         (priority, follow, followOffset, fieldOfView, orthographicSize), (), ())
};

}  // namespace render
