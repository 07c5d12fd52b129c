/*
 * Runs scene components through a real engine step and checks the pixels that come out. Each test
 * places objects, calls Frame() to step the engine, which makes the render system draw into a
 * headless target, and samples colours at world positions with AtWorld. The fixture's camera
 * clears to white, so white means that nothing was drawn at that spot.
 */
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugLines.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <array>

using namespace render;

namespace {

// Engine, headless target and render system; one orthographic camera of size 5 at z -10,
// so one world unit is 96 pixels and the world origin is pixel (270, 480).
class Components : public ::testing::Test {
protected:
    // The order matters: the render system is built on references to the engine and the target, so
    // both must exist first. The camera comes last, as scene objects need the engine.
    void SetUp() override {
        engine::Log::SetEcho(false);
        RenderTargetOptions o;
        o.headless = true;
        target = RenderTarget::Create(o);
        ASSERT_TRUE(target);
        engine = std::make_unique<engine::Engine>();
        system = std::make_unique<RenderSystem>(*engine, *target);
        cameraObject = &engine::SceneObject::Create("Main Camera");
        cameraObject->transform().SetPosition({0, 0, -10});
        camera = &cameraObject->AddComponent<Camera>();
        camera->orthographic = true;
        camera->backgroundColor = Color::White();
    }
    // Reverse of SetUp: the system goes first, because it refers to the other two.
    void TearDown() override {
        system.reset();
        engine.reset();
        target.reset();
    }

    std::array<int, 3> AtWorld(float x, float y) {
        auto px = target->ReadPixels();
        // World y points up while the pixel rows run from the top down, hence the flip. For (2, 2)
        // the column is 270 + 192 = 462 and the row is 959 - (480 + 192) = 287. This holds only
        // for the fixture's camera position and size, and the point must be in view because the
        // index is not checked.
        int sx = 270 + static_cast<int>(x * 96), sy = 959 - (480 + static_cast<int>(y * 96));
        std::size_t i = (static_cast<std::size_t>(sy) * 540 + static_cast<std::size_t>(sx)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    // The software target keeps the presented frame, so it can be read afterwards.
    void Frame() { engine->Step(); }

    // The quad is one unit wide and centred on its object, so it covers 96 pixels around the given
    // point.
    MeshRenderer& Quad(const char* name, const Color& c, glm::vec3 at) {
        auto& o = engine::SceneObject::Create(name);
        o.transform().SetPosition(at);
        auto& r = o.AddComponent<MeshRenderer>();
        r.mesh = std::make_shared<Mesh>(Mesh::Quad({1, 1}));
        r.color = c;
        return r;
    }

    // Members are destroyed in reverse order of declaration, so even without TearDown the system
    // would go before the engine and the target.
    std::unique_ptr<RenderTarget> target;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<RenderSystem> system;
    engine::SceneObject* cameraObject = nullptr;
    Camera* camera = nullptr;
};

using Rgb = std::array<int, 3>;
constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

}  // namespace

TEST_F(Components, EnabledRenderersOnActiveObjectsAreDrawnEachFrame) {
    auto& red = Quad("red", Color::Red(), {0, 0, 0});
    auto& blue = Quad("blue", Color::Blue(), {2, 0, 0});
    auto& hidden = Quad("hidden", Color::Blue(), {-2, 0, 0});
    hidden.gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(system->framesRendered(), 1);
    EXPECT_EQ(AtWorld(0, 0), kRed);
    EXPECT_EQ(AtWorld(2, 0), kBlue);
    EXPECT_EQ(AtWorld(-2, 0), kWhite);

    blue.SetEnabled(false);
    red.gameObject().transform().SetPosition({0, 2, 0});
    hidden.gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(AtWorld(2, 0), kWhite);
    EXPECT_EQ(AtWorld(0, 2), kRed);
    // The old place is white again: each frame is cleared and redrawn from the current transforms.
    EXPECT_EQ(AtWorld(0, 0), kWhite);
    EXPECT_EQ(AtWorld(-2, 0), kBlue);

    engine::DestroyImmediate(&red.gameObject());
    Frame();  // the destroyed renderer is no longer listed
    EXPECT_EQ(AtWorld(0, 2), kWhite);
}

TEST_F(Components, MainCameraIsTheEnabledOneWithTheLowestDepth) {
    EXPECT_EQ(Camera::main(), camera);
    auto& second = engine::SceneObject::Create("Second").AddComponent<Camera>();
    // The lower depth makes the new camera main, and disabling it hands the role back to the
    // first.
    second.depth = -1.0f;
    EXPECT_EQ(Camera::main(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::main(), camera);
    // With the second camera still disabled, no usable camera remains, so main() is null.
    cameraObject->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    cameraObject->SetActive(true);

    // The camera follows its transform and the screen size of the target.
    cameraObject->transform().SetPosition({1, 2, -10});
    // The point is straight ahead of the moved camera, so it lands in the middle of the 540 x 960
    // screen at depth 10.
    glm::vec3 s = camera->WorldToScreenPoint({1, 2, 0});
    EXPECT_NEAR(s.x, 270.0f, 1e-3f);
    EXPECT_NEAR(s.y, 480.0f, 1e-3f);
    EXPECT_NEAR(s.z, 10.0f, 1e-4f);
    Ray r = camera->ScreenPointToRay({0, 0, 0});
    // Pixel (0, 0) is the bottom-left corner, half the view height below the camera: 2 - 5 = -3.
    EXPECT_NEAR(r.origin.y, 2.0f - 5.0f, 1e-3f);
}

TEST_F(Components, LineAndSpriteRenderersDraw) {
    auto& lineObject = engine::SceneObject::Create("Line");
    lineObject.transform().SetPosition({0, 3, 0});
    auto& line = lineObject.AddComponent<LineRenderer>();
    line.useWorldSpace = false;  // points follow the object
    // Two points make 0 and 1 the valid indices, so the write to index 5 below must have no
    // effect.
    line.SetPositionCount(2);
    line.SetPosition(0, {-2, 0, 0});
    line.SetPosition(1, {2, 0, 0});
    line.SetPosition(5, {9, 9, 9});  // ignored
    line.SetStartWidth(0.4f);
    line.SetEndWidth(0.4f);
    line.SetColors(Color::Red(), Color::Red());

    auto& spriteObject = engine::SceneObject::Create("Sprite");
    spriteObject.transform().SetPosition({0, -2, 0});
    auto& sprite = spriteObject.AddComponent<SpriteRenderer>();
    // No image is set, so the sprite is drawn as a one-unit block in its colour.
    sprite.sprite.fallbackSize = {1, 1};
    sprite.color = Color::Blue();
    Frame();
    // A width of 0.4 around y = 3 covers 2.8 to 3.2, so 3.1 is inside the line and 3.3 is outside.
    EXPECT_EQ(AtWorld(1.5f, 3.1f), kRed);
    EXPECT_EQ(AtWorld(1.5f, 3.3f), kWhite);
    EXPECT_EQ(AtWorld(0, -2), kBlue);
    EXPECT_FLOAT_EQ(line.startWidth(), 0.4f);
}

// A camera paints the renderers of the layers its mask holds (all by default); debug lines,
// drawn for no object, show in every camera.
TEST_F(Components, CamerasDrawOnlyTheLayersOfTheirMask) {
    EXPECT_EQ(camera->cullingMask, 0xFFFFFFFFu);
    Quad("default", Color::Red(), {0, 0, 0});
    auto& ui = Quad("ui", Color::Blue(), {2, 0, 0});
    ui.gameObject().SetLayer(5);
    auto& top = Quad("top", Color::Green(), {-2, 0, 0});
    // Layer 31 is the top bit of the 32-bit mask. The masks below shift 1u so that this bit is
    // reached in unsigned arithmetic.
    top.gameObject().SetLayer(31);
    constexpr Rgb kGreen{0, 255, 0};

    Frame();
    EXPECT_EQ(AtWorld(0, 0), kRed);
    EXPECT_EQ(AtWorld(2, 0), kBlue);
    EXPECT_EQ(AtWorld(-2, 0), kGreen);

    camera->cullingMask = 1u << 5;
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kWhite);
    EXPECT_EQ(AtWorld(2, 0), kBlue);
    EXPECT_EQ(AtWorld(-2, 0), kWhite);

    // Bits 0 and 31 together: the quad left on its default layer shows again, and the one on layer
    // 5 is hidden.
    camera->cullingMask = (1u << 0) | (1u << 31);
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kRed);
    EXPECT_EQ(AtWorld(2, 0), kWhite);
    EXPECT_EQ(AtWorld(-2, 0), kGreen);

