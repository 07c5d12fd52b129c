/*
 * Keeps one box fixture on the Box2D body of the object's Rigidbody2D while the component is
 * enabled. fixture_ is null whenever no shape is attached; the setters then just store their
 * values for the next Attach. With a shape in place, size and offset need it rebuilt, while filter
 * and friction are changed on the live fixture.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/base/Log.h"
#include "platform/physics/Convert.h"
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace physics {

namespace {
constexpr float kMinSize = 0.01f;
}

BoxCollider2D::~BoxCollider2D() {
    // Normally gone in OnDisable/OnDestroy. The object may be half torn down here: touch
    // nothing but the shape.
    if (fixture_) fixture_->GetBody()->DestroyFixture(fixture_);
    fixture_ = nullptr;
}

void BoxCollider2D::OnEnable() { Attach(); }
void BoxCollider2D::OnDisable() { Detach(); }
void BoxCollider2D::OnDestroy() { Detach(); }

void BoxCollider2D::Attach() {
    if (fixture_) return;
    Rigidbody2D* rb = GetComponent<Rigidbody2D>();
    b2Body* body = rb ? rb->box2dBody() : nullptr;
    if (!body) return;
    const glm::vec2 scale = glm::abs(convert::ScaleXY(transform()));
    // SetAsBox takes half extents: size 2 at scale 3 gives 3. The minimum applies to the scaled
    // full size, so the half extent is never below 0.005.
    const float hx = std::max(kMinSize, std::abs(size_.x) * scale.x) * 0.5f;
    const float hy = std::max(kMinSize, std::abs(size_.y) * scale.y) * 0.5f;
    b2PolygonShape box;
    // The offset uses the signed scale, so a mirrored object mirrors it: offset 1 at scale -2
    // becomes -2.
    box.SetAsBox(hx, hy, convert::ToB2(offset_ * convert::ScaleXY(transform())), 0.0f);
    b2FixtureDef def;
    // CreateFixture clones the shape, so a pointer to a local is enough.
    def.shape = &box;
    def.density = 1.0f;
    def.friction = friction_;
    def.filter.categoryBits = filter_.category;
    def.filter.maskBits = filter_.mask;
    def.filter.groupIndex = filter_.group;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixture_ = body->CreateFixture(&def);
    rb->RefreshMass();
}

void BoxCollider2D::Detach() {
    if (!fixture_) return;
    b2Fixture* f = fixture_;
    // Cleared first because destroying a fixture can end contacts and call listeners, which then
    // already see this collider as detached.
    fixture_ = nullptr;
    b2Body* body = f->GetBody();
    body->DestroyFixture(f);
    if (auto* rb = reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer)) rb->RefreshMass();
}

// Box2D frees a body's fixtures along with the body, so destroying the shape later through the old
// pointer would touch freed memory.
void BoxCollider2D::ForgetShape() { fixture_ = nullptr; }

void BoxCollider2D::Rebuild() {
    if (!fixture_) return;
    Detach();
    Attach();
}

void BoxCollider2D::SetSize(glm::vec2 size) {
    if (!convert::Finite(size)) {
        engine::Log::Error("physics: box size ({0}, {1}) on '{2}' is not finite; kept", size.x, size.y, name());
        return;
    }
    size_ = size;
    Rebuild();
}

void BoxCollider2D::SetOffset(glm::vec2 offset) {
    if (!convert::Finite(offset)) return;
    offset_ = offset;
    Rebuild();
}

void BoxCollider2D::SetFilter(const CollisionFilter& filter) {
    filter_ = filter;
    if (!fixture_) return;
    b2Filter f;
    f.categoryBits = filter.category;
    f.maskBits = filter.mask;
    f.groupIndex = filter.group;
    // Box2D also flags the fixture's existing contacts to be filtered again.
    fixture_->SetFilterData(f);
}

void BoxCollider2D::SetFriction(float friction) {
    if (!std::isfinite(friction) || friction < 0.0f) return;
    friction_ = friction;
    if (fixture_) fixture_->SetFriction(friction);
}

}  // namespace physics
