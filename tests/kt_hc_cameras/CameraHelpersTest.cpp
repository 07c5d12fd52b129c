// Camera switching by name and index over the rig's virtual cameras, pursuit off, the camera
// selector's glide steps, the billboard and the per-camera fog switch drawn headless.
#include "tests/support/ErrorLog.h"
#include "tests/engine/EngineFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Rig/CameraBrain.h"
#include "platform/render/Rig/VirtualCamera.h"
#include "toolkit/HcUtils/Cameras/BillboardCameraAligned.h"
#include "toolkit/HcUtils/Cameras/CameraSelector.h"
#include "toolkit/HcUtils/Cameras/CameraSwitch.h"
#include "toolkit/HcUtils/Cameras/FogDisabler.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

using namespace HcUtils;

namespace {

// Runs small scenes frame by frame and checks where the camera ends up and which objects are
// active. The first fixture puts a brain on the main camera and three virtual cameras under a
// switch; activating one takes effect on the real camera at the next engine step. The second
// drives a selector that glides a parent transform towards a target point, with the frame time
// passed in by hand. The billboard and fog cases create their own engine and put the global time
// and render settings back at the end.
class CameraSwitching : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneObject& camObject = engine::SceneObject::Create("Main Camera");
        camObject.AddComponent<render::Camera>();
        brain = &camObject.AddComponent<render::CameraBrain>();
        // With no blend time the camera jumps to the new viewpoint in a single step, so positions
        // can be compared exactly.
        brain->blendTime = 0;
        rig = &engine::SceneObject::Create("Cameras");
        rig->SetActive(false);  // the switch collects its cameras at creation
        const char* names[] = {"Wide", "Closeup", "Top"};
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& v = engine::SceneObject::Create(names[i], &rig->transform());
            v.AddComponent<render::VirtualCamera>();
            // The x positions 0, 10 and 20 tell which virtual camera the real one is following.
            v.transform().SetPosition({static_cast<float>(i * 10), 0, -10});
            v.SetActive(i == 0);
            vcams.push_back(&v);
        }
        sw = &rig->AddComponent<CameraSwitch>();
        rig->SetActive(true);
        Steps(2);
    }
    std::vector<bool> Active() const {
        std::vector<bool> a;
        for (auto* v : vcams) a.push_back(v->activeSelf());
        return a;
    }
    // The brain sits on the main camera object, so its transform is the real camera's position.
    glm::vec3 CameraAt() const { return brain->transform().position(); }
    render::CameraBrain* brain = nullptr;
    engine::SceneObject* rig = nullptr;
    std::vector<engine::SceneObject*> vcams;
    CameraSwitch* sw = nullptr;
};

TEST_F(CameraSwitching, CollectsInactiveCamerasInHierarchyOrderAndFindsTheBrain) {
    ASSERT_EQ(sw->cameras.size(), 3u);
    EXPECT_EQ(&sw->cameras[1]->gameObject(), vcams[1]);
    EXPECT_EQ(sw->brain.get(), brain);  // on the main camera: none above the virtual cameras
    EXPECT_EQ(CameraSwitch::instance(), sw);
}

TEST_F(CameraSwitching, ByNameAndByIndex) {
    sw->ActivateCamera(std::string("Closeup"));
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));
    eng->Step();
    EXPECT_EQ(CameraAt(), glm::vec3(10, 0, -10));

    sw->ActivateCamera(2);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, true}));
    eng->Step();
    EXPECT_EQ(CameraAt(), glm::vec3(20, 0, -10));

    // A name that matches nothing still switches the other cameras off, so no camera is left
    // active.
    sw->ActivateCamera(std::string("closeup"));  // ordinal: case counts
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false}));
    sw->ActivateCamera(0);
    EXPECT_EQ(Active(), (std::vector<bool>{true, false, false}));
    // Indices just past the end, below zero and far outside all act like an unknown name.
    for (int outside : {3, -1, 100}) {
        sw->ActivateCamera(outside);
        EXPECT_EQ(Active(), (std::vector<bool>{false, false, false})) << outside;
    }
    eng->Step();
    // Camera 0 was switched on and off again without a step in between, so the real camera still
    // stands where camera 2 had put it.
    EXPECT_EQ(CameraAt(), glm::vec3(20, 0, -10));  // no live viewpoint: the camera stays
}

