/*
 * Keeps a Box2D body in step with the object's transform and holds the settings from which the
 * body can be created again. CreateBody sets up pose, shapes, mass and joints in that order,
 * because each later part depends on the earlier ones. PullTransform and PushTransform run on
 * either side of the solver and share two remembered poses, one for each side, to tell which side
 * has moved. Setters store their value first and then pass it to the body if there is one, so a
 * disabled component loses nothing.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/base/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Convert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TargetJoint2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace physics {

using namespace convert;

namespace {

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

bool NonNegative(float v, const char* what) {
    if (std::isfinite(v) && v >= 0.0f) return true;
    engine::Log::Error("physics: {0} {1} refused (needs a finite value of 0 or more)", what, v);
    return false;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // Normally gone in OnDisable/OnDestroy; this covers a component freed without them.
    if (body_ && world_) {
        // Joints go first, while the body they refer to still exists.
        world_->TearDownJointsOn(body_);
        world_->RemoveBody(this);
        world_->box2d().DestroyBody(body_);
        body_ = nullptr;
    }
}

void Rigidbody2D::OnEnable() { CreateBody(); }
void Rigidbody2D::OnDisable() { DestroyBody(); }
void Rigidbody2D::OnDestroy() { DestroyBody(); }

Rigidbody2D::Pose Rigidbody2D::ReadTransform() const {
    const engine::Transform& t = transform();
    const glm::vec3 p = t.position();
    return {p.x, p.y, ZAngle(t.rotation())};
}

void Rigidbody2D::CreateBody() {
    if (body_) return;
    world_ = PhysicsWorld::CurrentShared();
    const Pose pose = ReadTransform();
    b2BodyDef def;
    def.type = ToB2(type_);
    def.position.Set(pose.x, pose.y);
    def.angle = pose.angle;
    def.linearVelocity = convert::ToB2(velocity_);
    def.angularVelocity = angularVelocity_ * kDegToRad;
    def.linearDamping = linearDamping_;
    def.angularDamping = angularDamping_;
    def.gravityScale = gravityScale_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world_->box2d().CreateBody(&def);
    // Transform and body poses are remembered apart, since an angle that goes through a quaternion
    // may come back slightly different. Each side is compared only with its own earlier reading.
    seenTransform_ = pose;
    bodyAtSync_ = {body_->GetPosition().x, body_->GetPosition().y, body_->GetAngle()};
    world_->AddBody(this);
    for (BoxCollider2D* c : gameObject().GetComponents<BoxCollider2D>()) {
        if (c->isActiveAndEnabled()) c->Attach();
    }
    // Runs after the shapes are attached, because the inertia comes from them, and before the
    // joints are built, because a target joint computes its spring from the mass.
    RefreshMass();
    world_->BuildWaitingJoints();
}

void Rigidbody2D::DestroyBody() {
    if (!body_) return;
    // Saves the motion so that the next CreateBody starts with it; disabling and enabling does not
    // bring the body to rest.
    velocity_ = ToGlm(body_->GetLinearVelocity());
    angularVelocity_ = body_->GetAngularVelocity() * kRadToDeg;
    world_->TearDownJointsOn(body_);
    world_->RemoveBody(this);
    b2Body* body = body_;
    // Cleared before the call below, so code reached through the destruction listener finds no
    // body here.
    body_ = nullptr;
    world_->box2d().DestroyBody(body);  // the shapes' components hear of it
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    if (!body_) return;
    body_->SetType(ToB2(type));
    // SetType makes Box2D compute the mass from the shapes again, so the chosen mass has to be put
    // back.
    RefreshMass();
}

void Rigidbody2D::SetMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0.0f) {
        engine::Log::Error("physics: mass {0} refused on '{1}' (needs a finite value above 0)", mass, name());
        return;
    }
    mass_ = mass;
    RefreshMass();
}

void Rigidbody2D::RefreshMass() {
    if (!body_) return;
    if (body_->GetType() == b2_dynamicBody) {
        body_->ResetMassData();  // from the shapes, density 1
        b2MassData md;
        body_->GetMassData(&md);
        if (md.mass > 0.0f && md.I > 0.0f) {
            // Inertia grows in proportion to mass: shapes giving mass 4 and inertia 2, with mass_
            // 2, end up with inertia 2 * 2 / 4 = 1.
            md.I *= mass_ / md.mass;
        } else {
            md.center.SetZero();
            // A square of side 1 has inertia m * (1 + 1) / 12, so mass 3 gives 0.5.
            md.I = mass_ / 6.0f;  // unit square
        }
        md.mass = mass_;
        body_->SetMassData(&md);
    }
    // Spring stiffness and damping are derived from the mass, so they are stale once it changes.
    for (TargetJoint2D* j : targetJoints()) j->ApplySpring();
}

void Rigidbody2D::SetLinearDamping(float damping) {
    if (!NonNegative(damping, "linear damping")) return;
    linearDamping_ = damping;
    if (body_) body_->SetLinearDamping(damping);
}

void Rigidbody2D::SetAngularDamping(float damping) {
    if (!NonNegative(damping, "angular damping")) return;
    angularDamping_ = damping;
    if (body_) body_->SetAngularDamping(damping);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) return;
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

glm::vec2 Rigidbody2D::velocity() const { return body_ ? ToGlm(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    if (!Finite(velocity)) return;
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(convert::ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

glm::vec2 Rigidbody2D::position() const {
    if (body_) return ToGlm(body_->GetPosition());
    const Pose p = ReadTransform();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return (body_ ? body_->GetAngle() : ReadTransform().angle) * kRadToDeg; }

void Rigidbody2D::SetPosition(glm::vec2 position) {
    if (!Finite(position)) return;
    engine::Transform& t = transform();
    const glm::vec3 p = t.position();
    t.SetPosition({position.x, position.y, p.z});
    PullTransform();
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    engine::Transform& t = transform();
    const glm::quat r = t.rotation();
    const float turn = degrees * kDegToRad - ZAngle(r);
    // Multiplying on the left turns about the world z axis and so keeps any tilt. From 30 degrees
    // to 90 the turn is 60.
    t.SetRotation(glm::angleAxis(turn, glm::vec3(0, 0, 1)) * r);
    PullTransform();
}

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

std::vector<TargetJoint2D*> Rigidbody2D::targetJoints() const { return gameObject().GetComponents<TargetJoint2D>(); }

void Rigidbody2D::PullTransform() {
    if (!body_) return;
    const Pose now = ReadTransform();
    // Without this test the body would be teleported and woken in each step and could never stay
    // asleep.
    if (now == seenTransform_) return;
    body_->SetTransform({now.x, now.y}, now.angle);
    body_->SetAwake(true);
    seenTransform_ = now;
    bodyAtSync_ = {body_->GetPosition().x, body_->GetPosition().y, body_->GetAngle()};
}

void Rigidbody2D::PushTransform() {
    if (!body_) return;
    const Pose b{body_->GetPosition().x, body_->GetPosition().y, body_->GetAngle()};
    // A body the solver left in place does not touch its transform.
    if (b == bodyAtSync_) return;
    engine::Transform& t = transform();
    const glm::vec3 p = t.position();
    t.SetPosition({b.x, b.y, p.z});
    const glm::quat r = t.rotation();
    t.SetRotation(glm::angleAxis(b.angle - ZAngle(r), glm::vec3(0, 0, 1)) * r);
    bodyAtSync_ = b;
    // Read back instead of copying b: the transform may return slightly rounded values, and the
    // next PullTransform would take the difference for a move made by other code.
    seenTransform_ = ReadTransform();
}

}  // namespace physics
