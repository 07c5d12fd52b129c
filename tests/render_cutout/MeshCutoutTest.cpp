// CPU clipping of meshes: a cut keeps exactly the part on its side of the plane, with the cut
// corners' colours and uv interpolated; the cut-out along an axis and its inverse split a model
// between them; the renderer cuts again only when a value changes.
#include "platform/render/Cutout/CutoutMeshRenderer.h"
#include "platform/render/Cutout/MeshCutout.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using render::Mesh;
using render::MeshCutout;

float Area(const Mesh& m) {
    float a = 0.0f;
    for (std::size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        const glm::vec3 p = m.vertices[static_cast<std::size_t>(m.triangles[t])];
        const glm::vec3 q = m.vertices[static_cast<std::size_t>(m.triangles[t + 1])];
        const glm::vec3 r = m.vertices[static_cast<std::size_t>(m.triangles[t + 2])];
        a += 0.5f * std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y));
    }
    return a;
}

// A 1 x 2 quad from y -1 to 1, red at the bottom and blue at the top.
Mesh Needle() {
    Mesh m = Mesh::Quad({1.0f, 2.0f});
    m.colors.clear();
    for (const glm::vec3& v : m.vertices) m.colors.push_back(v.y < 0.0f ? render::Color::Red() : render::Color::Blue());
    return m;
}

TEST(MeshCutout, ACutAlongTheAxisKeepsItsFractionOfTheModel) {
    const Mesh needle = Needle();
    ASSERT_NEAR(Area(needle), 2.0f, 1e-5f);
    struct Case {
        float cutout;
        bool inverted;
        float area, minY, maxY;
    };
    const Case cases[] = {
        {1.0f, false, 2.0f, -1.0f, 1.0f},  {0.5f, false, 1.0f, -1.0f, 0.0f}, {0.25f, false, 0.5f, -1.0f, -0.5f},
        {0.25f, true, 0.5f, 0.5f, 1.0f},   {0.75f, true, 1.5f, -0.5f, 1.0f}, {2.0f, false, 2.0f, -1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cutout << (c.inverted ? " inverted" : ""));
        const Mesh cut = MeshCutout::CutAlongAxis(needle, {0, -1, 0}, {0, 1, 0}, c.cutout, c.inverted);
        EXPECT_NEAR(Area(cut), c.area, 1e-5f);
        float lo = 1e9f, hi = -1e9f;
        for (const glm::vec3& v : cut.vertices) {
            lo = std::min(lo, v.y);
            hi = std::max(hi, v.y);
        }
        EXPECT_NEAR(lo, c.minY, 1e-5f);
        EXPECT_NEAR(hi, c.maxY, 1e-5f);
        EXPECT_EQ(cut.colors.size(), cut.vertices.size());
        EXPECT_EQ(cut.uv.size(), cut.vertices.size());
    }
    // The front's cut-out and the back's inverse cut-out at the same depth make the whole.
    for (float m : {0.1f, 0.4f, 0.9f}) {
        const float front = Area(MeshCutout::CutAlongAxis(needle, {0, -1, 0}, {0, 1, 0}, 1.0f - m, false));
        const float back = Area(MeshCutout::CutAlongAxis(needle, {0, -1, 0}, {0, 1, 0}, m, true));
        EXPECT_NEAR(front + back, 2.0f, 1e-5f) << m;
    }
}

TEST(MeshCutout, CutCornersTakeInterpolatedColourAndUv) {
    const Mesh cut = MeshCutout::CutAlongAxis(Needle(), {0, -1, 0}, {0, 1, 0}, 0.5f, false);
    bool sawCut = false;
    for (std::size_t i = 0; i < cut.vertices.size(); ++i) {
        if (std::fabs(cut.vertices[i].y) > 1e-6f) continue;
        sawCut = true;
        EXPECT_NEAR(cut.colors[i].r, 0.5f, 1e-5f);
        EXPECT_NEAR(cut.colors[i].b, 0.5f, 1e-5f);
        EXPECT_NEAR(cut.uv[i].y, 0.5f, 1e-5f);
    }
    EXPECT_TRUE(sawCut);
}

TEST(MeshCutout, DegenerateInputKeepsEverythingOrNothingSafely) {
    Mesh needle = Needle();
    EXPECT_TRUE(MeshCutout::CutAlongAxis(needle, {0, -1, 0}, {0, 1, 0}, 0.0f, false).triangles.empty());
    EXPECT_TRUE(MeshCutout::CutAlongAxis(needle, {0, -1, 0}, {0, 1, 0}, -3.0f, true).triangles.empty());
    EXPECT_TRUE(MeshCutout::CutAlongAxis(needle, {0, -1, 0}, {0, 1, 0}, std::numeric_limits<float>::quiet_NaN(), false)
                    .triangles.empty());
    // An axis of no length: the whole model for any positive cut-out.
    EXPECT_NEAR(Area(MeshCutout::CutAlongAxis(needle, {0, 0, 0}, {0, 0, 0}, 0.3f, false)), 2.0f, 1e-5f);
    EXPECT_NEAR(Area(MeshCutout::ClipByPlane(needle, {0, 0, 0}, {0, 0, 0})), 2.0f, 1e-5f);
    // Triangles naming missing vertices are dropped; colours of the wrong count are left out.
    needle.triangles.insert(needle.triangles.end(), {0, 1, 99, -1, 0, 1});
    needle.colors.pop_back();
    const Mesh cut = MeshCutout::ClipByPlane(needle, {0, 0, 0}, {0, 1, 0});
    EXPECT_NEAR(Area(cut), 1.0f, 1e-5f);
    EXPECT_TRUE(cut.colors.empty());
}

TEST(CutoutMeshRenderer, CutsAgainOnlyWhenAValueChanges) {
    engine::Log::SetEcho(false);
    engine::Engine eng;
    auto& object = engine::SceneObject::Create("Needle");
    auto& renderer = object.AddComponent<render::CutoutMeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(Needle());
    renderer.axisStart = {0, -1, 0};
    renderer.axisEnd = {0, 1, 0};
    const Mesh* first = &renderer.CutMesh();
    EXPECT_NEAR(Area(*first), 2.0f, 1e-5f);
    EXPECT_EQ(&renderer.CutMesh(), first);  // unchanged values: the same cut
    renderer.SetFloat("_Cutout", 0.5f);
    renderer.SetFloat("_IsInverted", 1.0f);
    EXPECT_EQ(renderer.GetFloat("_IsInverted"), 1.0f);
    EXPECT_NEAR(Area(renderer.CutMesh()), 1.0f, 1e-5f);
    for (const glm::vec3& v : renderer.CutMesh().vertices) EXPECT_GE(v.y, -1e-6f);
    engine::LogCapture capture;
    renderer.SetFloat("_Glossiness", 0.2f);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(renderer.cutout, 0.5f);
    // The whole model stays as it was.
    EXPECT_NEAR(Area(*renderer.mesh), 2.0f, 1e-5f);
}

}  // namespace
