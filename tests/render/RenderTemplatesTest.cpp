// Drawing components through templates: copies of live objects keep colours, sizes, orders,
// clips and shared meshes; descriptions name fields and colours by name.
#include "tests/engine/EngineFixture.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RegisterRenderComponents.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

using engine::SceneObject;
using namespace render;

namespace {

// googletest constructs a new fixture object for each test, so the registry starts empty every
// time and no registration carries over from one test to the next.
class RenderTemplates : public enginetest::EngineTest {
protected:
    // The base SetUp must be called by hand because this override replaces it. Registering the
    // same components twice has to be harmless, since more than one caller may register into one
    // registry.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRenderComponents(registry);
        RegisterRenderComponents(registry);  // again: no change, no error
    }
    reflect::Registry registry;
};

// Fills a parent and one child with values that differ from field to field, copies the parent and
// reads every setting back from the copy. Most values are compared exactly: a copy does no
// arithmetic, so even floats must arrive unchanged.
TEST_F(RenderTemplates, CopyKeepsCameraAndRendererLooks) {
    SceneObject& root = SceneObject::Create("Stage");
    Camera& cam = root.AddComponent<Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 7.5f;
    cam.backgroundColor = Color(0.1f, 0.2f, 0.3f, 0.4f);
    cam.clearFlags = CameraClearFlags::Nothing;
    cam.depth = 2.0f;
    cam.rect = {0.25f, 0.0f, 0.5f, 1.0f};
    // Bits 3 and 31 give 0x80000008. The top bit shows that the mask travels as an unsigned 32-bit
    // value; a path through a signed int or a float could change it.
    cam.cullingMask = (1u << 3) | (1u << 31);

    SceneObject& body = SceneObject::Create("Body", &root.transform());
    auto& mesh = body.AddComponent<MeshRenderer>();
    mesh.mesh = std::make_shared<Mesh>(Mesh::Quad({2.0f, 1.0f}));
    mesh.texture = Texture::Solid(2, 2, Color::Red());
    mesh.color = Color(0.5f, 0.6f, 0.7f, 0.8f);
    mesh.sortingOrder = 12;

    auto& line = body.AddComponent<LineRenderer>();
    line.SetPositions({{0, 0, 0}, {1, 2, 0}, {3, 1, 0}});
    line.useWorldSpace = false;
    // The curve is scaled by the multiplier, so 0.5 x 2 = 1.0 at the start and 0.25 x 2 = 0.5 at
    // the end. Those products are what the copy's startWidth and endWidth are checked against.
    line.widthCurve = AnimationCurve::Linear(0.5f, 0.25f);
    line.widthMultiplier = 2.0f;
    line.SetColors(Color::Green(), Color::Blue());
    line.textureMode = LineTextureMode::Tile;
    line.sortingOrder = -3;

    auto& sprite = body.AddComponent<SpriteRenderer>();
    sprite.sprite.pixelsPerUnit = 50.0f;
    sprite.sprite.pivot = {0.0f, 1.0f};
    sprite.flipY = true;

    auto& anim = body.AddComponent<Animator>();
    anim.clips = {{"show", 0.5f}, {"hide", 0.25f}};
    anim.speed = 1.5f;

    // The capture begins after the scene is built, so the zero errors expected below concern the
    // copying alone.
    engine::LogCapture log;
    SceneObject& copy = engine::Instantiate(root);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    const Camera* c = copy.GetComponent<Camera>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->orthographic);
    EXPECT_EQ(c->orthographicSize, 7.5f);
    EXPECT_EQ(c->backgroundColor, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(c->clearFlags, CameraClearFlags::Nothing);
    EXPECT_EQ(c->depth, 2.0f);
    EXPECT_EQ(c->rect.x, 0.25f);
    EXPECT_EQ(c->rect.width, 0.5f);
    EXPECT_EQ(c->cullingMask, (1u << 3) | (1u << 31));

    // Fatal on failure, because GetChild(0) on the next line is dereferenced at once.
    ASSERT_EQ(copy.transform().childCount(), 1);
    SceneObject& copyBody = copy.transform().GetChild(0)->gameObject();
    const auto* m = copyBody.GetComponent<MeshRenderer>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mesh, mesh.mesh);  // shared, as the original's
    EXPECT_EQ(m->texture, mesh.texture);
    EXPECT_EQ(m->color, mesh.color);
    EXPECT_EQ(m->sortingOrder, 12);

    const auto* l = copyBody.GetComponent<LineRenderer>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->positions(), line.positions());
    EXPECT_FALSE(l->useWorldSpace);
    EXPECT_FLOAT_EQ(l->startWidth(), 1.0f);
    EXPECT_FLOAT_EQ(l->endWidth(), 0.5f);
    EXPECT_EQ(l->colorGradient.Evaluate(1.0f), Color::Blue());
    EXPECT_EQ(l->textureMode, LineTextureMode::Tile);
    EXPECT_EQ(l->sortingOrder, -3);

    const auto* s = copyBody.GetComponent<SpriteRenderer>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sprite.pixelsPerUnit, 50.0f);
    EXPECT_EQ(s->sprite.pivot, glm::vec2(0.0f, 1.0f));
    EXPECT_TRUE(s->flipY);

    const auto* a = copyBody.GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    // Fatal on failure, because clips[1] is indexed below.
    ASSERT_EQ(a->clips.size(), 2u);
    EXPECT_EQ(a->clips[1].name, "hide");
    EXPECT_EQ(a->clips[1].length, 0.25f);
    EXPECT_EQ(a->speed, 1.5f);
}

