/*
 * Swaps an animated model for a set of physics bodies that take over its pose. Set builds the
 * lists and leaves the bodies dormant; Activate copies the poses and lets the simulation loose.
 * The two share `rigidbodies` and `baseBarts`, matched by index, so any change to one list must be
 * made to the other. Set needs `baseTransform` assigned beforehand, or no body gets a partner.
 */
#include "toolkit/HcUtils/Characters/SimpleRagdoll.h"

#include "platform/base/Log.h"

#include <functional>

namespace HcUtils {
namespace {

// The first transform at or below `root`, in hierarchy order, whose object has that name.
engine::Transform* FindByName(engine::Transform& root, const std::string& name) {
    // The search goes depth first and the first match wins, so body names should be unique below
    // the root.
    if (root.gameObject().name() == name) return &root;
    for (engine::Transform* child : root.children())
        if (engine::Transform* found = FindByName(*child, name)) return found;
    return nullptr;
}

}  // namespace

glm::vec3 SimpleRagdoll::HipsPosition() const { return hips ? hips->localPosition() : glm::vec3(0.0f); }

void SimpleRagdoll::Set() {
    rigidbodies.clear();
    colliders.clear();
    for (physics::Rigidbody2D* b : gameObject().GetComponentsInChildren<physics::Rigidbody2D>()) rigidbodies.emplace_back(b);
    for (physics::BoxCollider2D* c : gameObject().GetComponentsInChildren<physics::BoxCollider2D>()) colliders.emplace_back(c);
    for (auto& c : colliders)
        if (c) c->SetEnabled(false);
    for (auto& b : rigidbodies)
        if (b) b->SetBodyType(physics::RigidbodyType2D::Kinematic);
    // Sized to the bodies up front, so an unmatched body keeps an empty entry and the indices stay
    // aligned.
    baseBarts.assign(rigidbodies.size(), {});
    if (engine::Transform* base = baseTransform.get()) {
        for (std::size_t i = 0; i < rigidbodies.size(); ++i)
            if (rigidbodies[i]) baseBarts[i] = FindByName(*base, rigidbodies[i]->gameObject().name());
    }
}

void SimpleRagdoll::Activate(const glm::vec3& forceToAdd) {
    gameObject().SetActive(true);
    active_ = true;
    for (auto& c : colliders)
        if (c) c->SetEnabled(true);
    for (std::size_t i = 0; i < rigidbodies.size(); ++i) {
        physics::Rigidbody2D* body = rigidbodies[i].get();
        if (!body) continue;
        // The bounds check covers a `baseBarts` shorter than the body list, as before Set has run.
        engine::Transform* pose = i < baseBarts.size() ? baseBarts[i].get() : nullptr;
        if (pose) {
            body->transform().SetPosition(pose->position());
            body->transform().SetRotation(pose->rotation());
            // The transform gets the full 3D pose, the body only x, y and the turn about z.
            body->SetPosition({pose->position().x, pose->position().y});
            body->SetRotation(pose->eulerAngles().z);
        } else {
            engine::Log::Error("SimpleRagdoll on {0}: body {1} has no base part; run Set first", name(),
                               body->gameObject().name());
        }
        // Comes after the pose is copied, so the body starts simulating from the animated
        // position.
        body->SetBodyType(physics::RigidbodyType2D::Dynamic);
        // Adds to the present velocity: (1, 0) with a force of (0, 5, 3) gives (1, 5), z being
        // dropped.
        body->SetVelocity(body->velocity() + glm::vec2(forceToAdd.x, forceToAdd.y));
    }
}

}  // namespace HcUtils
