// Fingers from SDL's own event queue (dummy video driver): small ids handed out lowest-free
// first, synthesised mouse/touch duplicates dropped, SDL's synthesis hints off, and scripted
// injection still arriving beside real events.
#include "EngineFixture.h"

#include "platform/engine/Scene/Application.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Input/InputScript.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace engine;

namespace {

class SdlTouchInput : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ownsVideo = SDL_WasInit(SDL_INIT_VIDEO) == 0;
        if (ownsVideo) {
            ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        }
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Application::SetScreenProvider([] { return ScreenInfo{1000, 2000, {0, 0, 1000, 2000}, 160}; });
    }
    void TearDown() override {
        Application::SetScreenProvider(nullptr);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        EngineTest::TearDown();
    }
    // x, y normalised with y down, as SDL reports fingers.
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (int i = 0; i < Input::touchCount(); ++i) ids.push_back(Input::GetTouch(i).fingerId);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    bool ownsVideo = false;
};

TEST_F(SdlTouchInput, EngineSwitchesOffSdlsMouseAndTouchSynthesis) {
    ASSERT_NE(SDL_GetHint(SDL_HINT_TOUCH_MOUSE_EVENTS), nullptr);
    ASSERT_NE(SDL_GetHint(SDL_HINT_MOUSE_TOUCH_EVENTS), nullptr);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_TOUCH_MOUSE_EVENTS), "0");
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_MOUSE_TOUCH_EVENTS), "0");
}

TEST_F(SdlTouchInput, FingersGetTheLowestFreeIdFromZero) {
    Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 4242, 0.5f, 0.5f);
    eng->Step();
    EXPECT_EQ(Ids(), (std::vector<int>{0, 1}));
    ASSERT_NE(Input::FindTouch(0), nullptr);
    EXPECT_EQ(Input::FindTouch(0)->position, glm::vec2(250, 1500));  // y flipped to up
    EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Began);
    EXPECT_TRUE(Input::touchSupported());

    // The first finger lifts; a new finger then takes its free id 0, the next one id 2.
    Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f);
    eng->Step();
    EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Ended);
    eng->Step();
    EXPECT_EQ(Ids(), (std::vector<int>{1}));
    Finger(SDL_FINGERDOWN, 77, 0.1f, 0.9f);
    eng->Step();
    EXPECT_EQ(Ids(), (std::vector<int>{0, 1}));
    EXPECT_NEAR(Input::FindTouch(0)->position.x, 100.0f, 1e-3f);
    EXPECT_NEAR(Input::FindTouch(0)->position.y, 200.0f, 1e-3f);
    Finger(SDL_FINGERDOWN, 78, 0.1f, 0.9f);
    Finger(SDL_FINGERMOTION, 4242, 0.6f, 0.5f);
    eng->Step();
    EXPECT_EQ(Ids(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Moved);
    EXPECT_EQ(Input::FindTouch(1)->deltaPosition, glm::vec2(100, 0));
    // Fingers are never the mouse.
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(SdlTouchInput, SynthesisedDuplicatesAreDropped) {
    // A touch SDL turned into a mouse press, and a mouse SDL turned into a finger.
    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.which = SDL_TOUCH_MOUSEID;
    m.button.button = SDL_BUTTON_LEFT;
    m.button.x = 10;
    m.button.y = 10;
    ASSERT_EQ(SDL_PushEvent(&m), 1);
    Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
    eng->Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));

    // The real mouse is pointer -1 only.
    m.button.which = 0;
    ASSERT_EQ(SDL_PushEvent(&m), 1);
    eng->Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10, 1990));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlTouchInput, ScriptedInjectionArrivesBesideSdlFingers) {
    auto script = std::make_shared<InputScript>();
    script->Pointer(0, 5, TouchPhase::Began, {300, 400}).Pointer(2, 5, TouchPhase::Ended, {300, 400});
    Input::RunScript(script);
    Finger(SDL_FINGERDOWN, 31, 0.5f, 0.5f);
    eng->Step();
    EXPECT_EQ(Ids(), (std::vector<int>{0, 5}));
    EXPECT_EQ(Input::FindTouch(5)->position, glm::vec2(300, 400));
    eng->Step();
    eng->Step();
    EXPECT_EQ(Input::FindTouch(5)->phase, TouchPhase::Ended);
    eng->Step();
    EXPECT_EQ(Ids(), (std::vector<int>{0}));
}

}  // namespace
