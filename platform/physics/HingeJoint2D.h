#pragma once
// Pins its object's body to a connected body (or to the world when none) at a shared point, so
// they may turn about it. A Box2D revolute joint. `anchor` is in this object's local space;
// `connectedAnchor` in the connected body's local space, or a world point without a connected
// body. With autoConfigureConnectedAnchor on (the default) the connected anchor is computed
// when the joint is built so that both anchors coincide where the bodies are now.
#include "platform/engine/Scene/Ref.h"
#include "platform/physics/Joint2D.h"

#include <glm/vec2.hpp>

namespace physics {

class HingeJoint2D : public Joint2D {
public:
    HingeJoint2D() = default;
    ~HingeJoint2D() override = default;

    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody2D* body);  // nullptr: the world
    glm::vec2 anchor() const { return anchor_; }
    void SetAnchor(glm::vec2 localAnchor);
    glm::vec2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(glm::vec2 anchor);  // switches autoConfigureConnectedAnchor off
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool on);

    // The two anchors' current world points.
    glm::vec2 worldAnchor() const;
    glm::vec2 worldConnectedAnchor() const;

protected:
    b2Joint* Build(PhysicsWorld& world, Rigidbody2D& self) override;

private:
    engine::Ref<Rigidbody2D> connectedBody_;
    bool hasConnectedBody_ = false;  // set to a body (which may since be gone)
    glm::vec2 anchor_{0.0f};
    glm::vec2 connectedAnchor_{0.0f};
    bool autoConfigure_ = true;
};

}  // namespace physics
