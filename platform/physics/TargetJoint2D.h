#pragma once
// Pulls a point of its object's body (the anchor, in the object's local space) towards a world
// target with a soft spring: frequency in Hz, damping ratio, and a force limit. A Box2D mouse
// joint.
// With autoConfigureTarget on (the default) the target is put on the anchor's world point each
// time the joint is built or the anchor changes, so a new joint holds the body where it is;
// setting a target switches it off.
#include "platform/physics/Joint2D.h"

#include <glm/vec2.hpp>

namespace physics {

class TargetJoint2D : public Joint2D {
public:
    TargetJoint2D() = default;
    ~TargetJoint2D() override = default;

    glm::vec2 anchor() const { return anchor_; }
    void SetAnchor(glm::vec2 localAnchor);  // rebuilds the joint
    glm::vec2 target() const { return target_; }
    void SetTarget(glm::vec2 worldTarget);  // not finite: refused (logged)
    bool autoConfigureTarget() const { return autoConfigureTarget_; }
    void SetAutoConfigureTarget(bool on);

    float maxForce() const { return maxForce_; }
    void SetMaxForce(float force);  // >= 0
    float frequency() const { return frequency_; }
    void SetFrequency(float hertz);  // > 0
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);  // >= 0

    // The anchor's current world point (the transform's while no joint exists).
    glm::vec2 worldAnchor() const;

    // Spring values follow the body's mass; Rigidbody2D calls this when it changes.
    void ApplySpring();

protected:
    b2Joint* Build(PhysicsWorld& world, Rigidbody2D& self) override;

private:
    glm::vec2 anchor_{0.0f};
    glm::vec2 target_{0.0f};
    bool autoConfigureTarget_ = true;
    float maxForce_ = 1000.0f;
    float frequency_ = 5.0f;
    float dampingRatio_ = 1.0f;
};

}  // namespace physics
