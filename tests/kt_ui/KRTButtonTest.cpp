// The toolkit button: a press through scripted pointer input vibrates once, and a sound
// without audio is reported once instead of failing every press.
#include "tests/ui/UiFixture.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Events/EventSystem.h"
#include "tests/support/RecordingVibration.h"
#include "toolkit/UI/KRTButton.h"

#include <string>
#include <vector>

using KestruneTools::UI::KRTButton;
using engine::InputScript;

namespace {

// Builds a canvas with one image that carries both a Button and a KRTButton, then taps it through
// scripted input, so that a press travels through the event system as a real one would. The
// vibration recorder counts the pulses, and the tests compare that count, the log and an installed
// sound player against the number of taps.
class KRTButtons : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::SceneObject::Create("EventSystem").AddComponent<ui::EventSystem>();
        ui::Canvas& canvas = MakeCanvas();
        ui::Image& img = MakeImage(canvas, "Button", {0, 0}, {300, 150});
        button = &img.gameObject().AddComponent<ui::Button>();
        krt = &img.gameObject().AddComponent<KRTButton>();
        Steps(1);
    }
    void TearDown() override {
        // The player is static and outlives the test. One test installs a lambda that holds a
        // reference to its local vector, so it has to be removed before the next press.
        KRTButton::SetSoundPlayer({});
        UiTest::TearDown();
    }
    void Tap(int times) {
        auto script = std::make_shared<InputScript>();
        // Taps start three frames apart, at frames 0, 3 and 6 for three taps, so that each counts
        // as a press of its own.
        for (int i = 0; i < times; ++i) script->Tap(i * 3, centre);
        Play(script);
    }
    testsupport::RecordingVibration vibration;
    ui::Button* button = nullptr;
    KRTButton* krt = nullptr;
    const glm::vec2 centre{540, 960};
};

TEST_F(KRTButtons, PressVibratesOnceWhenHaptic) {
    EXPECT_EQ(krt->button.get(), button);
    krt->haptic = true;
    Tap(1);
    EXPECT_EQ(vibration.count(), 1);
    krt->haptic = false;
    Tap(1);
    // The recorder is never reset, so the count stays at the 1 from the first tap.
    EXPECT_EQ(vibration.count(), 1);
    Tap(2);  // elsewhere on screen nothing happens either
    EXPECT_EQ(vibration.count(), 1);
}

TEST_F(KRTButtons, SoundWithoutAudioIsLoggedOnceAndThePressGoesOn) {
    krt->haptic = true;
    krt->sound = "sounds/click";
    engine::LogCapture log;
    Tap(3);
    int audioErrors = 0;
    for (const auto& e : log.Entries())
        if (e.level == engine::LogLevel::Error) {
            EXPECT_EQ(e.message, "audio is not enabled");
            ++audioErrors;
        }
    // Three presses give one error: the first reports the missing audio and the later two stay
    // quiet, while the vibration still follows each of them.
    EXPECT_EQ(audioErrors, 1);
    EXPECT_EQ(vibration.count(), 3) << "vibration comes first, on every press";
}

TEST_F(KRTButtons, SoundGoesToTheInstalledPlayer) {
    std::vector<std::string> played;
    KRTButton::SetSoundPlayer([&](const std::string& s) { played.push_back(s); });
    krt->sound = "sounds/click";
    engine::LogCapture log;
    Tap(2);
    EXPECT_EQ(played, (std::vector<std::string>{"sounds/click", "sounds/click"}));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "audio"));
}

TEST_F(KRTButtons, WithoutAButtonItSaysSo) {
    engine::LogCapture log;
    // The message comes while the component is being added; no frame is run.
    engine::SceneObject::Create("Plain").AddComponent<KRTButton>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "without a Button"));
}

}  // namespace
