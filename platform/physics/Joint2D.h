#pragma once
// Base of the 2D joint components. A joint sits on an object with a Rigidbody2D and exists in
// Box2D while the component is active and enabled and its bodies exist: disabling the
// component destroys the Box2D joint, enabling it builds it again from the component's values.
// When a body goes first the joint is torn down and the component is inert (it builds again
// once its bodies exist). No Box2D pointer outlives what it points to.
#include "platform/engine/Scene/Component.h"

#include <memory>

class b2Joint;
class b2Body;

namespace physics {

class PhysicsWorld;
class Rigidbody2D;

class Joint2D : public engine::Component {
public:
    ~Joint2D() override;

    // The body on this object, or nullptr.
    Rigidbody2D* attachedRigidbody() const;
    // True while the Box2D joint exists.
    bool hasJoint() const { return joint_ != nullptr; }

    // For PhysicsWorld.
    void TryBuild();
    void TearDown();
    void Forget() { joint_ = nullptr; }  // Box2D destroyed it
    bool Uses(const b2Body* body) const;

protected:
    Joint2D() = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Makes the Box2D joint on `self` (the own body, which exists), or returns nullptr when a
    // body it needs is missing.
    virtual b2Joint* Build(PhysicsWorld& world, Rigidbody2D& self) = 0;
    // Rebuilds after a value that Box2D cannot change in place.
    void Rebuild();
    b2Joint* joint() const { return joint_; }

private:
    void Leave();

    std::shared_ptr<PhysicsWorld> world_;
    b2Joint* joint_ = nullptr;
};

}  // namespace physics
