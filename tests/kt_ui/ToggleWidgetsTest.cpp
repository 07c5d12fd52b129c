// On/off widgets: the toggle view over a value it does not keep, the vibration switch, and
// radio buttons over a list of toggles.
#include "tests/kt_core/CoreTestSupport.h"
#include "tests/ui/UiFixture.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Widgets/Toggle.h"
#include "tests/support/RecordingVibration.h"
#include "toolkit/UI/HapticSettingsView.h"
#include "toolkit/UI/RadioButtons.h"
#include "toolkit/UI/ToggleView.h"
#include "toolkit/core/Prefs/PrefsKeys.h"
#include "toolkit/core/Prefs/PrefsUtils.h"

#include <memory>
#include <vector>

using KestruneTools::UI::RadioButtons;
using KestruneTools::UI::ToggleView;

namespace {

// A switch whose value lives outside the view, as a stored preference would.
class StoredSwitch : public ToggleView {
public:
    // Static, so it is shared by every StoredSwitch and outlives each view. A test has to set it
    // before enabling a view, or it inherits what an earlier test left.
    static inline bool stored = false;
    bool value() const override { return stored; }
    void SetValue(bool v) override { stored = v; }
};

class ToggleWidgets : public uitest::UiTest {
protected:
    // Plain pointers to one built switch, owned by the scene. raised collects, in order, the
    // values passed to onValueChanged once a test attaches a listener.
    struct Switch {
        engine::SceneObject* object;
        ToggleView* view;
        ui::Button* button;
        engine::SceneObject* on;
        engine::SceneObject* off;
        std::vector<bool> raised;
    };
    // The view is added while its object is inactive, so its fields are set before creation.
    template <class View>
    Switch MakeSwitch() {
        // Value-initialised, so the pointers are null until they are assigned below.
        Switch s{};
        ui::Canvas& canvas = MakeCanvas();
        ui::Image& img = MakeImage(canvas, "Switch", {0, 0}, {200, 100});
        s.object = &img.gameObject();
        s.object->SetActive(false);
        s.button = &s.object->AddComponent<ui::Button>();
        s.on = &engine::SceneObject::Create("On", &s.object->transform());
        s.off = &engine::SceneObject::Create("Off", &s.object->transform());
        auto& view = s.object->AddComponent<View>();
        view.button = s.button;
        view.onParent = s.on;
        view.offParent = s.off;
        s.view = &view;
        // Returned by value and still inactive. Listeners that capture the Switch by reference are
        // added by the test, to its own local, and the test then activates the object.
        return s;
    }
    coretest::TempContent content;  // the stored preferences of the vibration switch
};

// Runs from both stored values. Starting from false, the first press stores true and raises
// {true}; the second stores false and makes the list {true, false}.
TEST_F(ToggleWidgets, ToggleViewShowsTheStoredValueAndRoundTripsItThroughPresses) {
    for (const bool start : {false, true}) {
        StoredSwitch::stored = start;
        Switch s = MakeSwitch<StoredSwitch>();
        // Attached before activation, so a notification sent while enabling would be recorded and
        // fail the check for an empty list.
        s.view->onValueChanged.Add([&s](bool v) { s.raised.push_back(v); });
        s.object->SetActive(true);
        EXPECT_EQ(s.on->activeSelf(), start) << "start " << start;
        EXPECT_EQ(s.off->activeSelf(), !start) << "start " << start;
        EXPECT_TRUE(s.raised.empty()) << "enabling raises nothing";

        s.button->onClick.Invoke();
        EXPECT_EQ(StoredSwitch::stored, !start);
        EXPECT_EQ(s.on->activeSelf(), !start);
        EXPECT_EQ(s.raised, std::vector<bool>{!start});

        s.button->onClick.Invoke();
        EXPECT_EQ(StoredSwitch::stored, start);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(s.raised, (std::vector<bool>{!start, start}));

        // The value changed behind the view's back shows at the next enable.
        StoredSwitch::stored = !start;
        // Enabling reads the stored value again. The on object follows it, but raised stays at two
        // entries, because a refresh is not a change made through the view.
        s.object->SetActive(false);
        s.object->SetActive(true);
        EXPECT_EQ(s.on->activeSelf(), !start);
        EXPECT_EQ(s.raised.size(), 2u);
        // The listener refers to s, which ends with this pass of the loop, so the view is
        // destroyed first.
        engine::DestroyImmediate(s.object);
    }
}

TEST_F(ToggleWidgets, ToggleViewWithoutButtonOrParentsStillFlips) {
    StoredSwitch::stored = false;
    auto& view = engine::SceneObject::Create("Bare").AddComponent<StoredSwitch>();
    int raised = 0;
    view.onValueChanged.Add([&](bool) { ++raised; });
    // Called directly because no button is assigned. The on and off objects are null too, and the
    // value must still flip and the event be raised once.
    view.OnTogglePressed();
    EXPECT_TRUE(StoredSwitch::stored);
    EXPECT_EQ(raised, 1);
}

TEST_F(ToggleWidgets, VibrationSwitchStoresThePreferenceAndShowsOnlyWhereVibrationExists) {
    auto vibration = std::make_unique<testsupport::RecordingVibration>(false);
    Switch s = MakeSwitch<KestruneTools::UI::HapticSettingsView>();
    s.object->SetActive(true);
    EXPECT_FALSE(s.on->activeSelf()) << "off until switched on";
    s.button->onClick.Invoke();
    // The fallback passed here is false, so true can come only from a preference that the press
    // stored.
    EXPECT_TRUE(KestruneTools::PrefsUtils::GetBool(KestruneTools::PrefsKeys::VibroOn, false));
    EXPECT_TRUE(s.on->activeSelf());

    // What is shown and what is stored part ways here: without a vibrator the switch reads as off
    // after the next enable, yet the preference stays true.
    vibration->fake.SetHasVibrator(false);  // a desktop without a rumble device
    s.object->SetActive(false);
    s.object->SetActive(true);
    EXPECT_FALSE(s.on->activeSelf());
    EXPECT_TRUE(KestruneTools::PrefsUtils::GetBool(KestruneTools::PrefsKeys::VibroOn, false)) << "kept";
}

class Radio : public uitest::UiTest {
protected:
    // Builds the group inactive, so the toggles, the start index and the listener are in place
    // before activation. The listener would therefore record a change raised by the start itself;
    // the start steps expect none.
    RadioButtons& Make(int count, int startInd) {
        engine::SceneObject& o = engine::SceneObject::Create("Radio");
        o.SetActive(false);
        auto& radio = o.AddComponent<RadioButtons>();
        for (int i = 0; i < count; ++i) {
            auto& t = engine::SceneObject::Create("T" + std::to_string(i), &o.transform()).AddComponent<ui::Toggle>();
            t.isOn = true;  // whatever they were, the start index decides
            // Kept twice: the fixture's list is for reading states, the component's list is what
            // it works on. Make appends to the fixture's list and doesn't clear it, so a caller
            // that builds several groups must.
            toggles.push_back(&t);
            radio.toggles.emplace_back(&t);
        }
        radio.startInd = startInd;
        radio.onToggleIndChanged.Add([this](int i) { raised.push_back(i); });
        o.SetActive(true);
        return radio;
    }
    std::vector<bool> States() const {
        std::vector<bool> s;
        for (ui::Toggle* t : toggles) s.push_back(t->isOn);
        return s;
    }
    std::vector<ui::Toggle*> toggles;
    std::vector<int> raised;
};

TEST_F(Radio, FollowsCodeAndHands) {
    struct Step {
        const char* what;
        bool byHand;  // a toggle switched by the player, else onToggleInd set in code
        int index;
        bool on;
        // -1 stands for no toggle switched on.
        int wantInd;
        std::vector<bool> wantStates;
        std::vector<int> wantRaised;  // since the start
    };
    struct Case {
        const char* name;
        int startInd;
        std::vector<Step> steps;
    };
    // Changes by hand raise the new index, changes from code raise nothing. Going by hand from 1
    // to 2 raises just 2, with no -1 in between although toggle 1 goes off; switching off the
    // current toggle raises -1. An index outside the three toggles, such as 7 or a start of 5,
    // ends as -1.
    const Case cases[] = {
        {"start with none",
         -1,
         {{"start", false, -1, false, -1, {false, false, false}, {}},
          {"hand on 1", true, 1, true, 1, {false, true, false}, {1}},
          {"hand on 2", true, 2, true, 2, {false, false, true}, {1, 2}},
          {"hand off the current", true, 2, false, -1, {false, false, false}, {1, 2, -1}}}},
        {"start with 0, code moves it",
         0,
         {{"start", false, 0, false, 0, {true, false, false}, {}},
          {"code 2", false, 2, false, 2, {false, false, true}, {}},
          {"code -1", false, -1, false, -1, {false, false, false}, {}},
          {"code 7 is no toggle", false, 7, false, -1, {false, false, false}, {}},
          {"hand on 0", true, 0, true, 0, {true, false, false}, {0}}}},
        {"a start index beyond the toggles", 5, {{"start", false, -1, false, -1, {false, false, false}, {}}}},
    };
    for (const Case& c : cases) {
        // Drops the pointers to the previous case's toggles, which were destroyed along with their
        // group.
        toggles.clear();
        raised.clear();
        RadioButtons& radio = Make(3, c.startInd);
        for (const Step& s : c.steps) {
            // The start step performs no action and checks the state Make left. The conversion to
            // std::string compares the text, not the pointers.
            if (std::string(s.what) != "start") {
                if (s.byHand)
                    toggles[s.index]->SetIsOn(s.on);
                else
                    radio.SetOnToggleInd(s.index);
            }
            EXPECT_EQ(radio.onToggleInd(), s.wantInd) << c.name << ": " << s.what;
            EXPECT_EQ(States(), s.wantStates) << c.name << ": " << s.what;
            EXPECT_EQ(raised, s.wantRaised) << c.name << ": " << s.what;
        }
        engine::DestroyImmediate(&radio.gameObject());
    }
}

// Asking for the index of a still inactive group must set it up on the spot: startInd 1 is
// returned and t1 is already on. Activation afterwards must not repeat the setup or alter the
// result.
TEST_F(Radio, UsedBeforeCreationStartsFromTheStartIndex) {
    engine::SceneObject& o = engine::SceneObject::Create("Radio");
    o.SetActive(false);
    auto& radio = o.AddComponent<RadioButtons>();
    auto& t0 = engine::SceneObject::Create("T0", &o.transform()).AddComponent<ui::Toggle>();
    auto& t1 = engine::SceneObject::Create("T1", &o.transform()).AddComponent<ui::Toggle>();
    radio.toggles = {&t0, &t1};
    radio.startInd = 1;
    EXPECT_EQ(radio.onToggleInd(), 1);  // asked before Awake
    EXPECT_TRUE(t1.isOn);
    o.SetActive(true);  // Awake finds it done
    EXPECT_EQ(radio.onToggleInd(), 1);
    int raised = 0;
    radio.onToggleIndChanged.Add([&](int) { ++raised; });
    // One switch by hand moves the index from 1 to 0 and turns t1 off. That knock-on change must
    // not raise a second event.
    t0.SetIsOn(true);
    EXPECT_EQ(radio.onToggleInd(), 0);
    EXPECT_FALSE(t1.isOn);
    EXPECT_EQ(raised, 1) << "bound once";
}

}  // namespace
