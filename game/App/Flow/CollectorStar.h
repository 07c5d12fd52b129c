#pragma once
// A star that flies from a point of the world into its place: Move puts `activeStar` there,
// large (4x for a perfect finish, else 2x), and brings it home to scale 1 with an out-flash
// ease over 1 s (perfect) or 0.5 s. Hide switches it off and stops its flight.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>
#include <glm/glm.hpp>

namespace Brodix::UI {

class CollectorStar : public engine::Component {
public:
    engine::Ref<engine::SceneObject> activeStar;

    void Move(glm::vec3 sourcePosition, bool perfect);
    void Hide();

    BOOST_DESCRIBE_CLASS(CollectorStar, (engine::Component), (activeStar), (), ())
};

}  // namespace Brodix::UI
