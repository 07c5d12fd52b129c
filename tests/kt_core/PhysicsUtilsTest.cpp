// Points against box colliders: inside, on and near the edge, with the object's offset,
// rotation and scale.
#include "CoreTestSupport.h"

#include "platform/engine/Scene/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "toolkit/core/Scene/PhysicsUtils.h"

#include <glm/gtc/quaternion.hpp>

namespace coretest {
namespace {

namespace U = KestruneTools::Utils;

using PhysicsUtilsTest = EngineTest;

TEST_F(PhysicsUtilsTest, ContainsWithinEpsOfTheBox) {
    // A 2 x 1 box offset by (1, 0) on an object at (10, 5) turned 90 degrees and scaled by 2:
    // in the world it spans x 9..11, y 5..9.
    auto& o = engine::SceneObject::Create("box");
    o.transform().SetPosition({10, 5, 3});
    o.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    o.transform().SetLocalScale({2, 2, 1});
    auto& box = o.AddComponent<physics::BoxCollider2D>(glm::vec2(2, 1), glm::vec2(1, 0));

    struct Case {
        glm::vec2 pt;
        float eps;
        bool inside;
        glm::vec2 closest;
    };
    const Case cases[] = {
        {{10, 7}, 0.001f, true, {10, 7}},       // centre
        {{9.2f, 5.3f}, 0.001f, true, {9.2f, 5.3f}},
        {{11.0005f, 7}, 0.001f, true, {11, 7}},  // just outside, within eps
        {{11.01f, 7}, 0.001f, false, {11, 7}},
        {{11.01f, 7}, 0.1f, true, {11, 7}},
        {{10, 4}, 0.001f, false, {10, 5}},
        {{12, 10}, 0.001f, false, {11, 9}},      // beyond a corner
        {{12, 10}, 1.5f, true, {11, 9}},         // the corner is 1.414 away
        {{10, 7}, 0.0f, false, {10, 7}},         // nothing is below 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pt.x << ", " << c.pt.y << " eps " << c.eps);
        EXPECT_EQ(U::Contains(box, c.pt, c.eps), c.inside);
        const glm::vec2 q = U::ClosestPoint(box, c.pt);
        EXPECT_NEAR(q.x, c.closest.x, 1e-4f);
        EXPECT_NEAR(q.y, c.closest.y, 1e-4f);
    }
    EXPECT_TRUE(U::Contains(box, {11.0005f, 7}));  // eps 0.001 by default
    EXPECT_FALSE(U::Contains(box, {std::nanf(""), 7}));
}

TEST_F(PhysicsUtilsTest, TinyBoxesHaveTheSmallestShapeSide) {
    auto& o = engine::SceneObject::Create("flat");
    auto& box = o.AddComponent<physics::BoxCollider2D>(glm::vec2(0, 0));
    EXPECT_TRUE(U::Contains(box, {0.004f, -0.004f}, 0.0001f));
    EXPECT_FALSE(U::Contains(box, {0.006f, 0}, 0.0001f));
}

}  // namespace
}  // namespace coretest
