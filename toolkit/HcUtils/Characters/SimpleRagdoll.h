#pragma once
// A character that goes limp: Set (a set-up step, no run-time caller) gathers the rigid
// bodies and colliders of the object and its active children, switches the colliders off and
// the bodies to kinematic, and pairs each body with the transform of the same name below
// `baseTransform` (the animated model). Activate puts each body at its paired transform's pose,
// makes it dynamic, switches the colliders on and adds `forceToAdd` as an instant velocity
// change (independent of mass). Our physics is 2D: poses and forces use x and y (and the turn
// about z).
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace HcUtils {

class SimpleRagdoll : public engine::Component {
public:
    // Values of the template (filled by Set).
    std::vector<engine::Ref<physics::Rigidbody2D>> rigidbodies;
    engine::Ref<engine::Transform> hips;
    std::vector<engine::Ref<physics::BoxCollider2D>> colliders;
    engine::Ref<engine::Transform> baseTransform;
    std::vector<engine::Ref<engine::Transform>> baseBarts;  // one per rigid body; empty when unmatched

    bool Active() const { return active_; }
    glm::vec3 HipsPosition() const;

    void Set();
    // A body without a paired transform keeps its pose (logged).
    void Activate(const glm::vec3& forceToAdd);

private:
    bool active_ = false;

    BOOST_DESCRIBE_CLASS(SimpleRagdoll, (engine::Component), (rigidbodies, hips, colliders, baseTransform, baseBarts),
                         (), ())
};

}  // namespace HcUtils
