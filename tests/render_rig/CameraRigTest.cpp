// The camera rig: the live virtual camera of the highest priority is followed (the last enabled
// on a tie), the first viewpoint is a cut, later switches glide with an ease-in-out over the
// blend time, a follow target carries its viewpoint, and a disabled brain leaves the camera.
#include "tests/engine/EngineFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Rig/CameraBrain.h"
#include "platform/render/Rig/VirtualCamera.h"

#include <glm/gtc/quaternion.hpp>

using render::CameraBrain;
using render::VirtualCamera;

namespace {

class CameraRig : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneObject& o = engine::SceneObject::Create("Main Camera");
        camera = &o.AddComponent<render::Camera>();
        brain = &o.AddComponent<CameraBrain>();
        brain->blendTime = 0.5f;
    }
    VirtualCamera& Make(const std::string& name, int priority, glm::vec3 at, float fov = 60.0f) {
        engine::SceneObject& o = engine::SceneObject::Create(name);
        auto& v = o.AddComponent<VirtualCamera>();
        v.priority = priority;
        v.fieldOfView = fov;
        o.transform().SetPosition(at);
        return v;
    }
    glm::vec3 At() const { return camera->transform().position(); }
    render::Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraRig, HighestPriorityWinsAndTheLastEnabledBreaksATie) {
    VirtualCamera& a = Make("A", 10, {0, 0, -10});
    VirtualCamera& b = Make("B", 20, {5, 0, -10});
    VirtualCamera& c = Make("C", 20, {9, 0, -10});
    EXPECT_EQ(VirtualCamera::Best(), &c);
    b.gameObject().SetActive(false);
    b.gameObject().SetActive(true);  // enabled again: now the last
    EXPECT_EQ(VirtualCamera::Best(), &b);
    b.SetEnabled(false);
    c.gameObject().SetActive(false);
    EXPECT_EQ(VirtualCamera::Best(), &a);
    a.priority = -5;
    EXPECT_EQ(VirtualCamera::Best(), &a);  // the only live one
    a.gameObject().SetActive(false);
    EXPECT_EQ(VirtualCamera::Best(), nullptr);
    EXPECT_TRUE(VirtualCamera::allLive().empty());
}

TEST_F(CameraRig, FirstViewpointIsACutLaterOnesGlide) {
    VirtualCamera& a = Make("A", 10, {0, 0, -10}, 40.0f);
    Steps(2);
    EXPECT_EQ(brain->activeVirtualCamera(), &a);
    EXPECT_EQ(At(), glm::vec3(0, 0, -10));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
    EXPECT_FALSE(brain->isBlending());

    VirtualCamera& b = Make("B", 20, {6, 0, -10}, 80.0f);
    b.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    eng->Step();  // the switch: the glide starts where the camera stands
    EXPECT_EQ(brain->activeVirtualCamera(), &b);
    EXPECT_TRUE(brain->isBlending());
    EXPECT_NEAR(At().x, 0.0f, 1e-5f);
    // Half the blend time later (15 frames of 1/60 s): halfway, the ease-in-out's middle.
    Steps(15);
    EXPECT_NEAR(At().x, 3.0f, 1e-3f);
    EXPECT_NEAR(camera->fieldOfView, 60.0f, 1e-3f);
    // A quarter in, the ease-in-out has covered less than a quarter.
    // (checked on the way back below)
    Steps(15);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_NEAR(At().x, 6.0f, 1e-5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80.0f);
    const glm::quat r = camera->transform().rotation();
    EXPECT_NEAR(std::abs(glm::dot(r, b.transform().rotation())), 1.0f, 1e-5f);

    b.gameObject().SetActive(false);  // back to A
    eng->Step();
    Steps(7);  // 7.5 frames would be a quarter; 7 frames = 0.1167 s of 0.5 s
    const float t = 7.0f / 30.0f;
    const float eased = t * t * (3 - 2 * t);
    EXPECT_NEAR(At().x, 6.0f - 6.0f * eased, 1e-3f);
    EXPECT_LT(6.0f - At().x, 6.0f * t);  // slower than linear at the start
}

TEST_F(CameraRig, FollowTargetCarriesItsViewpoint) {
    engine::SceneObject& player = engine::SceneObject::Create("Player");
    VirtualCamera& v = Make("Follow", 10, {0, 0, 0});
    v.follow = &player.transform();
    v.followOffset = {0, 2, -8};
    Steps(2);
    EXPECT_EQ(At(), glm::vec3(0, 2, -8));
    player.transform().SetPosition({4, 1, 0});
    eng->Step();
    EXPECT_EQ(At(), glm::vec3(4, 3, -8));
    EXPECT_EQ(v.transform().position(), glm::vec3(4, 3, -8));  // the viewpoint's object shows it
}

TEST_F(CameraRig, ZeroBlendTimeCutsAndADisabledBrainLeavesTheCamera) {
    brain->blendTime = 0;
    Make("A", 10, {1, 0, -10});
    Steps(2);
    Make("B", 20, {7, 0, -10});
    eng->Step();
    EXPECT_EQ(At(), glm::vec3(7, 0, -10));
    brain->SetEnabled(false);
    Make("C", 30, {-3, 0, -10});
    Steps(3);
    EXPECT_EQ(At(), glm::vec3(7, 0, -10));
}

TEST_F(CameraRig, WithoutViewpointsTheCameraStays) {
    camera->transform().SetPosition({2, 2, -5});
    Steps(3);
    EXPECT_EQ(At(), glm::vec3(2, 2, -5));
    EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
}

TEST(CameraPose, LerpClampsAndTakesTheShorterTurn) {
    render::CameraPose a, b;
    b.position = {10, 0, 0};
    b.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    EXPECT_EQ(render::CameraPose::Lerp(a, b, 2.0f).position, b.position);
    EXPECT_EQ(render::CameraPose::Lerp(a, b, -1.0f).position, a.position);
    EXPECT_EQ(render::CameraPose::Lerp(a, b, std::nanf("")).position, a.position);
    const glm::quat half = render::CameraPose::Lerp(a, b, 0.5f).rotation;
    EXPECT_NEAR(glm::degrees(glm::angle(half)), 45.0f, 1e-3f);
}

}  // namespace
