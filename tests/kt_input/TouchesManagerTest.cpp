// The tracked-pointer list with scripted pointer input: fingers by id in the engine's order,
// the mouse as pointer -1, a lift or loss of one pointer restarting the tracking of all,
// disabled input, world start points and frozen pointers.
#include "tests/ui/UiFixture.h"
#include "platform/render/Camera.h"
#include "toolkit/Input/TouchesManager.h"

#include <memory>
#include <vector>

using engine::InputScript;
using engine::TouchPhase;
using KestruneTools::Touch;
using KestruneTools::TouchesManager;

namespace {

class TouchesManagerTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        manager = &TouchesManager::instance();
        manager->onInputDown.Add([this] { ++downs; });
        Steps(1);  // the manager starts
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& t : manager->touches) ids.push_back(t->id);
        return ids;
    }
    void Run(std::shared_ptr<InputScript> s) { engine::Input::RunScript(std::move(s)); }
    TouchesManager* manager = nullptr;
    int downs = 0;
};

TEST_F(TouchesManagerTest, LiftingOneOfTwoFingersRestartsTheTrackingOfTheOther) {
    auto s = std::make_shared<InputScript>();
    s->Pointer(0, 0, TouchPhase::Began, {100, 100})
        .Pointer(1, 1, TouchPhase::Began, {500, 500})
        .Pointer(2, 0, TouchPhase::Moved, {120, 100})
        .Pointer(3, 1, TouchPhase::Ended, {500, 500})
        .Pointer(8, 0, TouchPhase::Ended, {120, 100});
    Run(s);
    struct Frame {
        std::vector<int> ids;
        int downs;
    } frames[] = {
        {{0}, 1},     // finger 0 down
        {{0, 1}, 2},  // the second finger joins; its own onInputDown
        {{0, 1}, 2},  // finger 0 moves
        {{0, 1}, 2},  // finger 1 reported as ended in its last frame
        {{}, 2},      // finger 1 gone: the whole list is emptied
        {{0}, 3},     // finger 0 comes back as a new pointer
    };
    std::shared_ptr<Touch> firstTracking;
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        eng->Step();
        EXPECT_EQ(Ids(), frames[i].ids) << "frame " << i;
        EXPECT_EQ(downs, frames[i].downs) << "frame " << i;
        if (i == 2) firstTracking = manager->GetTouch(0);
    }
    const auto again = manager->GetTouch(0);
    ASSERT_TRUE(again);
    EXPECT_NE(again, firstTracking);                        // replaced, not reused
    EXPECT_EQ(again->startScreenCoo, glm::vec2(120, 100));  // starts where the finger is now
    EXPECT_EQ(firstTracking->startScreenCoo, glm::vec2(100, 100));
    EXPECT_EQ(firstTracking->currScreenCoo, glm::vec2(120, 100));  // frozen at its last update
    EXPECT_TRUE(again->exists);
}

TEST_F(TouchesManagerTest, HeldMouseIsPointerMinusOneWithItsMovementAsDelta) {
    auto s = std::make_shared<InputScript>();
    s->Pointer(0, -1, TouchPhase::Began, {100, 200})
        .Pointer(1, -1, TouchPhase::Moved, {130, 210})
        .Pointer(2, -1, TouchPhase::Moved, {130, 250})
        .Pointer(3, -1, TouchPhase::Ended, {130, 250});
    Run(s);
    eng->Step();
    ASSERT_EQ(Ids(), std::vector<int>{-1});
    EXPECT_EQ(manager->touches[0]->deltaScreenCoo, glm::vec2(0, 0));
    eng->Step();
    EXPECT_EQ(manager->touches[0]->deltaScreenCoo, glm::vec2(30, 10));
    eng->Step();
    EXPECT_EQ(manager->touches[0]->deltaScreenCoo, glm::vec2(0, 40));
    EXPECT_EQ(manager->touches[0]->currScreenCoo, glm::vec2(130, 250));
    EXPECT_EQ(manager->touches[0]->startScreenCoo, glm::vec2(100, 200));
    eng->Step();  // released
    EXPECT_TRUE(manager->touches.empty());
    EXPECT_EQ(downs, 1);
}

TEST_F(TouchesManagerTest, FingersTakePrecedenceOverTheMouse) {
    auto s = std::make_shared<InputScript>();
    s->Pointer(0, -1, TouchPhase::Began, {10, 10}).Pointer(1, 3, TouchPhase::Began, {300, 300});
    Run(s);
    eng->Step();
    EXPECT_EQ(Ids(), std::vector<int>{-1});
    eng->Step();  // the mouse is still held, but a finger is down: the mouse is not reported
    EXPECT_EQ(Ids(), std::vector<int>{});
    eng->Step();
    EXPECT_EQ(Ids(), std::vector<int>{3});
}

TEST_F(TouchesManagerTest, DisabledInputTracksNothingAndRaisesNothing) {
    manager->inputEnabled = false;
    auto s = std::make_shared<InputScript>();
    s->Pointer(0, 0, TouchPhase::Began, {100, 100}).Pointer(0, -1, TouchPhase::Began, {50, 50});
    Run(s);
    for (int i = 0; i < 4; ++i) {
        eng->Step();
        EXPECT_TRUE(manager->touches.empty());
    }
    EXPECT_EQ(downs, 0);
    manager->inputEnabled = true;
    eng->Step();
    EXPECT_EQ(Ids(), std::vector<int>{0});
    EXPECT_EQ(downs, 1);
}

TEST_F(TouchesManagerTest, WorldStartComesFromTheWorldCamera) {
    auto& cam = engine::SceneObject::Create("Cam").AddComponent<render::Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 10;
    cam.transform().SetPosition({3, 4, -10});
    manager->worldCamera = &cam;
    auto t = manager->AddTouch(7, {540, 960 + 96});
    EXPECT_EQ(downs, 1);
    const glm::vec3 expected = cam.ScreenToWorldPoint({540, 960 + 96, 0});
    EXPECT_NEAR(t->startWorldCoo.x, expected.x, 1e-4f);
    EXPECT_NEAR(t->startWorldCoo.y, expected.y, 1e-4f);
    EXPECT_NEAR(t->startWorldCoo.x, 3.0f, 1e-4f);
    EXPECT_NEAR(t->startWorldCoo.y, 5.0f, 1e-4f);  // 96 px of 960 = a tenth of the half height 10
    EXPECT_FALSE(t->exists);
    EXPECT_EQ(manager->GetTouch(7), t);
    EXPECT_EQ(manager->GetTouch(8), nullptr);
}

TEST_F(TouchesManagerTest, ASecondManagerRemovesItself) {
    engine::SceneObject& other = engine::SceneObject::Create("Other");
    other.AddComponent<TouchesManager>();
    Steps(1);
    EXPECT_EQ(&TouchesManager::instance(), manager);
}

}  // namespace
