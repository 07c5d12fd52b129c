// The outline effect: the silhouette of a mesh (the union's outer edge, not the inner edges
// of overlapping pieces), drawn only while an outline effect is active, in its colour.
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline/Outline.h"
#include "platform/render/Outline/OutlineEffect.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <memory>

namespace {

using render::Mesh;
using render::Outline;

// Total length of the silhouette's lines.
float Length(const std::vector<std::vector<glm::vec2>>& lines) {
    // Sums the distance between neighbouring points only. A closed outline therefore has to repeat
    // its first point at the end for its last edge to count, and a line of one point or none adds
    // nothing.
    float total = 0.0f;
    for (const auto& line : lines)
        for (std::size_t i = 1; i < line.size(); ++i) total += glm::distance(line[i - 1], line[i]);
    return total;
}

// The quad is built flat and then moved to its depth by overwriting z in every vertex. A lower z
// is nearer the test camera, which stands at z -10.
Mesh Square(glm::vec2 centre, float size, float z = 0.0f) {
    Mesh m = Mesh::Quad({size, size}, centre);
    for (auto& v : m.vertices) v.z = z;
    return m;
}

// The second mesh's indices are shifted by the first one's vertex count: with 4 vertices in a,
// index 2 of b becomes 6. The base must be taken before b's vertices are inserted. Only vertices
// and triangles are joined; other arrays stay as a had them.
Mesh Join(const Mesh& a, const Mesh& b) {
    Mesh m = a;
    const int base = static_cast<int>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), b.vertices.begin(), b.vertices.end());
    for (int t : b.triangles) m.triangles.push_back(base + t);
    return m;
}

// Expected lengths are perimeters. A square of side 2 gives 4 x 2 = 8, where counting its diagonal
// would add about 2.83, and two separate squares give 16.
TEST(OutlineSilhouette, IsTheOuterEdgeOfTheUnionOfTheTriangles) {
    struct Case {
        const char* what;
        Mesh mesh;
        float length;
    } cases[] = {
        {"one square of two triangles: no diagonal", Square({0, 0}, 2), 8.0f},
        {"two squares apart: both edges", Join(Square({0, 0}, 2), Square({5, 0}, 2)), 16.0f},
        {"a patch inside a square, nearer the camera: only the square", Join(Square({0, 0}, 4), Square({0, 0}, 1, -0.1f)), 16.0f},
        {"two squares overlapping by half: the union's edge", Join(Square({0, 0}, 2), Square({1, 0}, 2)), 12.0f},
        {"no triangles", Mesh{}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(Length(Outline::Silhouette(c.mesh)), c.length, 1e-3f);
    }
    // A bad index leaves its triangle out instead of reading past the vertices.
    Mesh bad = Square({0, 0}, 2);
    // The square has 4 vertices, so index 99 names none of them and the length must stay at 8.
    bad.triangles.insert(bad.triangles.end(), {0, 1, 99});
    EXPECT_NEAR(Length(Outline::Silhouette(bad)), 8.0f, 1e-3f);
}

// Members are destroyed in reverse order of declaration, so the render system goes before the
// target and the engine it was built on. Keep that order when adding members.
class OutlinePicture : public ::testing::Test {
protected:
    // The engine and the target must exist before the render system, which is constructed from
    // both. If the target cannot be created, the fatal assertion ends SetUp and googletest skips
    // the test body.
    void SetUp() override {
        engine::Log::SetEcho(false);
        eng = std::make_unique<engine::Engine>();
        render::RenderTargetOptions options;
        options.headless = true;
        target = render::RenderTarget::Create(options);
        ASSERT_TRUE(target);
        system = std::make_unique<render::RenderSystem>(*eng, *target);
        auto& cameraObject = engine::SceneObject::Create("Camera");
        cameraObject.transform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<render::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5.0f;
    }
    // Reads the red, green and blue bytes at a world point. Screen y grows upwards while pixel
    // rows run from the top, hence height - 1 - y, and each pixel takes 4 bytes. The point must
    // lie in the camera's view, as the index is used directly.
    std::array<int, 3> At(glm::vec3 world) {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        const auto px = target->ReadPixels();
        const int x = static_cast<int>(s.x), y = target->height() - 1 - static_cast<int>(s.y);
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(target->width()) + static_cast<std::size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<render::RenderTarget> target;
    std::unique_ptr<render::RenderSystem> system;
    // Not owned here: the component belongs to its scene object.
    render::Camera* camera = nullptr;
};

TEST_F(OutlinePicture, AStrokeInItsColourRunsAroundTheMeshOnlyWhileAnEffectIsActive) {
    auto& part = engine::SceneObject::Create("Part");
    auto& mesh = part.AddComponent<render::MeshRenderer>();
    mesh.mesh = std::make_shared<Mesh>(Square({0, 0}, 4));
    mesh.color = render::Color(0.2f, 0.4f, 0.9f, 1.0f);
    auto& outline = part.AddComponent<Outline>();
    outline.targets = {&mesh};
    outline.color = render::Color(1.0f, 0.0f, 0.0f, 1.0f);
    outline.width = 0.3f;
    // The stroke is centred on the square's right side at x = 2, so with width 0.3 it covers 1.85
    // to 2.15. The outside point at x = 3 is well clear of it.
    const glm::vec3 edge{2.0f, 0.0f, 0.0f}, inside{0.0f, 0.0f, 0.0f}, outside{3.0f, 0.0f, 0.0f};

    system->RenderFrame();
    EXPECT_EQ(At(edge)[0] < 128, true) << "no effect on any camera: no outline";

    auto& effect = camera->gameObject().AddComponent<render::OutlineEffect>();
    system->RenderFrame();
    EXPECT_EQ(At(edge), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(At(edge + glm::vec3(0.12f, 0, 0)), (std::array<int, 3>{255, 0, 0}));  // half the stroke outside
    // The mesh's own colour in bytes: 0.2 x 255 = 51, 0.4 x 255 = 102 and 0.9 x 255 = 229.5,
    // rounded to 230.
    EXPECT_EQ(At(inside), (std::array<int, 3>{51, 102, 230}));
    EXPECT_NE(At(outside), (std::array<int, 3>{255, 0, 0}));
    // Its alpha is the animated part: half transparent over the background.
    outline.color.a = 0.5f;
    // The sampled point at x = 2.12 lies off the mesh, so the stroke blends with the background
    // alone. Half of 255 is about 127, which gives the lower bound of 100 room.
    system->RenderFrame();
    const auto half = At(edge + glm::vec3(0.12f, 0, 0));
    EXPECT_GT(half[0], 100);
    EXPECT_LT(half[0], 255);
    // The outline component stays enabled; switching off the camera's effect alone must bring the
    // background back at that point.
    effect.SetEnabled(false);
    system->RenderFrame();
    EXPECT_LT(At(edge + glm::vec3(0.12f, 0, 0))[0], 100);
}

}  // namespace
