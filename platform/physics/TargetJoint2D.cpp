/*
 * Drags the anchor point of a body towards a world target through a Box2D mouse joint, with the
 * ground body as its other end. Changing the target or the spring values updates the live joint in
 * place, while a new anchor needs a rebuild because Box2D fixes it at creation. The setters keep
 * the old value when given a bad one.
 */
#include "platform/physics/TargetJoint2D.h"

#include "platform/base/Log.h"
#include "platform/physics/Convert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace physics {

using namespace convert;

namespace {
// Returns true when the value must not be used; NaN and infinity fail in both modes, zero only
// where positive is set.
bool Refuse(const char* what, float v, bool positive) {
    if (std::isfinite(v) && (positive ? v > 0.0f : v >= 0.0f)) return false;
    engine::Log::Error("physics: target joint {0} {1} refused", what, v);
    return true;
}
}  // namespace

b2Joint* TargetJoint2D::Build(PhysicsWorld& world, Rigidbody2D& self) {
    self.PullTransform();
    b2Body* body = self.box2dBody();
    const glm::vec3 w = transform().TransformPoint({anchor_.x, anchor_.y, 0.0f});
    if (autoConfigureTarget_) target_ = {w.x, w.y};
    b2MouseJointDef def;
    def.bodyA = world.groundBody();
    def.bodyB = body;
    def.target.Set(w.x, w.y);  // fixes the anchor on the body
    def.maxForce = maxForce_;
    // Turns frequency and damping ratio into spring constants for the body's mass. At mass 1, 5 Hz
    // and ratio 1, the angular frequency is about 31.4, giving stiffness of about 987 and damping
    // of about 62.8.
    b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, def.bodyA, def.bodyB);
    auto* joint = static_cast<b2MouseJoint*>(world.box2d().CreateJoint(&def));
    // Set only after creation: passing target_ in the definition would attach the joint to
    // whichever body point lies under the target, and nothing would pull.
    joint->SetTarget(ToB2(target_));
    return joint;
}

void TargetJoint2D::ApplySpring() {
    auto* j = static_cast<b2MouseJoint*>(joint());
    if (!j) return;
    float stiffness = 0, damping = 0;
    b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, j->GetBodyA(), j->GetBodyB());
    j->SetStiffness(stiffness);
    j->SetDamping(damping);
    j->SetMaxForce(maxForce_);
    // A sleeping body would not respond to the changed spring.
    j->GetBodyB()->SetAwake(true);
}

void TargetJoint2D::SetAnchor(glm::vec2 localAnchor) {
    if (!Finite(localAnchor)) {
        engine::Log::Error("physics: target joint anchor ({0}, {1}) is not finite; kept", localAnchor.x, localAnchor.y);
        return;
    }
    anchor_ = localAnchor;
    if (hasJoint()) Rebuild();
}

void TargetJoint2D::SetTarget(glm::vec2 worldTarget) {
    if (!Finite(worldTarget)) {
        engine::Log::Error("physics: target joint target ({0}, {1}) is not finite; kept", worldTarget.x, worldTarget.y);
        return;
    }
    target_ = worldTarget;
    // Otherwise the next build would move the target back to the anchor.
    autoConfigureTarget_ = false;
    if (auto* j = static_cast<b2MouseJoint*>(joint())) j->SetTarget(ToB2(worldTarget));
}

void TargetJoint2D::SetAutoConfigureTarget(bool on) { autoConfigureTarget_ = on; }

void TargetJoint2D::SetMaxForce(float force) {
    if (Refuse("max force", force, false)) return;
    maxForce_ = force;
    ApplySpring();
}

void TargetJoint2D::SetFrequency(float hertz) {
    if (Refuse("frequency", hertz, true)) return;
    frequency_ = hertz;
    ApplySpring();
}

void TargetJoint2D::SetDampingRatio(float ratio) {
    if (Refuse("damping ratio", ratio, false)) return;
    dampingRatio_ = ratio;
    ApplySpring();
}

glm::vec2 TargetJoint2D::worldAnchor() const {
    if (auto* j = joint()) return ToGlm(j->GetAnchorB());
    const glm::vec3 w = transform().TransformPoint({anchor_.x, anchor_.y, 0.0f});
    return {w.x, w.y};
}

}  // namespace physics
