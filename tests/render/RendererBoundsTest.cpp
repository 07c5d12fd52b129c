// World boxes of the renderers: meshes and sprites under their transforms, lines grown by
// their width, and the empty box at the object's position when nothing is drawn.
#include "tests/engine/EngineFixture.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

using namespace render;

namespace {

using RendererBounds = enginetest::EngineTest;

void ExpectBox(const Bounds& b, glm::vec3 min, glm::vec3 max) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b.min[i], min[i], 1e-5f) << "min " << i;
        EXPECT_NEAR(b.max[i], max[i], 1e-5f) << "max " << i;
    }
}

TEST_F(RendererBounds, MeshUnderItsTransform) {
    engine::SceneObject& o = engine::SceneObject::Create("Quad");
    o.transform().SetPosition({10, 0, 1});
    o.transform().SetLocalScale({2, 3, 1});
    o.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    auto& r = o.AddComponent<MeshRenderer>();
    ExpectBox(r.bounds(), {10, 0, 1}, {10, 0, 1});  // no mesh
    r.mesh = std::make_shared<Mesh>(Mesh::Quad({1.0f, 1.0f}));
    // 2 x 3 after scale, turned a quarter: 3 wide, 2 high.
    ExpectBox(r.bounds(), {8.5f, -1, 1}, {11.5f, 1, 1});
}

TEST_F(RendererBounds, SpriteFollowsItsPivot) {
    engine::SceneObject& o = engine::SceneObject::Create("Sprite");
    o.transform().SetPosition({1, 1, 0});
    auto& s = o.AddComponent<SpriteRenderer>();
    s.sprite.fallbackSize = {2.0f, 4.0f};
    s.sprite.pivot = {0.0f, 0.0f};  // bottom-left corner on the origin
    ExpectBox(s.bounds(), {1, 1, 0}, {3, 5, 0});
}

TEST_F(RendererBounds, LineGrowsByItsWidestWidth) {
    engine::SceneObject& o = engine::SceneObject::Create("Line");
    o.transform().SetPosition({5, 0, 0});
    auto& l = o.AddComponent<LineRenderer>();
    ExpectBox(l.bounds(), {5, 0, 0}, {5, 0, 0});
    l.SetPositions({{0, 0, 0}, {2, 1, 0}});
    l.widthCurve = AnimationCurve::Linear(0.2f, 0.5f);
    l.widthMultiplier = 2.0f;  // widest 1: half a unit each way
    ExpectBox(l.bounds(), {-0.5f, -0.5f, -0.5f}, {2.5f, 1.5f, 0.5f});
    l.useWorldSpace = false;
    ExpectBox(l.bounds(), {4.5f, -0.5f, -0.5f}, {7.5f, 1.5f, 0.5f});
}

}  // namespace
