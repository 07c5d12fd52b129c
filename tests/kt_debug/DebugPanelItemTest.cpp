// Bindings of debug panel items: toggles, text and number inputs, enum toggle groups and the
// toggle bind.
#include "DebugPanelFixture.h"

#include "toolkit/DebugTools/Panel/ToggleBind.h"

#include <boost/describe/enum.hpp>
#include <gtest/gtest.h>

namespace debugtest {

// The values have gaps, so a toggle's place must come from the rank of its value (0, 5, 9 become
// places 0, 1, 2) and not from the value itself.
enum class Speed { Slow = 0, Normal = 5, Fast = 9 };
BOOST_DESCRIBE_ENUM(Speed, Fast, Slow, Normal)  // declared out of order: toggles follow the values

namespace {

// An item living on a plain object, so its bindings can be made and driven directly.
class BindingItem : public KestruneTools::DebugPanelItemView {
public:
    WhereToShow whereToShow() const override { return {"T", "binding"}; }
    using DebugPanelItemView::OnEnablePlaying;
};

class ItemBindingTest : public DebugPanelTest {
protected:
    // The item is added straight to a scene object with no panel around it, so a test must call
    // OnEnablePlaying itself when it wants the controls re-read.
    BindingItem& Item() { return engine::SceneObject::Create("Item").AddComponent<BindingItem>(); }
};

TEST_F(ItemBindingTest, DefaultsOfTheBases) {
    // Overrides only the module and tab names, leaving the rest to the base: the tab becomes the
    // place's first part and the module its item name.
    struct Common : KestruneTools::KRTModuleDebugPanel {
        std::string module() const override { return "MOD"; }
        std::string tab() const override { return "common"; }
    } common;
    EXPECT_EQ(common.whereToShow(), (KestruneTools::DebugPanelItemView::WhereToShow{"common", "MOD"}));
    EXPECT_EQ(common.sortPriority(), -1.0f);
    EXPECT_FALSE(common.wholeTab());
    struct Unnamed : KestruneTools::DebugPanelItemView {
        WhereToShow whereToShow() const override { return {"Tab", ""}; }
    } unnamed;
    EXPECT_TRUE(unnamed.wholeTab()) << "an item without a name fills its tab";
    EXPECT_EQ(unnamed.sortPriority(), 0.0f);
}

TEST_F(ItemBindingTest, TogglesAndInputsCallSettersAndReReadOnEnable) {
    BindingItem& item = Item();
    bool flag = true;
    std::string text = "abc";
    auto& toggle = item.AddControl<KestruneTools::DebugToggle>("flag");
    auto& input = item.AddControl<KestruneTools::DebugInputField>("text");
    item.AddToggle(toggle, [&] { return flag; }, [&](bool v) { flag = v; });
    item.AddInput(input, [&] { return text; }, [&](std::string v) { text = std::move(v); });
    // Enabling runs the getters and fills the controls, which is why the first checks come after
    // it.
    item.OnEnablePlaying();
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(input.value(), "abc");
    toggle.SetIsOn(false);
    EXPECT_FALSE(flag);
    input.Edit("ab");
    EXPECT_EQ(text, "ab") << "every edit, not only the end";
    // Changing the variables directly tells the controls nothing; they catch up at the next
    // enable.
    flag = true;
    text = "zz";
    item.OnEnablePlaying();
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(input.value(), "zz");
}

TEST_F(ItemBindingTest, NumberInputsStoreOnlyWholeNumbers) {
    BindingItem& item = Item();
    int count = 3;
    float delay = 0.5f;
    auto& countInput = item.AddControl<KestruneTools::DebugInputField>("count");
    auto& delayInput = item.AddControl<KestruneTools::DebugInputField>("delay");
    // The explicit std::function types settle which number type is parsed, int here and float for
    // the delay.
    item.AddNumberInput(countInput, std::function<int()>([&] { return count; }), std::function<void(int)>([&](int v) { count = v; }));
    item.AddNumberInput(delayInput, std::function<float()>([&] { return delay; }),
                        std::function<void(float)>([&](float v) { delay = v; }));
    item.OnEnablePlaying();
    EXPECT_EQ(countInput.value(), "3");
    EXPECT_EQ(delayInput.value(), "0.5");
    // The cases run in order on one variable, so a refused text repeats the last accepted number.
    // After " 8 " stores 8, "12.5" is not cut to 12 and "99999999999" does not fit a 32-bit int,
    // so both leave 8.
    const struct {
        const char* text;
        int count;
    } ints[] = {{"12", 12}, {"", 12}, {"-", 12}, {"-7", -7}, {" 8 ", 8}, {"12.5", 8}, {"99999999999", 8}, {"+4", 4}};
    for (const auto& c : ints) {
        countInput.Edit(c.text);
        EXPECT_EQ(count, c.count) << c.text;
    }
    // 1e99 would fit a double but exceeds the largest float, about 3.4e38, so it is refused and
    // 1.25 stays.
    const struct {
        const char* text;
        float delay;
    } floats[] = {{"1.25", 1.25f}, {"", 1.25f}, {"nan", 1.25f}, {"1e99", 1.25f}, {"2e-1", 0.2f}, {"abc", 0.2f}};
    for (const auto& c : floats) {
        delayInput.Edit(c.text);
        EXPECT_EQ(delay, c.delay) << c.text;
    }
}

TEST_F(ItemBindingTest, EnumTogglesBehaveAsRadioButtons) {
    BindingItem& item = Item();
    Speed speed = Speed::Normal;
    std::vector<KestruneTools::DebugToggle*> group;
    // Four toggles for three enum values, to show what happens to the one left over.
    for (const char* n : {"slow", "normal", "fast", "spare"}) group.push_back(&item.AddControl<KestruneTools::DebugToggle>(n));
    // The group is already in step with speed after this call, without an enable: Normal is second
    // by value, so the toggle at index 1 is on.
    item.AddEnumToggles<Speed>([&] { return speed; }, [&](Speed s) { speed = s; }, group);
    auto states = [&] {
        std::vector<bool> on;
        for (auto* t : group) on.push_back(t->isOn());
        return on;
    };
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false, false})) << "toggles follow the values' order";
    group[2]->SetIsOn(true);
    EXPECT_EQ(speed, Speed::Fast);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true, false}));
    // Switching off the current toggle must light it again, or the group would show no choice
    // while speed still holds Fast.
    group[2]->SetIsOn(false);
    EXPECT_EQ(speed, Speed::Fast) << "switching the current one off keeps it";
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true, false}));
    group[3]->SetIsOn(true);
    EXPECT_EQ(speed, Speed::Fast) << "an extra toggle is unbound";
    speed = Speed::Slow;
    item.OnEnablePlaying();
    // The last toggle is still on from the press above: a re-read corrects the bound toggles only.
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false, true}));
}

TEST_F(ItemBindingTest, ToggleBindCallsItsActionAtOnce) {
    KestruneTools::DebugToggle toggle;
    // Set before the bind exists, so the first recorded call shows that the bind passes on the
    // toggle's current state and not a fixed default.
    toggle.SetIsOnWithoutNotify(true);
    std::vector<bool> calls;
    KestruneTools::ToggleBind bind(toggle, [&](bool on) { calls.push_back(on); });
    EXPECT_EQ(calls, (std::vector<bool>{true}));
    toggle.SetIsOn(false);
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(bind.isOn());
}

TEST_F(ItemBindingTest, AThrowingButtonHandlerIsLoggedNotThrown) {
    KestruneTools::DebugButton button("boom");
    int after = 0;
    // The throwing handler is added first, so the counter reaches 1 only if the failure is caught
    // per handler and the remaining ones still run.
    button.onClick.Add([] { throw std::runtime_error("no save file"); });
    button.onClick.Add([&] { ++after; });
    engine::LogCapture log;
    EXPECT_NO_THROW(button.Press());
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no save file"));
}

}  // namespace
}  // namespace debugtest
