/*
 * Runs rigid bodies and their physics world through whole engine steps. The tests set values on a
 * body or its transform, step the engine and read either side back, since a change on one has to
 * reach the other. A step lasts 0.02 s, so 50 steps make one second and expected positions follow
 * from speed times time. Parts from the fixture have a linear damping of 5, which tests of plain
 * motion set to zero.
 */
#include "PhysicsFixture.h"

#include <box2d/b2_body.h>

#include <cmath>
#include <vector>

namespace physicstest {
namespace {

using physics::BoxCollider2D;
using physics::CollisionFilter;
using physics::PhysicsWorld;
using physics::Rigidbody2D;
using physics::RigidbodyType2D;

// Sets a velocity in each FixedUpdate and records how many solver steps had run by then.
class Pusher : public engine::Component {
public:
    std::vector<std::int64_t> stepsSeen;

protected:
    void FixedUpdate() override {
        stepsSeen.push_back(PhysicsWorld::Current().stepCount());
        // The result is used without a check, so the object needs a Rigidbody2D before its first
        // step.
        GetComponent<Rigidbody2D>()->SetVelocity({1.0f, 0.0f});
    }
};

TEST_F(PhysicsTest, FixedUpdateRunsBeforeTheSolverOfTheSameStep) {
    auto& o = engine::SceneObject::Create("pushed");
    auto& rb = o.AddComponent<Rigidbody2D>();
    auto& pusher = o.AddComponent<Pusher>();
    const std::int64_t before = PhysicsWorld::Current().stepCount();
    eng->Step();
    // This has to be an ASSERT, because the next line reads the first element.
    ASSERT_EQ(pusher.stepsSeen.size(), 1u);
    EXPECT_EQ(pusher.stepsSeen[0], before);  // the step had not run yet
    EXPECT_EQ(PhysicsWorld::Current().stepCount(), before + 1);
    // The velocity set in FixedUpdate moved the body in that very step: 1 unit/s for 0.02 s.
    EXPECT_NEAR(rb.position().x, 0.02f, 1e-5f);
    EXPECT_NEAR(o.transform().position().x, 0.02f, 1e-5f);
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBody) {
    auto& rb = Part("part", {0, 0, 2});
    // Stepping first lets body and transform settle together, so the move below has to be noticed
    // as a change from outside.
    Steps(2);
    rb.transform().SetPosition({3, -1, 2});
    rb.transform().SetEulerAngles({0, 0, 45});
    eng->Step();
    EXPECT_NEAR(rb.position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(rb.position().y, -1.0f, 1e-5f);
    EXPECT_NEAR(rb.rotation(), 45.0f, 1e-3f);

    // In this direction no step is needed: the body's setters reach the transform at once and
    // leave its z at 2.
    rb.SetPosition({-2, 5});
    rb.SetRotation(-30);
    EXPECT_EQ(rb.position(), glm::vec2(-2, 5));
    // The angle may come back as 330 instead of -30; the remainder removes whole turns before
    // comparing.
    EXPECT_NEAR(std::remainder(rb.transform().eulerAngles().z + 30.0f, 360.0f), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rb.transform().position().z, 2.0f);
}

TEST_F(PhysicsTest, ValuesSetBeforeTheBodyExistsAreApplied) {
    auto& o = engine::SceneObject::Create("inactive");
    o.SetActive(false);
    auto& rb = o.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    // An inactive object has no Box2D body yet, so the component must hold these values until
    // activation creates one.
    rb.SetVelocity({2, 0});
    rb.SetMass(3);
    EXPECT_EQ(rb.box2dBody(), nullptr);
    o.SetActive(true);
    ASSERT_NE(rb.box2dBody(), nullptr);
    Steps(50);  // kinematic: no damping, no joints, straight on
    EXPECT_NEAR(rb.position().x, 2.0f, 1e-3f);
    // Deactivating removes the body and keeps the values.
    o.SetActive(false);
    EXPECT_EQ(rb.box2dBody(), nullptr);
    EXPECT_EQ(rb.velocity(), glm::vec2(2, 0));
    EXPECT_EQ(PhysicsWorld::Current().bodyCount(), 0);
}

TEST_F(PhysicsTest, StaticBodyNeverMovesAndDynamicOneSleepsOnceAtRest) {
    auto& wall = Part("wall", {0, 0, 0});
    wall.SetBodyType(RigidbodyType2D::Static);
    wall.SetVelocity({5, 5});
    auto& part = Part("part", {3, 0, 0});
    part.SetVelocity({1, 0});
    Steps(200);
    EXPECT_EQ(wall.position(), glm::vec2(0, 0));
    // With a damping of 5, a start speed of 1 carries the part about 1 / 5 = 0.2 units, to roughly
    // 3.2. It then slows enough for Box2D to put it to sleep well within the 200 steps.
    EXPECT_GT(part.position().x, 3.1f);
    EXPECT_TRUE(part.IsSleeping());
    part.WakeUp();
    EXPECT_FALSE(part.IsSleeping());
}

TEST_F(PhysicsTest, GravityIsOffByDefaultAndSettable) {
    PhysicsWorld& world = PhysicsWorld::Current();
    EXPECT_EQ(world.gravity(), glm::vec2(0, 0));
    auto& rb = Part("part", {0, 0, 0});
    // Damping would hold the fall below 10 units/s, the speed that one second at this gravity
    // should give.
    rb.SetLinearDamping(0);
    Steps(10);
    EXPECT_EQ(rb.position(), glm::vec2(0, 0));
    world.SetGravity({0, -10});
    Steps(50);  // one second
    EXPECT_NEAR(rb.velocity().y, -10.0f, 0.01f);
    rb.SetGravityScale(0);
    rb.SetVelocity({0, 0});
    Steps(10);
    EXPECT_EQ(rb.velocity(), glm::vec2(0, 0));
}

TEST_F(PhysicsTest, FilterDecidesWhetherOverlappingPartsPushApart) {
    struct Case {
        const char* name;
        CollisionFilter filter;
        bool pushApart;
    };
    // The filter reads category, mask, group. In Box2D a shared negative group rules out contact
    // whatever the masks say; with group 0 the category must be in the other's mask, and 0x0002 &
    // 0x0001 is 0.
    const Case cases[] = {
        {"default filter", {}, true},
        {"same negative group (cloth parts)", {0x0001, 0xFFFF, -1}, false},
        {"category outside the mask", {0x0002, 0x0001, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Unit boxes with centres 0.5 apart overlap by half. Pushed fully apart they would be 1
        // apart, and the 0.9 below allows for the small overlap Box2D tolerates.
        auto& a = Part("a", {0, 0, 0});
        auto& b = Part("b", {0.5f, 0, 0});
        a.GetComponent<BoxCollider2D>()->SetFilter(c.filter);
        b.GetComponent<BoxCollider2D>()->SetFilter(c.filter);
        Steps(30);
        const float gap = glm::distance(a.position(), b.position());
        if (c.pushApart) {
            EXPECT_GT(gap, 0.9f);
        } else {
            EXPECT_FLOAT_EQ(gap, 0.5f);
        }
        // The parts must be gone at once, or the next row would build its own on top of them.
        engine::DestroyImmediate(&a.gameObject());
        engine::DestroyImmediate(&b.gameObject());
    }
}

TEST_F(PhysicsTest, MassAndBadBodyValues) {
    engine::LogCapture log;
    auto& rb = Part("part", {0, 0, 0});
    // All three values are refused with one error each, so the mass stays 1 and the damping keeps
    // the 5 set by the fixture.
    rb.SetMass(0);
    rb.SetMass(NAN);
    rb.SetLinearDamping(-1);
    EXPECT_EQ(rb.mass(), 1.0f);
    EXPECT_EQ(rb.linearDamping(), 5.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    rb.SetMass(2.5f);
    EXPECT_FLOAT_EQ(rb.box2dBody()->GetMass(), 2.5f);
    // Changing the box keeps the set mass.
    rb.GetComponent<BoxCollider2D>()->SetSize({3, 0});
    // Box2D works out mass again from the fixtures when these change, so the set mass must win
    // over that, even for a box with zero height.
    EXPECT_FLOAT_EQ(rb.box2dBody()->GetMass(), 2.5f);
}

TEST_F(PhysicsTest, EachEngineHasItsOwnWorld) {
    Part("part", {0, 0, 0});
    PhysicsWorld* first = &PhysicsWorld::Current();
    EXPECT_EQ(first->bodyCount(), 1);
    // Assigning the new engine directly would build it while the old one is still alive. `first`
    // belongs to the old engine and is not used after this.
    eng.reset();
    eng = std::make_unique<engine::Engine>();
    PhysicsWorld& second = PhysicsWorld::Current();
    EXPECT_EQ(second.bodyCount(), 0);
    auto& rb = Part("part", {0, 0, 0});
    rb.SetVelocity({1, 0});
    rb.SetLinearDamping(0);
    Steps(50);
    EXPECT_NEAR(rb.position().x, 1.0f, 1e-3f);
    EXPECT_EQ(second.stepCount(), 50);
}

}  // namespace
}  // namespace physicstest
