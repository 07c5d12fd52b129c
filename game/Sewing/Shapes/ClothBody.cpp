/*
 * Gives a cloth part its Rigidbody2D and BoxCollider2D from level data when it is created. A body
 * already on the object is kept but still takes these values, while an existing box keeps its own
 * size and filter.
 */
#include "game/Sewing/Shapes/ClothBody.h"

#include "platform/engine/Scene/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>
#include <cstdint>

namespace Sewing {

void ClothBody::Awake() {
    auto* body = GetComponent<physics::Rigidbody2D>();
    if (!body) body = &gameObject().AddComponent<physics::Rigidbody2D>();
    body->SetBodyType(isStatic ? physics::RigidbodyType2D::Static : physics::RigidbodyType2D::Dynamic);
    body->SetMass(mass);
    body->SetLinearDamping(linearDamping);
    body->SetAngularDamping(angularDamping);
    body->SetGravityScale(0.0f);
    if (!GetComponent<physics::BoxCollider2D>()) {
        auto& box = gameObject().AddComponent<physics::BoxCollider2D>(boxSize, boxOffset);
        physics::CollisionFilter filter;
        // The filter's group has 16 bits; clamping keeps 40000 at 32767 instead of wrapping to a
        // negative group.
        filter.group = static_cast<std::int16_t>(std::clamp(collisionGroup, -32768, 32767));
        box.SetFilter(filter);
        // The box was added after SetMass, so the mass is brought up to date with it.
        body->RefreshMass();
    }
}

}  // namespace Sewing