TEST_F(CameraSwitching, DisablePursuitClearsFollowTargetsAndStopsTheBrain) {
    engine::SceneObject& hero = engine::SceneObject::Create("Hero");
    // Each camera needs a target first, or the check that they were cleared would pass without any
    // work done.
    for (auto& c : sw->cameras) c->follow = &hero.transform();
    sw->DisablePursuit();
    for (auto& c : sw->cameras) EXPECT_FALSE(c->follow);
    EXPECT_FALSE(brain->enabled());
    sw->ActivateCamera(1);
    eng->Step();
    // Camera 1 stands at x = 10, but the disabled brain no longer carries the camera there, so it
    // stays at camera 0's place.
    EXPECT_EQ(CameraAt(), glm::vec3(0, 0, -10));
}

TEST_F(CameraSwitching, ASwitchWithoutCamerasIsReported) {
    // The log has to exist before the component is added, because the report may come as early as
    // its creation.
    testsupport::ErrorLog errors;
    engine::SceneObject& empty = engine::SceneObject::Create("Empty");
    auto& s = empty.AddComponent<CameraSwitch>();
    eng->Step();
    EXPECT_TRUE(errors.Contains("no virtual camera"));
    EXPECT_EQ(s.brain.get(), brain);  // the main camera's brain stands in
    // With an empty camera list both calls only have to return without failing.
    s.ActivateCamera(0);
    s.DisablePursuit();
}

// Three cameras are paired by index with three points 12 units apart on x, and a separate
// cinematic point lies 24 up on y. The selector is switched on only after both lists and the
// parent are set.
class Selector : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = &engine::SceneObject::Create("Rig").transform();
        engine::SceneObject& holder = engine::SceneObject::Create("Selector");
        holder.SetActive(false);
        selector = &holder.AddComponent<CameraSelector>();
        for (int i = 0; i < 3; ++i) {
            cams.push_back(&engine::SceneObject::Create("Cam" + std::to_string(i)));
            points.push_back(&engine::SceneObject::Create("Point" + std::to_string(i)).transform());
            points.back()->SetPosition({12.0f * static_cast<float>(i), 0, 0});
            selector->cameras.emplace_back(cams.back());
            selector->transforms.emplace_back(points.back());
        }
        cinematicPoint = &engine::SceneObject::Create("Cinematic").transform();
        cinematicPoint->SetPosition({0, 24, 0});
        selector->cameraParent = parent;
        selector->cinematicTransform = cinematicPoint;
        holder.SetActive(true);
    }
    engine::Transform* parent = nullptr;
    engine::Transform* cinematicPoint = nullptr;
    CameraSelector* selector = nullptr;
    std::vector<engine::SceneObject*> cams;
    std::vector<engine::Transform*> points;
};

TEST_F(Selector, StartsOnItsActiveIndexAndSwitchesExclusively) {
    eng->Step();
    EXPECT_EQ(selector->targetTransform.get(), points[0]);
    EXPECT_TRUE(cams[0]->activeSelf());
    EXPECT_FALSE(cams[1]->activeSelf());
    selector->SetActiveCamera(2);
    EXPECT_EQ(selector->targetTransform.get(), points[2]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cams[static_cast<std::size_t>(i)]->activeSelf(), i == 2);
        // The target points are switched together with their cameras, not just the cameras.
        EXPECT_EQ(points[static_cast<std::size_t>(i)]->gameObject().activeSelf(), i == 2);
    }
    testsupport::ErrorLog errors;
    // Index 5 is outside the list: one error is logged and the last target is kept, yet the camera
    // that was on goes off.
    selector->SetActiveCamera(5);
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(selector->targetTransform.get(), points[2]);  // kept
    EXPECT_FALSE(cams[2]->activeSelf());
    EXPECT_EQ(selector->Count(), 3);
}

TEST_F(Selector, GlideStepsAreAFractionOfTheRemainingWay) {
    eng->Step();
    selector->SetActiveCamera(1);  // 12 units to the right
    const float dt = 1.0f / 60.0f;
    struct Step {
        bool cinematic;
        // At 60 frames a second 1/12 per frame corresponds to 5 per second, and the cinematic 1/4
        // to 15 per second.
        float fraction;  // of the remaining distance per frame at 60 fps
    } steps[] = {{false, 1.0f / 12.0f}, {true, 1.0f / 4.0f}};
    for (const Step& s : steps) {
        // StartCinematic replaces the target, so the target position must be read after it.
        if (s.cinematic) selector->StartCinematic();
        const glm::vec3 target = selector->targetTransform->position();
        for (int i = 0; i < 5; ++i) {
            // The expected value starts from the actual position each frame, so rounding does not
            // add up. From x = 0 to 12 the first step gives 1, the second 1 + 11/12 = 1.917.
            const glm::vec3 before = parent->position();
            selector->Follow(dt);
            const glm::vec3 expected = before + (target - before) * s.fraction;
            EXPECT_NEAR(parent->position().x, expected.x, 1e-4f);
            EXPECT_NEAR(parent->position().y, expected.y, 1e-4f);
        }
    }
    EXPECT_TRUE(selector->cinematic);
    EXPECT_EQ(selector->targetTransform.get(), cinematicPoint);
    // After five cinematic frames y is about 18.3. A whole second would give a fraction far above
    // 1 and overshoot 24 if it were not limited.
    selector->Follow(1.0f);  // a long frame: clamped, right onto the target
    EXPECT_NEAR(parent->position().y, 24.0f, 1e-4f);
}

