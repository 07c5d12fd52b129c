#pragma once
// The 2D physics world of the running engine, over Box2D. One world per engine, created on
// demand by Current(); it steps in the engine's afterFixedStep hook, so every component's
// FixedUpdate of a fixed step runs before the solver of that step.
//
// One Step(dt):
//   1. bodies whose transform was moved by other code since the last step (undo, tweens,
//      placement) are teleported to it (x, y and the rotation about z);
//   2. Box2D steps with dt and the velocity and position iterations;
//   3. every body that moved writes its pose back to its transform: world x and y and the
//      rotation about the world z axis. The world z position and the tilt about x and y stay
//      as they were.
// The plane is z = 0 seen along +z; angles are in degrees, counter-clockwise seen from -z
// (the engine's z Euler angle).
#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class b2World;
class b2Body;

namespace engine {
class Engine;
}

namespace physics {

class Rigidbody2D;
class Joint2D;

class PhysicsWorld {
public:
    // The world of engine::Engine::Current(), created (and hooked into that engine) on first
    // use. Without an engine a world exists but nothing steps it.
    static PhysicsWorld& Current();
    // Shared handle to Current(); components keep one so their Box2D objects never outlive
    // the b2World that owns them.
    static std::shared_ptr<PhysicsWorld> CurrentShared();

    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Default (0, 0): the sewing plane has no gravity.
    glm::vec2 gravity() const;
    void SetGravity(glm::vec2 gravity);
    int velocityIterations() const { return velocityIterations_; }
    int positionIterations() const { return positionIterations_; }
    void SetVelocityIterations(int n);  // at least 1
    void SetPositionIterations(int n);  // at least 1

    // One solver step of dt seconds (the hook passes Time::fixedDeltaTime()). dt <= 0 or not
    // finite does nothing.
    void Step(float dt);
    std::int64_t stepCount() const { return stepCount_; }

    int bodyCount() const { return static_cast<int>(bodies_.size()); }

    // For the components of this module.
    b2World& box2d() { return *world_; }
    b2Body* groundBody() { return ground_; }
    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    void AddJoint(Joint2D* joint);
    void RemoveJoint(Joint2D* joint);
    // A body came into being: joints waiting for it build now.
    void BuildWaitingJoints();
    // The Box2D body is about to be destroyed: every joint on it is torn down first.
    void TearDownJointsOn(const b2Body* body);

private:
    PhysicsWorld();

    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Joint2D*> joints_;
    int velocityIterations_ = 8;
    int positionIterations_ = 3;
    std::int64_t stepCount_ = 0;
    const engine::Engine* engine_ = nullptr;
    std::weak_ptr<void> engineLink_;  // expires when the engine's hook list goes away
};

}  // namespace physics