TEST_F(RenderTemplates, DescriptionNamesFieldsAndColours) {
    engine::LogCapture log;
    // Instantiating a template yields a pointer, where copying a live object yields a reference,
    // so the result is checked for null before use. Enum values are given by name and colours by
    // their channels.
    SceneObject* o = engine::Instantiate(engine::Template(engine::Json::parse(R"({"name": "Cam", "components": [
        {"type": "render.Camera", "fields": {"orthographic": true, "orthographicSize": 3,
            "backgroundColor": {"r": 1, "g": 0.5, "b": 0, "a": 1}, "clearFlags": "Nothing", "cullingMask": 9}},
        {"type": "render.MeshRenderer", "fields": {"sortingOrder": 4, "color": {"r": 0, "g": 0, "b": 1, "a": 0.5}}}
    ]})")));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    const Camera* c = o->GetComponent<Camera>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->orthographic);
    EXPECT_EQ(c->orthographicSize, 3.0f);
    EXPECT_EQ(c->backgroundColor, Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(c->clearFlags, CameraClearFlags::Nothing);
    // 9 is binary 1001, so layers 0 and 3.
    EXPECT_EQ(c->cullingMask, 9u);
    const auto* m = o->GetComponent<MeshRenderer>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->sortingOrder, 4);
    EXPECT_EQ(m->color, Color(0.0f, 0.0f, 1.0f, 0.5f));
}

TEST_F(RenderTemplates, AssetNamesOnlyResolveWhileTheAssetLives) {
    // A description of a live mesh names it; once the mesh is gone the name finds nothing and
    // the copy's renderer draws nothing rather than something else.
    SceneObject& o = SceneObject::Create("Shape");
    auto& r = o.AddComponent<MeshRenderer>();
    r.mesh = std::make_shared<Mesh>(Mesh::Quad({1.0f, 1.0f}));
    // Describe has to run while the mesh is still held. The reset that follows drops the
    // renderer's ownership, and the name stored in the template then has nothing to resolve to.
    engine::Template t = engine::Template::Describe(o);
    r.mesh.reset();
    engine::LogCapture log;
    SceneObject* copy = engine::Instantiate(t);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->mesh, nullptr);
    // A name that cannot be resolved costs one error, but the object and its renderer are still
    // created.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

    // The names cover a missing id, an id that is no number, a number no live mesh has, a name
    // without the live prefix, and a texture name given to a mesh field.
    for (const char* name : {"live-mesh:", "live-mesh:x", "live-mesh:99999", "meshes/Quad", "live-texture:0"}) {
        engine::LogCapture bad;
        // The raw string is cut in two so the name lands between the JSON quotes, as in
        // {"resource": "live-mesh:x"}.
        const std::string text = std::string(R"({"name": "M", "components": [{"type": "render.MeshRenderer",
            "fields": {"mesh": {"resource": ")") + name + R"("}}}]})";
        SceneObject* m = engine::Instantiate(engine::Template(engine::Json::parse(text)));
        ASSERT_NE(m, nullptr) << name;
        EXPECT_EQ(m->GetComponent<MeshRenderer>()->mesh, nullptr) << name;
        EXPECT_EQ(bad.Count(engine::LogLevel::Error), 1) << name;
    }
}

}  // namespace