TEST_F(Selector, TurnsTowardTheTarget) {
    eng->Step();
    points[0]->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    selector->Follow(0.25f);  // fraction 0.5
    // Half of the 90 degree turn after a quarter of a second.
    EXPECT_NEAR(glm::degrees(glm::angle(parent->rotation())), 45.0f, 0.5f);
    selector->Follow(10.0f);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(parent->rotation(), points[0]->rotation())), 1.0f, 1e-5f);
}

// Hands the billboard a camera chosen by the test, in place of the one the base class would look
// up.
class FacingCamera : public BillboardCameraAligned {
public:
    render::Camera* cam = nullptr;
    render::Camera* Camera() const override { return cam; }
};

TEST(Billboard, TurnsLikeItsCameraOrStays) {
    engine::Log::SetEcho(false);
    // Fixed frame time is global. These cases have no fixture to restore it, so each sets it back
    // to 0 at its end.
    engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
    engine::Engine eng;
    auto& cam = engine::SceneObject::Create("Cam").AddComponent<render::Camera>();
    cam.transform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    auto& face = engine::SceneObject::Create("Label").AddComponent<FacingCamera>();
    face.cam = &cam;
    auto& plain = engine::SceneObject::Create("Plain").AddComponent<BillboardCameraAligned>();
    eng.Step();
    EXPECT_NEAR(std::abs(glm::dot(face.transform().rotation(), cam.transform().rotation())), 1.0f, 1e-6f);
    // Without the override the billboard does not pick up the scene's camera, so it keeps the
    // identity rotation (w comes first in glm's constructor).
    EXPECT_EQ(plain.transform().rotation(), glm::quat(1, 0, 0, 0));
    engine::Time::SetFixedFrameDelta(0);
}

TEST(FogSwitch, FogIsOffOnlyWhileItsCameraDraws) {
    engine::Log::SetEcho(false);
    engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
    // Render settings are global, so they are reset both before and after the scene.
    render::RenderSettings::Reset();
    {
        // The inner block destroys the render system, the target and the engine, in that order,
        // before the global settings are reset.
        engine::Engine eng;
        render::RenderTargetOptions options;
        // Headless drawing needs no window, and 64 by 64 is plenty because no pixel is checked.
        options.headless = true;
        options.width = 64;
        options.height = 64;
        auto target = render::RenderTarget::Create(options);
        ASSERT_TRUE(target);
        render::RenderSystem system(eng, *target);
        auto& world = engine::SceneObject::Create("World").AddComponent<render::Camera>();
        auto& ui = engine::SceneObject::Create("UiCamera").AddComponent<render::Camera>();
        // The higher depth makes this camera draw after World, which fixes the order of the
        // entries in seen.
        ui.depth = 1;
        auto& disabler = ui.gameObject().AddComponent<FogDisabler>();
        std::vector<std::pair<std::string, bool>> seen;
        auto h = render::RenderSystem::beforeCamera().Add([&](render::Camera& c) {
            seen.emplace_back(c.name(), render::RenderSettings::fog());
        });
        // Added after the disabler's handlers, so it sees the fog as set for each camera.
        render::RenderSettings::SetFog(true);
        eng.Step();
        // The callback list is static and the handler holds a reference to the local seen, so it
        // must be removed before seen goes out of scope.
        render::RenderSystem::beforeCamera().Remove(h);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0], (std::pair<std::string, bool>{"World", true}));
        // The fog is already off when the disabler's own camera is about to draw, while World
        // before it still saw it on.
        EXPECT_EQ(seen[1], (std::pair<std::string, bool>{"UiCamera", false}));
        EXPECT_TRUE(render::RenderSettings::fog());  // restored after the camera drew
        // The disabler remembers the state it found, here on, and restores that instead of simply
        // switching the fog on.
        EXPECT_TRUE(disabler.previousFogState);
        (void)world;
    }
    render::RenderSettings::Reset();
    engine::Time::SetFixedFrameDelta(0);
}

}  // namespace