    camera->cullingMask = 0;
    // The line width and the list of lines belong to DebugLines itself, not to the fixture. The
    // width is saved here, and both are reset at the end so that later tests are not affected.
    const float width = DebugLines::width();
    DebugLines::SetWidth(0.1f);
    DebugLines::Add({0, -3, 0}, {0, 3, 0}, Color::Blue());
    Frame();
    // The line is 0.1 wide at x = 0, so x = 0.5 lies well clear of it.
    EXPECT_EQ(AtWorld(0.5f, 0), kWhite);
    EXPECT_EQ(AtWorld(-2, 0), kWhite);
    EXPECT_EQ(AtWorld(0, 1), kBlue);  // the debug line
    DebugLines::Clear();
    DebugLines::SetWidth(width);
}

// Two cameras over the same place: the one drawn later (higher depth) and not clearing shows
// its own layers over the other's.
TEST_F(Components, TwoCamerasSplitTheLayers) {
    Quad("world", Color::Red(), {0, 0, 0});
    auto& overlay = Quad("overlay", Color::Blue(), {0, 0, 0});
    overlay.gameObject().SetLayer(3);
    // Covers x from 0 to 1 and overlaps the right half of the red quad, which covers -0.5 to 0.5.
    // At z = -1 it is also nearer to the cameras.
    overlay.transform().SetPosition({0.5f, 0, -1});
    // Every layer except 3, so the first camera leaves the overlay to the second.
    camera->cullingMask = ~(1u << 3);
    auto& uiObject = engine::SceneObject::Create("UI Camera");
    uiObject.transform().SetPosition({0, 0, -10});
    auto& uiCamera = uiObject.AddComponent<Camera>();
    uiCamera.orthographic = true;
    uiCamera.depth = 1;
    // Without this the second camera would clear the picture and wipe out the red quad already
    // drawn.
    uiCamera.clearFlags = CameraClearFlags::Nothing;
    uiCamera.cullingMask = 1u << 3;
    Frame();
    EXPECT_EQ(AtWorld(-0.25f, 0), kRed);  // only the world camera draws the red quad
    EXPECT_EQ(AtWorld(0.25f, 0), kBlue);  // the overlay on top, from the second camera
    EXPECT_EQ(AtWorld(0.75f, 0), kBlue);
    // Past the overlay's right edge at x = 1, the white cleared by the first camera is still
    // there.
    EXPECT_EQ(AtWorld(1.25f, 0), kWhite);
}
