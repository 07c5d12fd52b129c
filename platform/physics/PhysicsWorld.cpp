/*
 * Owns the Box2D world and drives it from the engine's fixed step, moving poses from transforms to
 * bodies, solving, then writing poses back. Bodies and joints register themselves as plain
 * pointers, so they must remove themselves before they die. The shared handle lets a component
 * keep its world alive even after a new engine has caused another one to be made.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace physics {

namespace {

// Box2D destroys the joints and shapes of a body it destroys; the components that held them
// are told here so they keep no pointer to them.
class Goodbye : public b2DestructionListener {
public:
    void SayGoodbye(b2Joint* joint) override {
        if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) j->Forget();
    }
    void SayGoodbye(b2Fixture* fixture) override {
        if (auto* c = reinterpret_cast<BoxCollider2D*>(fixture->GetUserData().pointer)) c->ForgetShape();
    }
};

Goodbye g_goodbye;

// Never destroyed: bodies torn down during exit may still reach the world.
std::shared_ptr<PhysicsWorld>& Slot() {
    static auto* slot = new std::shared_ptr<PhysicsWorld>;
    return *slot;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    world_->SetDestructionListener(&g_goodbye);
    b2BodyDef def;
    def.type = b2_staticBody;
    // Sits at the origin with angle 0, so its local points equal world points; joints without a
    // second body attach to it.
    ground_ = world_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() = default;

std::shared_ptr<PhysicsWorld> PhysicsWorld::CurrentShared() {
    engine::Engine* eng = engine::Engine::Current();
    auto& slot = Slot();
    // The pointer alone is not enough: a new engine could be allocated at the address of a dead
    // one. The expired token reveals that case. Without an engine there is no token to check.
    if (slot && slot->engine_ == eng && (eng == nullptr || !slot->engineLink_.expired())) return slot;

    std::shared_ptr<PhysicsWorld> world(new PhysicsWorld());
    world->engine_ = eng;
    if (eng) {
        // The token lives in the engine's handler list: when the engine goes, so does it.
        auto token = std::make_shared<int>(0);
        world->engineLink_ = token;
        std::weak_ptr<PhysicsWorld> weak = world;
        // The weak handle keeps the engine's handler from holding the world alive. The captured
        // token is what keeps engineLink_ valid once this function returns.
        eng->afterFixedStep.Add([weak, token] {
            if (auto w = weak.lock()) w->Step(engine::Time::fixedDeltaTime());
        });
    }
    // Drops only the slot's hold on a former world; components still holding it keep it until they
    // leave.
    slot = world;
    return slot;
}

PhysicsWorld& PhysicsWorld::Current() { return *CurrentShared(); }

glm::vec2 PhysicsWorld::gravity() const {
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(glm::vec2 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
        engine::Log::Error("physics: gravity ({0}, {1}) is not finite; kept", gravity.x, gravity.y);
        return;
    }
    world_->SetGravity({gravity.x, gravity.y});
    // Box2D does not apply gravity to sleeping bodies, so without this they would hang where they
    // are until something else woke them.
    for (Rigidbody2D* b : bodies_) b->WakeUp();
}

void PhysicsWorld::SetVelocityIterations(int n) { velocityIterations_ = std::max(1, n); }
void PhysicsWorld::SetPositionIterations(int n) { positionIterations_ = std::max(1, n); }

void PhysicsWorld::Step(float dt) {
    // Written as a negated comparison so that NaN is rejected too; the second test catches
    // infinity.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    for (Rigidbody2D* b : bodies_) b->PullTransform();
    world_->Step(dt, velocityIterations_, positionIterations_);
    for (Rigidbody2D* b : bodies_) b->PushTransform();
    ++stepCount_;
}

void PhysicsWorld::AddBody(Rigidbody2D* body) {
    // Keeps a body from being listed twice, which would sync it twice in each step.
    if (std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) bodies_.push_back(body);
}

void PhysicsWorld::RemoveBody(Rigidbody2D* body) { std::erase(bodies_, body); }

void PhysicsWorld::AddJoint(Joint2D* joint) {
    if (std::find(joints_.begin(), joints_.end(), joint) == joints_.end()) joints_.push_back(joint);
}

void PhysicsWorld::RemoveJoint(Joint2D* joint) { std::erase(joints_, joint); }

void PhysicsWorld::BuildWaitingJoints() {
    // Building may not add or remove joints, but copy anyway: the list is small.
    const std::vector<Joint2D*> joints = joints_;
    for (Joint2D* j : joints) {
        if (!j->hasJoint()) j->TryBuild();
    }
}

void PhysicsWorld::TearDownJointsOn(const b2Body* body) {
    const std::vector<Joint2D*> joints = joints_;
    for (Joint2D* j : joints) {
        if (j->Uses(body)) j->TearDown();
    }
}

}  // namespace physics
