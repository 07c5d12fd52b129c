/*
 * Builds a Box2D revolute joint from the stored anchors and builds it anew when a setter changes
 * the connected body or an anchor. Joint2D decides when Build runs; these setters store a value
 * and call Rebuild, which destroys the old joint first. Anchors pass from object space through
 * world points to body space, so both bodies must match their transforms before that.
 */
#include "platform/physics/HingeJoint2D.h"

#include "platform/physics/Convert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

namespace physics {

using namespace convert;

namespace {
glm::vec2 WorldPoint(const engine::Transform& t, glm::vec2 local) {
    const glm::vec3 w = t.TransformPoint({local.x, local.y, 0.0f});
    return {w.x, w.y};
}
}  // namespace

b2Joint* HingeJoint2D::Build(PhysicsWorld& world, Rigidbody2D& self) {
    Rigidbody2D* other = connectedBody_.get();
    // The flag tells a connected body that has since gone from one that was never set. The first
    // gives no joint; only the second pins to the ground body.
    if (hasConnectedBody_ && (!other || !other->box2dBody() || other->world() != &world)) return nullptr;
    self.PullTransform();
    if (other) other->PullTransform();
    const glm::vec2 a = WorldPoint(transform(), anchor_);
    if (autoConfigure_) {
        if (other) {
            const glm::vec3 local = other->transform().InverseTransformPoint({a.x, a.y, 0.0f});
            connectedAnchor_ = {local.x, local.y};
        } else {
            connectedAnchor_ = a;
        }
    }
    const glm::vec2 b = other ? WorldPoint(other->transform(), connectedAnchor_) : connectedAnchor_;
    b2RevoluteJointDef def;
    def.bodyA = self.box2dBody();
    def.bodyB = other ? other->box2dBody() : world.groundBody();
    // Box2D bodies carry no scale, so anchors go in as world points: anchor (1, 0) on an object
    // scaled by 2 becomes (2, 0) here.
    def.localAnchorA = def.bodyA->GetLocalPoint(ToB2(a));
    def.localAnchorB = def.bodyB->GetLocalPoint(ToB2(b));
    def.referenceAngle = def.bodyB->GetAngle() - def.bodyA->GetAngle();
    def.collideConnected = false;
    return world.box2d().CreateJoint(&def);
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    hasConnectedBody_ = body != nullptr;
    Rebuild();
}

void HingeJoint2D::SetAnchor(glm::vec2 localAnchor) {
    if (!Finite(localAnchor)) return;
    anchor_ = localAnchor;
    Rebuild();
}

void HingeJoint2D::SetConnectedAnchor(glm::vec2 anchor) {
    if (!Finite(anchor)) return;
    connectedAnchor_ = anchor;
    // Must be off before Rebuild, or Build would overwrite the anchor just stored.
    autoConfigure_ = false;
    Rebuild();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool on) { autoConfigure_ = on; }

glm::vec2 HingeJoint2D::worldAnchor() const {
    if (auto* j = joint()) return ToGlm(j->GetAnchorA());
    return WorldPoint(transform(), anchor_);
}

glm::vec2 HingeJoint2D::worldConnectedAnchor() const {
    if (auto* j = joint()) return ToGlm(j->GetAnchorB());
    Rigidbody2D* other = connectedBody_.get();
    return other ? WorldPoint(other->transform(), connectedAnchor_) : connectedAnchor_;
}

}  // namespace physics
