#pragma once
// One physical part of the torn toy: a 2D rigid body with a box collider whose child objects
// carry its holes. At creation it registers itself and its holes with the sewing manager.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace render {
class Outline;
}
namespace physics {
class Rigidbody2D;
class TargetJoint2D;
}  // namespace physics

namespace Sewing {

class SewingHole;

class SewingCloth : public engine::Component {
public:
    bool IsMoving() const { return isMoving_; }
    physics::Rigidbody2D* rigidbody2D() const { return rigidbody2D_.get(); }
    bool IsStatic() const;

    std::vector<engine::Ref<SewingHole>> holes;
    glm::vec3 lastPos{0.0f};
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};

    // A target joint on the part holding the hole's point: anchor in the part's local space,
    // target at the hole's world point. Its spring comes from the part's ClothBody.
    physics::TargetJoint2D* MakeJoint(const SewingHole& hole);
    bool IsHolesProperlyConnect() const;
    // The part's outline, present only when the config's useOutlinesOnWinLose is on at its
    // creation (made then over the part's non-sprite renderers, disabled).
    render::Outline* outline() const { return _outline.get(); }
    // With outlines on: the outline in the wrong colour, its alpha fading to 1 over 1 s and
    // back, without end.
    void ShowWrongAnimation();
    // With an outline: the outline in the right colour, fading in over 2 s and out over 1 s.
    void ShowRightAnimation();

protected:
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    bool isMoving_ = false;
    engine::Ref<physics::Rigidbody2D> rigidbody2D_;
    engine::Ref<render::Outline> _outline;

    BOOST_DESCRIBE_CLASS(SewingCloth, (), (), (), ())
};

}  // namespace Sewing
