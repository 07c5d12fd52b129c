#pragma once
// A 2D rigid body in the physics world, on the object's transform. The Box2D body exists while
// the component is active and enabled (created in OnEnable at the transform's pose, destroyed
// in OnDisable and OnDestroy); its joints are torn down before it goes. Values set while no
// Box2D body exists are kept and applied when it is created.
//
// Mass is set directly (default 1); the rotational inertia follows from the shapes of the
// object's colliders scaled to that mass (a body without colliders gets that of a unit square).
// Rotation and angular velocity are in degrees.
#include "platform/engine/Scene/Component.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

class b2Body;

namespace physics {

class PhysicsWorld;
class TargetJoint2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public engine::Component {
public:
    Rigidbody2D() = default;
    explicit Rigidbody2D(RigidbodyType2D type) : type_(type) {}
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);

    float mass() const { return mass_; }
    void SetMass(float mass);  // > 0 and finite, else refused (logged)
    float linearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping);  // >= 0
    float angularDamping() const { return angularDamping_; }
    void SetAngularDamping(float damping);  // >= 0
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    glm::vec2 velocity() const;
    void SetVelocity(glm::vec2 velocity);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    // World pose of the body (the transform's while no Box2D body exists).
    glm::vec2 position() const;
    float rotation() const;  // degrees
    // Teleports the body and its transform (z kept).
    void SetPosition(glm::vec2 position);
    void SetRotation(float degrees);

    bool IsSleeping() const;
    void WakeUp();

    // The object's target joints, in component order.
    std::vector<TargetJoint2D*> targetJoints() const;

    // Box2D side, for this module: the body while it exists, else nullptr.
    b2Body* box2dBody() const { return body_; }
    PhysicsWorld* world() const { return world_.get(); }
    // Rebuilds the mass data after a collider changed.
    void RefreshMass();
    // Pose sync with the transform, around the solver step.
    void PullTransform();
    void PushTransform();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Pose {
        float x = 0, y = 0, angle = 0;  // angle in radians
        friend bool operator==(const Pose&, const Pose&) = default;
    };
    Pose ReadTransform() const;
    void CreateBody();
    void DestroyBody();

    std::shared_ptr<PhysicsWorld> world_;
    b2Body* body_ = nullptr;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    float gravityScale_ = 1.0f;
    glm::vec2 velocity_{0.0f};
    float angularVelocity_ = 0.0f;  // degrees per second
    Pose seenTransform_;  // transform pose read after the last sync
    Pose bodyAtSync_;     // body pose that matches it
};

}  // namespace physics
