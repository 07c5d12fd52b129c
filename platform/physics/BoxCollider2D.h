#pragma once
// A box shape on the Rigidbody2D of the same object (a collider on an object without one is
// inert until a body is added). Size and offset are in the object's local units, scaled by the
// transform's scale (x, y) when the shape is made; a size below 0.01 is taken as 0.01.
// The filter decides which colliders touch: two shapes with the same negative group never
// collide (the cloth parts of a toy share one), the same positive group always does; otherwise
// each shape's category must be in the other's mask.
#include "platform/engine/Scene/Component.h"

#include <glm/vec2.hpp>

#include <cstdint>

class b2Fixture;

namespace physics {

struct CollisionFilter {
    std::uint16_t category = 0x0001;
    std::uint16_t mask = 0xFFFF;
    std::int16_t group = 0;
    friend bool operator==(const CollisionFilter&, const CollisionFilter&) = default;
};

class BoxCollider2D : public engine::Component {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(glm::vec2 size, glm::vec2 offset = {0, 0}) : size_(size), offset_(offset) {}
    ~BoxCollider2D() override;

    glm::vec2 size() const { return size_; }
    void SetSize(glm::vec2 size);
    glm::vec2 offset() const { return offset_; }
    void SetOffset(glm::vec2 offset);
    const CollisionFilter& filter() const { return filter_; }
    void SetFilter(const CollisionFilter& filter);
    float friction() const { return friction_; }
    void SetFriction(float friction);

    // For Rigidbody2D: make or drop the Box2D shape on the object's body.
    void Attach();
    void Detach();        // destroys the shape
    void ForgetShape();   // the body is going: its shapes go with it
    bool attached() const { return fixture_ != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Rebuild();

    glm::vec2 size_{1.0f, 1.0f};
    glm::vec2 offset_{0.0f, 0.0f};
    CollisionFilter filter_;
    float friction_ = 0.4f;
    b2Fixture* fixture_ = nullptr;
};

}  // namespace physics
