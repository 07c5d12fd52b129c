// The settings screens' switched-off sound switches always show off whatever is pressed; the
// frame-rate switch toggles between 60 and 30 frames a second.
#include "toolkit/Audio/AudioSettingsView.h"
#include "toolkit/Audio/HighFPSSettingsView.h"
#include "toolkit/Audio/MusicSettingsView.h"
#include "toolkit/Audio/SoundSettingsView.h"

#include "platform/engine/Scene/Application.h"
#include "platform/ui/Widgets/Button.h"
#include "tests/ui/UiFixture.h"

namespace {

using namespace KestruneTools::UI;

// Builds small switches, each a button with an On and an Off child, and works them by invoking the
// button's click event. Make wires any toggle view type to such a set and hands back pointers to
// its parts, which the scene owns. ExpectAlwaysOff puts the three sound views through the same
// presses, while the frame-rate view is tested against the application's global target rate.
class AudioSwitches : public uitest::UiTest {
protected:
    struct Switch {
        ToggleView* view;
        ui::Button* button;
        engine::SceneObject* on;
        engine::SceneObject* off;
    };
    template <class View>
    Switch Make() {
        engine::SceneObject& o = engine::SceneObject::Create("Switch");
        // Kept inactive while the fields are filled in, so the view starts up with its button and
        // both children in place when the object is activated.
        o.SetActive(false);
        Switch s{};
        s.button = &o.AddComponent<ui::Button>();
        s.on = &engine::SceneObject::Create("On", &o.transform());
        s.off = &engine::SceneObject::Create("Off", &o.transform());
        auto& view = o.AddComponent<View>();
        view.button = s.button;
        view.onParent = s.on;
        view.offParent = s.off;
        s.view = &view;
        o.SetActive(true);
        return s;
    }
    template <class View>
    void ExpectAlwaysOff(const char* name) {
        Switch s = Make<View>();
        std::vector<bool> raised;
        s.view->onValueChanged.Add([&raised](bool v) { raised.push_back(v); });
        // The state is checked before each press, so the first pass covers the untouched switch
        // and later ones the result of the press before.
        for (int press = 0; press < 3; ++press) {
            EXPECT_FALSE(s.view->value()) << name;
            EXPECT_FALSE(s.on->activeSelf()) << name;
            EXPECT_TRUE(s.off->activeSelf()) << name;
            s.button->onClick.Invoke();
        }
        // One entry per press: the event is raised each time although the value stays false.
        EXPECT_EQ(raised, std::vector<bool>(3, false)) << name;
    }
};

TEST_F(AudioSwitches, AlwaysShowOff) {
    ExpectAlwaysOff<AudioSettingsView>("audio");
    ExpectAlwaysOff<MusicSettingsView>("music");
    ExpectAlwaysOff<SoundSettingsView>("sound");
}

TEST_F(AudioSwitches, HighFrameRateSwitch) {
    // The target rate is global, so it is saved here and put back at the end.
    const int before = engine::Application::targetFrameRate();
    engine::Application::SetTargetFrameRate(60);
    Switch s = Make<HighFPSSettingsView>();
    EXPECT_TRUE(s.on->activeSelf());
    s.button->onClick.Invoke();
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_TRUE(s.off->activeSelf());
    s.button->onClick.Invoke();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    // Changed without the view, whose value must follow the live rate and not its own last toggle.
    engine::Application::SetTargetFrameRate(45);
    EXPECT_FALSE(s.view->value()) << "only exactly 60 reads as on";
    engine::Application::SetTargetFrameRate(before);
}

}  // namespace
