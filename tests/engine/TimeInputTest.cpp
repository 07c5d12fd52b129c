/*
 * Steps the engine frame by frame and checks what code running inside those frames sees of time
 * and input, plus the values the application object reports. Probe components record their
 * readings in FixedUpdate and Update, and the tests compare the records with the exact frames
 * expected. Events are scripted or injected before the steps that deliver them, so the order of
 * those calls and of the steps decides each result.
 */
#include "EngineFixture.h"

#include "platform/engine/Scene/Application.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Input/InputScript.h"

using namespace engine;
using namespace enginetest;

namespace {

class FixedCounter : public Component {
public:
    int fixed = 0;
    std::vector<float> fixedDeltas;
    void FixedUpdate() override {
        ++fixed;
        // Inside a fixed step deltaTime gives the length of the step, 0.02 s, and not that of the
        // frame.
        fixedDeltas.push_back(Time::deltaTime());
    }
};

// Frames last 1/60 s and fixed steps 0.02 s: one frame (0.0167 s) is too short for a step, two
// (0.033 s) hold one, six (0.1 s) hold five. The six-frame case ends right on a step boundary, so
// rounding in the accumulated time would show there.
TEST_F(EngineTest, FixedStepsAccumulateFromTheScaledFrameTime) {
    auto& c = SceneObject::Create("c").AddComponent<FixedCounter>();
    int solverSteps = 0;
    eng->afterFixedStep.Add([&] { ++solverSteps; });
    struct Case {
        int frames;
        int expected;  // total fixed steps after that many frames
    } cases[] = {{1, 0}, {2, 1}, {6, 5}, {60, 50}, {600, 500}};
    int done = 0;
    for (const Case& k : cases) {
        Steps(k.frames - done);
        done = k.frames;
        EXPECT_EQ(Time::fixedStepCount(), k.expected) << k.frames << " frames";
    }
    // The component starts in frame 1, so it sees every step.
    EXPECT_EQ(c.fixed, 500);
    EXPECT_EQ(solverSteps, 500);
    EXPECT_FLOAT_EQ(c.fixedDeltas.front(), 0.02f);
    EXPECT_NEAR(Time::time(), 10.0f, 1e-3f);

    Time::SetTimeScale(0.5f);  // half speed: 25 steps per 60 frames
    Steps(60);
    EXPECT_EQ(Time::fixedStepCount(), 525);
    Time::SetTimeScale(0);
    Steps(60);
    EXPECT_EQ(Time::fixedStepCount(), 525);
    // Unscaled time ignores both scale changes: 600 + 60 + 60 frames of 1/60 s make 12 s.
    EXPECT_NEAR(Time::unscaledTime(), 12.0f, 1e-3f);
}

TEST_F(EngineTest, LongFrameIsCappedAtTheMaximumFixedSteps) {
    // A frame of 1 s has room for 50 steps of 0.02 s; the cap lets 5 run.
    Time::SetFixedFrameDelta(1.0f);
    Time::SetMaxFixedStepsPerFrame(5);
    eng->Step();
    EXPECT_EQ(Time::fixedStepCount(), 5);
    eng->Step();
    EXPECT_EQ(Time::fixedStepCount(), 10);  // the dropped rest does not pile up
}

class PointerProbe : public Component {
public:
    std::vector<std::string> seen;
    void Update() override {
        std::string s = std::to_string(Time::frameCount()) + ":";
        if (Input::GetMouseButtonDown(0)) s += "down";
        if (Input::GetMouseButton(0)) s += "held";
        if (Input::GetMouseButtonUp(0)) s += "up";
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            // Indexed by the numeric value of the phase, so the letters must keep the order of the
            // TouchPhase enum and cover its last value.
            static const char* names[] = {"B", "M", "S", "E", "C"};
            s += " t" + std::to_string(t.fingerId) + names[static_cast<int>(t.phase)] + "(" +
                 std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y)) + ")";
        }
        if (Input::GetKeyDown(SDLK_SPACE)) s += " space";
        seen.push_back(s);
    }
};

TEST_F(EngineTest, ScriptedPointerInputReachesComponentsInTheRightFrames) {
    auto& probe = SceneObject::Create("p").AddComponent<PointerProbe>();
    auto script = std::make_shared<InputScript>();
    // Script frame n is seen in engine frame n + 1: the tap at 0 is down in frame 1 and up in
    // frame 2, and the key set at 1 shows in frame 2. The drag starts at 2, moves in two halves by
    // way of (50,25) and ends one frame after the last move.
    script->Tap(0, {10, 20})
        .Drag(2, {0, 0}, {100, 50}, 2, 0)
        .Key(1, SDLK_SPACE, true)
        .Key(2, SDLK_SPACE, false);
    Input::RunScript(script);
    Steps(7);
    EXPECT_EQ(probe.seen, (Lines{"1:downheld", "2:up space", "3: t0B(0,0)", "4: t0M(50,25)", "5: t0M(100,50)",
                                 "6: t0E(100,50)", "7:"}));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10, 20));
    EXPECT_FALSE(Input::scriptRunning());
}

// A pointer that goes down is not released in the same frame, or code polling once a frame would
// miss the press. The release is held for the next frame, and later events queue behind it. Id -1
// stands for the mouse.
TEST_F(EngineTest, PressAndReleaseInOneFrameAreSeenInTwo) {
    auto& probe = SceneObject::Create("p").AddComponent<PointerProbe>();
    Input::InjectPointer(3, TouchPhase::Began, {1, 1});
    Input::InjectPointer(3, TouchPhase::Ended, {2, 2});
    Input::InjectPointer(-1, TouchPhase::Began, {5, 5});
    Input::InjectPointer(-1, TouchPhase::Ended, {5, 5});
    Steps(3);
    // Events keep their order: the mouse press waits behind finger 3's release.
    EXPECT_EQ(probe.seen, (Lines{"1: t3B(1,1)", "2:downheld t3E(2,2)", "3:up"}));
}

TEST_F(EngineTest, SdlMouseEventsAreFlippedToYUp) {
    Application::SetScreenProvider([] { return ScreenInfo{100, 200, {0, 0, 100, 200}, 160}; });
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 30;
    e.button.y = 50;
    Input::HandleSdlEvent(e);
    eng->Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // SDL counts y from the top, so 50 on a screen 200 high becomes 200 - 50 = 150.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(30, 150));
    Application::SetScreenProvider(nullptr);
}

TEST_F(EngineTest, ApplicationDefaultsAndRecords) {
    EXPECT_EQ(Application::deviceModel(), "Unknown");
    EXPECT_EQ(Application::platform(), "desktop");
    EXPECT_FALSE(Application::isAndroid());
    EXPECT_FALSE(Application::isEditor());
    Application::SetClipboard("copied");
    EXPECT_EQ(Application::clipboard(), "copied");  // headless: in memory
    Application::OpenURL("https://example.org/x");
    EXPECT_EQ(Application::openedUrls(), (Lines{"https://example.org/x"}));
    Application::SetDataPath("/tmp/somewhere/");
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/somewhere");
}

}  // namespace
