/*
 * Ties one Box2D joint to the enabled state of its component. OnEnable registers with the current
 * world before trying to build, so a joint whose body is missing stays listed and is tried again
 * when a body is created. Leave undoes this in reverse and lets go of the world last, since the
 * joint is destroyed through it.
 */
#include "platform/physics/Joint2D.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

namespace physics {

Joint2D::~Joint2D() {
    // Normally gone in OnDisable/OnDestroy; touch nothing but the joint and the world here.
    if (!world_) return;
    if (joint_) world_->box2d().DestroyJoint(joint_);
    joint_ = nullptr;
    world_->RemoveJoint(this);
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void Joint2D::OnEnable() {
    world_ = PhysicsWorld::CurrentShared();
    world_->AddJoint(this);
    TryBuild();
}

void Joint2D::OnDisable() { Leave(); }
void Joint2D::OnDestroy() { Leave(); }

void Joint2D::Leave() {
    if (!world_) return;
    TearDown();
    world_->RemoveJoint(this);
    world_.reset();
}

void Joint2D::TryBuild() {
    if (joint_ || !world_) return;
    Rigidbody2D* self = attachedRigidbody();
    if (!self || !self->box2dBody() || self->world() != world_.get()) return;
    joint_ = Build(*world_, *self);
    // Lets the destruction listener find this component when Box2D destroys the joint along with a
    // body.
    if (joint_) joint_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

void Joint2D::TearDown() {
    if (!joint_) return;
    b2Joint* j = joint_;
    joint_ = nullptr;
    world_->box2d().DestroyJoint(j);
}

bool Joint2D::Uses(const b2Body* body) const {
    return joint_ && (joint_->GetBodyA() == body || joint_->GetBodyB() == body);
}

void Joint2D::Rebuild() {
    TearDown();
    TryBuild();
}

}  // namespace physics
