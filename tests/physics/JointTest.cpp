/*
 * Checks a target joint, which pulls a point of a body to a world position, and a hinge, which
 * keeps two anchors together. The tests attach joints to bodies, step the engine, and compare
 * points computed from the transforms with what the joints report. Several cover the order in
 * which bodies and joints come and go: hasJoint() is true only while the solver's joint exists,
 * which takes a live body and an enabled component, whereas settings such as the target stay on
 * the component.
 */
#include "PhysicsFixture.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace physicstest {
namespace {

using physics::HingeJoint2D;
using physics::Rigidbody2D;
using physics::TargetJoint2D;

struct PullCase {
    const char* name;
    glm::vec3 parentPos;
    float parentAngle;  // degrees about z
    glm::vec3 start;    // world
    float startAngle;   // degrees about z, world
    glm::vec2 anchor;   // local
    glm::vec2 target;   // world
    float mass;
};

// The rows after the plain one add difficulties: an off-centre anchor that makes the part turn, a
// parent whose own position and angle must not distort the world result, and a mass of 4 that the
// same joint still has to settle.
const PullCase kPulls[] = {
    {"plain", {0, 0, 0}, 0, {0, 0, 0}, 0, {0, 0}, {3, 2}, 1},
    {"off-centre anchor, turned", {0, 0, 0}, 0, {1, -1, 0.5f}, 40, {0.4f, 0.3f}, {-2, 1.5f}, 1},
    {"under a moved, turned parent", {5, 1, 2}, 30, {4, 0, 2}, 10, {-0.5f, 0.2f}, {6, 3}, 1},
    {"heavy part", {0, 0, 0}, 0, {0, 0, -1}, 0, {0.3f, 0}, {-3, -3}, 4},
};

TEST_F(PhysicsTest, TargetJointBringsTheAnchorToRestAtTheTargetAndKeepsZ) {
    for (const PullCase& c : kPulls) {
        SCOPED_TRACE(c.name);
        auto& parent = engine::SceneObject::Create("parent");
        // The parent is placed before the part is created, because the part's start is a world
        // position and moving the parent later would carry the part along.
        parent.transform().SetPosition(c.parentPos);
        parent.transform().SetEulerAngles({0, 0, c.parentAngle});
        auto& rb = Part("part", c.start, &parent.transform());
        rb.transform().SetEulerAngles({0, 0, c.startAngle});
        rb.SetMass(c.mass);
        auto& joint = rb.gameObject().AddComponent<TargetJoint2D>();
        joint.SetAnchor(c.anchor);
        joint.SetTarget(c.target);
        ASSERT_TRUE(joint.hasJoint());

        int frames = 0;
        for (; frames < 600; ++frames) {
            eng->Step();
            const glm::vec2 anchorAt = XY(rb.transform().TransformPoint({c.anchor, 0}));
            // Both conditions are needed: the anchor could be close while swinging past the
            // target, and a body could fall asleep somewhere else. If neither break nor rest comes
            // within 600 frames, or 12 seconds, the check after the loop fails.
            if (glm::distance(anchorAt, c.target) < 0.01f && rb.IsSleeping()) break;
        }
        EXPECT_LT(frames, 600) << "never came to rest";
        const glm::vec2 anchorAt = XY(rb.transform().TransformPoint({c.anchor, 0}));
        EXPECT_NEAR(anchorAt.x, c.target.x, 0.01f);
        EXPECT_NEAR(anchorAt.y, c.target.y, 0.01f);
        // The joint's own idea of the anchor is checked apart from the transform, so a mismatch
        // between body and transform cannot hide.
        EXPECT_NEAR(glm::distance(joint.worldAnchor(), c.target), 0.0f, 0.01f);
        // The transform follows the body in x, y and the z angle; z stays.
        EXPECT_FLOAT_EQ(rb.transform().position().z, c.start.z);
        EXPECT_NEAR(rb.transform().position().x, rb.position().x, 1e-4f);
        EXPECT_NEAR(rb.transform().position().y, rb.position().y, 1e-4f);
        engine::DestroyImmediate(&parent);
    }
}

TEST_F(PhysicsTest, TransformTiltAboutXAndYSurvivesTheWriteBack) {
    auto& rb = Part("part", {0, 0, 1});
    rb.transform().SetEulerAngles({20, 0, 0});
    auto& joint = rb.gameObject().AddComponent<TargetJoint2D>();
    // Pulling at an off-centre anchor turns the part about z, so the write-back must combine a
    // changing z turn with the fixed tilt. Writing a bare z angle would give a forward.z of 1
    // instead of about 0.94.
    joint.SetAnchor({0.5f, 0});
    joint.SetTarget({2, 2});
    Steps(100);
    const glm::vec3 fwd = rb.transform().forward();
    // The tilt about x leaves forward off the z axis by 20 degrees whatever the z turn.
    EXPECT_NEAR(fwd.z, std::cos(glm::radians(20.0f)), 1e-4f);
    EXPECT_FLOAT_EQ(rb.transform().position().z, 1.0f);
}

TEST_F(PhysicsTest, DisablingTheJointStopsThePullAndEnablingResumesIt) {
    auto& rb = Part("part", {0, 0, 0});
    auto& joint = rb.gameObject().AddComponent<TargetJoint2D>();
    joint.SetTarget({4, 0});
    // Five steps leave the part on its way, so the joint is switched off in the middle of a pull.
    Steps(5);
    joint.SetEnabled(false);
    EXPECT_FALSE(joint.hasJoint());
    // Disabling the joint ends the force but not the motion. Without clearing both speeds the part
    // would drift on, and the exact comparison below would fail.
    rb.SetVelocity({0, 0});
    rb.SetAngularVelocity(0);
    const glm::vec2 held = rb.position();
    Steps(50);
    EXPECT_EQ(rb.position(), held);

    joint.SetEnabled(true);
    EXPECT_TRUE(joint.hasJoint());
    EXPECT_EQ(joint.target(), glm::vec2(4, 0));  // kept across the rebuild
    Steps(300);
    EXPECT_NEAR(rb.position().x, 4.0f, 0.01f);
}

TEST_F(PhysicsTest, NewJointHoldsTheBodyWhereItIsUntilATargetIsSet) {
    auto& rb = Part("part", {1, 2, 0});
    auto& joint = rb.gameObject().AddComponent<TargetJoint2D>();
    joint.SetAnchor({0.5f, 0.5f});
    EXPECT_TRUE(joint.autoConfigureTarget());
    // The target follows the anchor until one is set: the body at (1, 2) plus the anchor (0.5,
    // 0.5) gives (1.5, 2.5). Anchor and target then coincide, so there is no pull and the body
    // stays exactly in place.
    EXPECT_EQ(joint.target(), glm::vec2(1.5f, 2.5f));
    Steps(20);
    EXPECT_EQ(rb.position(), glm::vec2(1, 2));
    joint.SetTarget({0, 0});
    EXPECT_FALSE(joint.autoConfigureTarget());
}

TEST_F(PhysicsTest, BodyListsItsTargetJointsInOrder) {
    auto& rb = Part("part", {0, 0, 0});
    auto& a = rb.gameObject().AddComponent<TargetJoint2D>();
    auto& b = rb.gameObject().AddComponent<TargetJoint2D>();
    auto& c = rb.gameObject().AddComponent<TargetJoint2D>();
    EXPECT_EQ(rb.targetJoints(), (std::vector<TargetJoint2D*>{&a, &b, &c}));
    // Taking out the middle joint shows that the others keep their order.
    engine::DestroyImmediate(&b);
    EXPECT_EQ(rb.targetJoints(), (std::vector<TargetJoint2D*>{&a, &c}));
}

TEST_F(PhysicsTest, HingeKeepsItsTwoAnchorsTogether) {
    struct Case {
        const char* name;
        bool toWorld;
    };
    for (const Case c : {Case{"two bodies", false}, Case{"body and world", true}}) {
        SCOPED_TRACE(c.name);
        auto& a = Part("a", {0, 0, 0});
        auto& b = Part("b", {1, 0, 0});
        auto& hinge = b.gameObject().AddComponent<HingeJoint2D>();
        // b sits at x 1, so its local -0.5 lies at world x 0.5, which is also the right edge of
        // the unit box a.
        hinge.SetAnchor({-0.5f, 0});  // the shared edge at x 0.5
        // With no connected body set, the hinge ties b to a fixed point in the world.
        if (!c.toWorld) hinge.SetConnectedBody(&a);
        ASSERT_TRUE(hinge.hasJoint());
        // Drag b away and round; a follows (or the world holds).
        auto& pull = b.gameObject().AddComponent<TargetJoint2D>();
        pull.SetAnchor({0.5f, 0});
        // In the world case the pulled anchor stays 1 unit from the hinge point at (0.5, 0), so
        // this target is out of reach and b can only swing. With two bodies, both can travel.
        pull.SetTarget({-3, 4});
        float worst = 0;
        for (int i = 0; i < 200; ++i) {
            eng->Step();
            // The largest gap over the whole run counts, since a hinge could open under the pull
            // and close again before the end.
            worst = std::max(worst, glm::distance(hinge.worldAnchor(), hinge.worldConnectedAnchor()));
        }
        EXPECT_LT(worst, 0.05f);
        // Had the pull not worked, the hinge would have stayed closed anyway and the test would
        // prove nothing.
        EXPECT_GT(glm::distance(b.position(), glm::vec2(1, 0)), 0.5f) << "the pull did nothing";
        // The same edge is worked out from the transforms alone, without relying on the anchors
        // the hinge reports.
        const glm::vec2 bAnchor = XY(b.transform().TransformPoint({-0.5f, 0, 0}));
        const glm::vec2 aPoint = c.toWorld ? glm::vec2(0.5f, 0) : XY(a.transform().TransformPoint({0.5f, 0, 0}));
        EXPECT_LT(glm::distance(bAnchor, aPoint), 0.05f);
        engine::DestroyImmediate(&a.gameObject());
        engine::DestroyImmediate(&b.gameObject());
    }
}

TEST_F(PhysicsTest, DestroyingTheBodyFirstLeavesItsJointsInert) {
    auto& rb = Part("part", {0, 0, 0});
    auto& other = Part("other", {2, 0, 0});
    auto& target = rb.gameObject().AddComponent<TargetJoint2D>();
    target.SetTarget({3, 3});
    auto& hinge = other.gameObject().AddComponent<HingeJoint2D>();
    // The body about to go is the owner of one joint and the far end of another, so both ways of
    // losing a body are covered.
    hinge.SetConnectedBody(&rb);
    ASSERT_TRUE(target.hasJoint());
    ASSERT_TRUE(hinge.hasJoint());
    Steps(3);

    // This destroys just the body component. Its object and the target joint on it live on, which
    // is why the joint can still be called below.
    engine::DestroyImmediate(&rb);
    EXPECT_FALSE(target.hasJoint());
    EXPECT_FALSE(hinge.hasJoint());
    target.SetTarget({1, 1});  // inert, no crash
    Steps(5);
    // A hinge whose connected body is gone does not fall back to the world.
    EXPECT_EQ(hinge.connectedBody(), nullptr);
    EXPECT_FALSE(hinge.hasJoint());
    engine::DestroyImmediate(&target);
    // Destroy takes effect as the engine runs, unlike DestroyImmediate, hence the steps before the
    // bodies are counted.
    engine::Destroy(&other.gameObject());
    Steps(2);
    EXPECT_EQ(physics::PhysicsWorld::Current().bodyCount(), 0);
}

TEST_F(PhysicsTest, JointAddedBeforeTheBodyBuildsWhenTheBodyComes) {
    auto& o = engine::SceneObject::Create("late");
    auto& joint = o.AddComponent<TargetJoint2D>();
    // With no body there is nothing to pull yet; the component keeps the target until one arrives.
    // Adding the body then builds the joint at once, before any step.
    joint.SetTarget({1, 0});
    EXPECT_FALSE(joint.hasJoint());
    auto& rb = o.AddComponent<Rigidbody2D>();
    EXPECT_TRUE(joint.hasJoint());
    rb.SetLinearDamping(5);
    Steps(300);
    EXPECT_NEAR(rb.position().x, 1.0f, 0.01f);
}

TEST_F(PhysicsTest, DestroyingTheWholeObjectInOneFrameIsSafe) {
    // The engine's destruction order runs every OnDisable, then every OnDestroy, in component
    // order: the body goes before the joints that follow it.
    auto& rb = Part("part", {0, 0, 0});
    auto& other = Part("other", {1, 0, 0});
    rb.gameObject().AddComponent<TargetJoint2D>().SetTarget({2, 2});
    // This hinge refers to a body on another object, so that body disappears while the hinge still
    // points to it.
    other.gameObject().AddComponent<HingeJoint2D>().SetConnectedBody(&rb);
    Steps(2);
    // Both objects are marked before the next step, so they go in the same frame.
    engine::Destroy(&rb.gameObject());
    engine::Destroy(&other.gameObject());
    Steps(3);
    EXPECT_EQ(physics::PhysicsWorld::Current().bodyCount(), 0);
}

TEST_F(PhysicsTest, BadJointValuesAreRefused) {
    engine::LogCapture log;
    auto& rb = Part("part", {0, 0, 0});
    auto& joint = rb.gameObject().AddComponent<TargetJoint2D>();
    // A valid target comes first, so the check can tell a refused NaN from a target that was never
    // set. Frequency and maximum force are not set beforehand; the values expected below are the
    // joint's defaults.
    joint.SetTarget({1, 1});
    joint.SetTarget({NAN, 0});
    joint.SetFrequency(0);
    joint.SetMaxForce(-1);
    EXPECT_EQ(joint.target(), glm::vec2(1, 1));
    EXPECT_EQ(joint.frequency(), 5.0f);
    EXPECT_EQ(joint.maxForce(), 1000.0f);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 3);
    Steps(10);
    // A NaN that reached the solver would spread into the position within these steps.
    EXPECT_TRUE(std::isfinite(rb.position().x));
}

}  // namespace
}  // namespace physicstest
