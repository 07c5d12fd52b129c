// The on-screen stick driven by UI drags from scripted pointers through the event system, and
// by the arrow keys and WASD.
#include "tests/support/ErrorLog.h"
#include "tests/ui/UiFixture.h"
#include "platform/ui/Events/EventSystem.h"
#include "toolkit/Input/Joystick.h"

#include <glm/geometric.hpp>

#include <cmath>

#include <vector>

using engine::InputScript;
using engine::TouchPhase;
using KestruneTools::Joystick;

namespace {

// Records what the stick raises in drags and ends, so that a test can check both the stick's state
// and which events led to it.
class JoystickTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The pointer drags reach the stick through this object; the keys and direct calls used in
        // later tests do not go through a drag.
        engine::SceneObject::Create("EventSystem").AddComponent<ui::EventSystem>();
        ui::Canvas& canvas = MakeCanvas();
        // The stick: 600 x 600 at the screen centre (540, 960), base and knob at its middle.
        ui::Image& area = MakeImage(canvas, "Stick", {0, 0}, {600, 600});
        // Sits on the image's own object, so a press inside the image, x from 240 to 840 and y
        // from 660 to 1260, can start a drag of the stick.
        stick = &area.gameObject().AddComponent<Joystick>();
        origin = &MakeRect(area, "Origin", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
        // Made under the base and then moved under the stick's area. With a common parent, the
        // anchored positions of knob and base can be subtracted directly.
        knob = &MakeRect(*origin, "Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
        // The knob sits beside the base in the stick's space.
        knob->transform().SetParent(&area.transform(), false);
        stick->originView = origin;
        stick->pointerView = knob;
        // The distance at which dragDir reaches length 1: a drag of 30 units gives 0.3.
        stick->maxDistance = 100;
        stick->isFixed = true;
        stick->Dragged.Add([this](glm::vec2 d) { drags.push_back(d); });
        stick->DragEnded.Add([this] { ++ends; });
        Steps(1);
    }
    // Frame numbers in a script count from this call, and frames must be large enough to reach its
    // last entry. A pointer or key left down stays down for the next script, which is how the
    // tests hold a drag, check it and then release it.
    void Play(std::shared_ptr<InputScript> s, int frames) {
        engine::Input::RunScript(std::move(s));
        Steps(frames);
    }
    Joystick* stick = nullptr;
    ui::RectTransform* origin = nullptr;
    ui::RectTransform* knob = nullptr;
    std::vector<glm::vec2> drags;
    int ends = 0;
    const glm::vec2 centre{540, 960};
};

TEST_F(JoystickTest, IdleBeforeAnyDrag) {
    EXPECT_EQ(stick->touchId(), Joystick::noTouchId);
    EXPECT_FALSE(stick->isMoving());
    EXPECT_FALSE(stick->isDragging());
    EXPECT_FALSE(knob->gameObject().activeSelf());
    EXPECT_TRUE(origin->gameObject().activeSelf());  // a fixed base stays visible
    EXPECT_EQ(stick->rect.get(), ui::RectTransform::Of(stick->gameObject()));
}

TEST_F(JoystickTest, DragBeyondTheMaximumPointsFullyThatWay) {
    auto s = std::make_shared<InputScript>();
    s->Pointer(0, 0, TouchPhase::Began, centre);
    // Moves 50, 100, 150 and then 200 px to the right, so the drag ends at twice the maximum
    // distance.
    for (int i = 1; i <= 4; ++i) s->Pointer(i, 0, TouchPhase::Moved, centre + glm::vec2(50.0f * i, 0));
    Play(s, 6);
    ASSERT_TRUE(stick->isDragging());
    EXPECT_EQ(stick->touchId(), 0);
    // Beyond the maximum the direction is cut to length 1, and the knob stays 100 units from the
    // base while the pointer is 200 px away.
    EXPECT_NEAR(stick->dragDir.x, 1.0f, 1e-5f);
    EXPECT_NEAR(stick->dragDir.y, 0.0f, 1e-5f);
    // Angles count from up and grow counter-clockwise, so right is -90 and up-right is -45.
    EXPECT_NEAR(stick->angle, -90.0f, 1e-4f);
    EXPECT_NEAR(knob->anchoredPosition.x - origin->anchoredPosition.x, 100.0f, 1e-4f);
    EXPECT_NEAR(knob->anchoredPosition.y - origin->anchoredPosition.y, 0.0f, 1e-4f);
    // Brings the angle into 0 to 360, so the check holds whether the transform gives it as -90 or
    // as 270.
    const float turn = std::fmod(origin->transform().localEulerAngles().z + 360.0f, 360.0f);
    EXPECT_NEAR(turn, 270.0f, 1e-3f);  // -90 degrees
    EXPECT_TRUE(knob->gameObject().activeSelf());
    // Dragged carries the screen movement since the previous drag event; together they add
    // up to the way from where the drag began.
    ASSERT_FALSE(drags.empty());
    glm::vec2 sum{0.0f};
    for (glm::vec2 d : drags) sum += d;
    EXPECT_NEAR(sum.x, 150.0f, 1e-3f);  // the drag began at the first move, 50 px out
    EXPECT_NEAR(sum.y, 0.0f, 1e-3f);
    EXPECT_EQ(stick->lastDragPosition, centre + glm::vec2(200, 0));

    auto end = std::make_shared<InputScript>();
    end->Pointer(0, 0, TouchPhase::Ended, centre + glm::vec2(200, 0));
    Play(end, 2);
    // The release raises DragEnded once and clears both the direction and the delta.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(stick->isMoving());
    EXPECT_EQ(stick->dragDir, glm::vec2(0, 0));
    EXPECT_EQ(stick->dragDelta, glm::vec2(0, 0));
    EXPECT_FALSE(knob->gameObject().activeSelf());
}

TEST_F(JoystickTest, AFreeBaseJumpsUnderTheFinger) {
    stick->isFixed = false;
    auto s = std::make_shared<InputScript>();
    const glm::vec2 press = centre + glm::vec2(-100, 50);
    s->Pointer(0, 0, TouchPhase::Began, press);
    s->Pointer(1, 0, TouchPhase::Moved, press + glm::vec2(0, 30));
    s->Pointer(2, 0, TouchPhase::Moved, press + glm::vec2(0, 60));
    Play(s, 4);
    ASSERT_TRUE(stick->isDragging());
    // The base sits where the drag began (the first position past the drag threshold).
    EXPECT_NEAR(origin->anchoredPosition.x, -100.0f, 1e-3f);
    // The press was 50 above the centre and the drag began 30 further up, so the base is at 80.
    // The pointer ends at 110, which leaves 30 for the direction.
    EXPECT_NEAR(origin->anchoredPosition.y, 80.0f, 1e-3f);
    EXPECT_NEAR(stick->dragDir.y, 0.3f, 1e-4f);  // 30 units up of 100
    EXPECT_NEAR(stick->angle, 0.0f, 1e-4f);      // 0 points up
}

TEST_F(JoystickTest, ASecondFingerNeitherTakesNorReleasesTheStick) {
    auto s = std::make_shared<InputScript>();
    s->Pointer(0, 0, TouchPhase::Began, centre)
        .Pointer(1, 0, TouchPhase::Moved, centre + glm::vec2(60, 0))
        .Pointer(2, 1, TouchPhase::Began, centre + glm::vec2(0, -100))
        .Pointer(3, 1, TouchPhase::Moved, centre + glm::vec2(0, -200))
        .Pointer(5, 1, TouchPhase::Ended, centre + glm::vec2(0, -200));
    Play(s, 7);
    // The second finger has gone down, moved and lifted by now. The stick still belongs to pointer
    // 0, and the lift of the other pointer has not raised DragEnded.
    EXPECT_EQ(stick->touchId(), 0);
    EXPECT_EQ(ends, 0);
    auto end = std::make_shared<InputScript>();
    end->Pointer(0, 0, TouchPhase::Ended, centre + glm::vec2(60, 0));
    Play(end, 2);
    EXPECT_EQ(stick->touchId(), Joystick::noTouchId);
    EXPECT_EQ(ends, 1);
}

TEST_F(JoystickTest, KeysDriveTheStickWithoutEvents) {
    auto s = std::make_shared<InputScript>();
    // An arrow and a letter together: the two sets of keys combine into one direction.
    s->Key(0, SDLK_UP, true).Key(0, SDLK_d, true);
    Play(s, 2);
    // The keys hold the stick under an id of their own, so it counts as moving but not as
    // dragging.
    EXPECT_EQ(stick->touchId(), Joystick::keyboardTouchId);
    EXPECT_TRUE(stick->isMoving());
    EXPECT_FALSE(stick->isDragging());
    // Up and right add up to (1, 1), which is scaled to length 1, or 0.7071 on each axis. A
    // diagonal is therefore no stronger than a single key.
    EXPECT_NEAR(stick->dragDir.x, 0.70710678f, 1e-5f);
    EXPECT_NEAR(stick->dragDir.y, 0.70710678f, 1e-5f);
    EXPECT_NEAR(glm::length(stick->dragDir), 1.0f, 1e-5f);
    EXPECT_NEAR(stick->angle, -45.0f, 1e-4f);
    EXPECT_TRUE(knob->gameObject().activeSelf());

    struct Case {
        SDL_Keycode key;
        glm::vec2 dir;
    } singles[] = {{SDLK_LEFT, {-1, 0}}, {SDLK_a, {-1, 0}}, {SDLK_DOWN, {0, -1}}, {SDLK_s, {0, -1}},
                   {SDLK_RIGHT, {1, 0}}, {SDLK_w, {0, 1}}};
    // Both keys must be up before the single keys are tried, or they would add to each direction.
    auto off = std::make_shared<InputScript>();
    off->Key(0, SDLK_UP, false).Key(0, SDLK_d, false);
    Play(off, 2);
    EXPECT_EQ(stick->touchId(), Joystick::noTouchId);
    EXPECT_EQ(stick->dragDir, glm::vec2(0, 0));
    EXPECT_FALSE(knob->gameObject().activeSelf());
    for (const Case& c : singles) {
        auto k = std::make_shared<InputScript>();
        // The key goes up in frame 2 and Play runs two frames, so the direction is read while the
        // key is still held. The two steps after the checks then play the release.
        k->Key(0, c.key, true).Key(2, c.key, false);
        Play(k, 2);
        EXPECT_NEAR(stick->dragDir.x, c.dir.x, 1e-5f) << SDL_GetKeyName(c.key);
        EXPECT_NEAR(stick->dragDir.y, c.dir.y, 1e-5f) << SDL_GetKeyName(c.key);
        Steps(2);
        EXPECT_FALSE(stick->isMoving());
    }
    // Neither pressing nor releasing keys raises Dragged or DragEnded.
    EXPECT_TRUE(drags.empty());
    EXPECT_EQ(ends, 0);
}

TEST_F(JoystickTest, ReleasingByIsMovingOrDisablingTheStick) {
    auto s = std::make_shared<InputScript>();
    s->Pointer(0, 0, TouchPhase::Began, centre).Pointer(1, 0, TouchPhase::Moved, centre + glm::vec2(80, 0));
    Play(s, 3);
    ASSERT_TRUE(stick->isDragging());
    stick->SetIsMoving(true);  // any value releases
    EXPECT_FALSE(stick->isMoving());
    EXPECT_EQ(stick->dragDir, glm::vec2(0, 0));

    // Takes the stick for an id without any pointer, so that disabling it has something to
    // release.
    stick->SetTouchId(4);
    stick->SetEnabled(false);
    EXPECT_FALSE(stick->isMoving());
    // The two releases in this test raise DragEnded once in total.
    EXPECT_EQ(ends, 1);
}

TEST_F(JoystickTest, HiddenStickShowsNoViewsWhileDriven) {
    stick->Hide();
    EXPECT_FALSE(stick->shown);
    // Setting an id makes the stick count as driven, which would show the knob if the stick were
    // not hidden.
    stick->SetTouchId(2);
    EXPECT_FALSE(knob->gameObject().activeSelf());
    EXPECT_FALSE(origin->gameObject().activeSelf());
    stick->Show();
    // The id is set again after Show(), and the views are checked after that call.
    stick->SetTouchId(2);
    EXPECT_TRUE(knob->gameObject().activeSelf());
    EXPECT_TRUE(origin->gameObject().activeSelf());
}

TEST_F(JoystickTest, ZeroMaximumDistanceIsReportedNotDividedBy) {
    testsupport::ErrorLog errors;
    stick->maxDistance = 0;
    stick->ApplyDragDir({50, 0});
    // The second call adds no second error, so a drag that lasts many frames does not fill the
    // log.
    stick->ApplyDragDir({50, 0});
    EXPECT_EQ(stick->dragDir, glm::vec2(0, 0));
    EXPECT_EQ(errors.count(), 1);
}

TEST_F(JoystickTest, ResetDragCentresTheStickOnTheLastDragPosition) {
    auto s = std::make_shared<InputScript>();
    s->Pointer(0, 0, TouchPhase::Began, centre).Pointer(1, 0, TouchPhase::Moved, centre + glm::vec2(0, 70));
    Play(s, 3);
    // Kept for the last check: a zero direction has no angle of its own, so the reset leaves the
    // previous one standing.
    const float angle = stick->angle;
    stick->ResetDrag();
    EXPECT_EQ(stick->dragDir, glm::vec2(0, 0));
    // The base moves to the last drag position, 70 above the centre, even though it is fixed. The
    // knob lands on the same point, which matches the zero direction.
    EXPECT_NEAR(origin->anchoredPosition.y, 70.0f, 1e-3f);
    EXPECT_EQ(knob->anchoredPosition, origin->anchoredPosition);
    EXPECT_EQ(stick->angle, angle);
}

}  // namespace
