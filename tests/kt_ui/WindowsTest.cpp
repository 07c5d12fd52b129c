// The window manager: closeOthers between windows, the back panel and the after-frame flag,
// lookups by name and class under the screen orientation, one copy per template, and showing
// after a delay of real time.
#include "tests/support/WindowsFixture.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Time/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

using namespace KestruneTools::UI;
using windowstest::DerivedWindow;
using windowstest::OtherWindow;
using windowstest::PlainWindow;
using Names = std::vector<std::string>;

namespace {

class WindowsManager : public windowstest::WindowsTest {
protected:
    // A, B and C close the others; D and E do not.
    void MakeFive() {
        AddWindow<PlainWindow>("A");
        AddWindow<PlainWindow>("B");
        AddWindow<PlainWindow>("C");
        AddWindow<PlainWindow>("D", false);
        AddWindow<PlainWindow>("E", false);
        CreateManager();
    }
    Window& ByName(const std::string& name) {
        Window* w = Windows::Get(name);
        EXPECT_NE(w, nullptr) << name;
        return *w;
    }
};

TEST_F(WindowsManager, ListsChildWindowsInHierarchyOrderInactiveOnesIncluded) {
    MakeFive();
    ASSERT_EQ(manager->windows.size(), 5u);
    EXPECT_EQ(manager->windows[0]->name(), "A");
    EXPECT_EQ(manager->windows[4]->name(), "E");
    EXPECT_EQ(Windows::instance(), manager);
    // The manager's rectangle was stretched over its parent.
    auto* rect = managerObject->GetComponent<ui::RectTransform>();
    EXPECT_EQ(rect->anchorMin, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(rect->anchorMax, glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(rect->sizeDelta, glm::vec2(0.0f, 0.0f));
}

TEST_F(WindowsManager, ShowingClosesOthersUnlessTheWindowOptsOut) {
    struct Case {
        Names before;
        std::string show;
        Names after;
    };
    const Case cases[] = {
        {{"B", "C"}, "A", {"A"}},            // A closes B and C
        {{"A", "C"}, "B", {"B"}},            // showing B again closes A and C
        {{"D"}, "E", {"D", "E"}},            // two windows without closeOthers stay together
        {{"D", "E"}, "A", {"A"}},            // a closing window closes them
        {{"A"}, "D", {"A", "D"}},            // D leaves A as it is
        {{"A", "D"}, "A", {"A"}},            // closes the others also when already shown
        {{}, "C", {"C"}},
    };
    MakeFive();
    for (const Case& c : cases) {
        for (const auto& w : manager->windows) w->gameObject().SetActive(false);
        for (const auto& name : c.before) ByName(name).gameObject().SetActive(true);
        ByName(c.show).SetShown(true);
        EXPECT_EQ(ShownNames(), c.after) << "showing " << c.show;
    }
}

TEST_F(WindowsManager, CloseAllButAndHidingDoNotReopenAnything) {
    MakeFive();
    ByName("D").SetShown(true);
    ByName("E").SetShown(true);
    ByName("A").SetShown(true);
    EXPECT_EQ(ShownNames(), Names({"A"}));
    ByName("A").OnClosePressed();
    EXPECT_EQ(ShownNames(), Names());  // the windows A closed stay closed
    ByName("D").SetShown(true);
    ByName("E").SetShown(true);
    Windows::CloseAllBut(&ByName("E"));
    EXPECT_EQ(ShownNames(), Names({"E"}));
    Windows::CloseAll();
    EXPECT_FALSE(Windows::anyShown());
}

TEST_F(WindowsManager, BackPanelAndFlagFollowOnlyTheAfterFramePass) {
    MakeFive();
    Steps(2);  // the manager has started
    EXPECT_FALSE(back->activeSelf());
    EXPECT_TRUE(Windows::nothingShownAfterLoop());

    ByName("D").SetShown(true);
    ByName("E").SetShown(true);
    EXPECT_FALSE(back->activeSelf()) << "not before the after-frame pass";
    Steps(1);
    EXPECT_TRUE(back->activeSelf());
    EXPECT_FALSE(Windows::nothingShownAfterLoop());

    ByName("D").OnClosePressed();
    Steps(1);
    EXPECT_TRUE(back->activeSelf()) << "E is still shown";

    ByName("E").OnClosePressed();
    EXPECT_TRUE(back->activeSelf()) << "hidden at the end of the frame, not at once";
    EXPECT_FALSE(Windows::nothingShownAfterLoop());
    Steps(1);
    EXPECT_FALSE(back->activeSelf());
    EXPECT_TRUE(Windows::nothingShownAfterLoop());

    // Opened and closed within one frame: no trace.
    ByName("A").SetShown(true);
    ByName("A").OnClosePressed();
    Steps(1);
    EXPECT_FALSE(back->activeSelf());
    EXPECT_TRUE(Windows::nothingShownAfterLoop());
    EXPECT_TRUE(Windows::inputNotBlocked());
}

// The game's manager keeps the back panel hidden whatever is shown.
class NoBackWindows : public Windows {
public:
    bool backShown() const override { return false; }
};

TEST_F(WindowsManager, DerivedManagerCanKeepTheBackHidden) {
    AddWindow<PlainWindow>("A");
    manager = &managerObject->AddComponent<NoBackWindows>();
    manager->backParent = back;
    back->SetActive(true);
    Steps(2);
    Window::Show<PlainWindow>();
    Steps(1);
    EXPECT_FALSE(back->activeSelf());
    EXPECT_FALSE(Windows::nothingShownAfterLoop());
}

TEST_F(WindowsManager, NameLookupIsExact) {
    MakeFive();
    EXPECT_EQ(Windows::Get("B"), manager->windows[1].get());
    EXPECT_EQ(Windows::Get("b"), nullptr);
    EXPECT_EQ(Windows::Get("B "), nullptr);
}

TEST_F(WindowsManager, ClassLookupExactOrWithInheritance) {
    AddWindow<DerivedWindow>("Derived");
    AddWindow<OtherWindow>("Other");
    CreateManager();
    EXPECT_EQ(Window::Get<PlainWindow>(), nullptr) << "exact class only";
    EXPECT_EQ(Windows::Get<PlainWindow>(nullptr, true), manager->windows[0].get());
    EXPECT_EQ(Window::Get<OtherWindow>(), manager->windows[1].get());
    PlainWindow* shown = Window::Show<PlainWindow>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name(), "Derived");
    EXPECT_TRUE(shown->shown());
}

TEST_F(WindowsManager, LookupsWithoutAManagerAnswerNone) {
    // No manager was created.
    engine::LogCapture log;
    EXPECT_EQ(Windows::Get("A"), nullptr);
    EXPECT_EQ(Window::Get<PlainWindow>(), nullptr);
    EXPECT_EQ(Window::Show<PlainWindow>(), nullptr);
    EXPECT_FALSE(Windows::anyShown());
    Windows::CloseAll();  // nothing to do, nothing fails
    EXPECT_GE(log.Count(engine::LogLevel::Error), 3);
}

TEST_F(WindowsManager, OrientationHidesWindowsFromEveryLookup) {
    struct Case {
        int w, h;
        WindowOrientation orientation;
        bool visible;
    };
    const Case cases[] = {
        {1080, 1920, WindowOrientation::Both, true},      {1080, 1920, WindowOrientation::Portrait, true},
        {1080, 1920, WindowOrientation::Landscape, false}, {1920, 1080, WindowOrientation::Portrait, false},
        {1920, 1080, WindowOrientation::Landscape, true},  {1000, 1000, WindowOrientation::Landscape, true},
        {1000, 1000, WindowOrientation::Portrait, false},
    };
    PlainWindow& w = AddWindow<PlainWindow>("W");
    CreateManager();
    for (const Case& c : cases) {
        SetScreen(c.w, c.h);
        w.orientation = c.orientation;
        EXPECT_EQ(Windows::OrientationOk(w), c.visible) << c.w << "x" << c.h;
        EXPECT_EQ(Windows::Get("W") != nullptr, c.visible);
        EXPECT_EQ(Window::Get<PlainWindow>() != nullptr, c.visible);
        EXPECT_EQ(Windows::screenOrientation(), c.w < c.h ? WindowOrientation::Portrait : WindowOrientation::Landscape);
    }
}

// A template of a landscape window of class PlainWindow.
engine::TemplateAsset LandscapeTemplate() {
    engine::SceneObject& source = engine::SceneObject::Create("LandscapeSource");
    source.AddComponent<ui::RectTransform>();
    PlainWindow& w = source.AddComponent<PlainWindow>();
    w.orientation = WindowOrientation::Landscape;
    source.SetActive(false);
    auto tmpl = std::make_shared<engine::Template>(engine::Template::Describe(source));
    engine::DestroyImmediate(&source);
    return tmpl;
}

TEST_F(WindowsManager, WrongOrientationLookupReusesItsOneCopy) {
    engine::RegisterComponent<PlainWindow>(registry, "Tests.PlainWindow").Base<Window>();
    AddWindow<PlainWindow>("Scene", true, WindowOrientation::Landscape);
    CreateManager();
    const engine::TemplateAsset tmpl = LandscapeTemplate();

    // Portrait: the landscape window is not found; the template gives one copy, returned even
    // though the copy is landscape too.
    EXPECT_EQ(Window::Get<PlainWindow>(), nullptr);
    PlainWindow* first = Windows::Get<PlainWindow>(tmpl, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager->windows.size(), 2u);
    EXPECT_EQ(manager->windows.back().get(), first);
    EXPECT_EQ(first->transform().parent(), &managerObject->transform());
    EXPECT_FALSE(first->shown()) << "the copy keeps the template's active flag";

    // Every later call reuses that copy instead of piling up new ones.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Windows::Get<PlainWindow>(tmpl, false), first);
        EXPECT_EQ(Window::Show<PlainWindow>(tmpl), first);
    }
    EXPECT_EQ(manager->windows.size(), 2u);
    EXPECT_TRUE(first->shown());

    // Landscape: the scene's own window comes first again.
    SetScreen(1920, 1080);
    EXPECT_EQ(Windows::Get<PlainWindow>(tmpl, false)->name(), "Scene");

    // A destroyed copy counts as not found: the template is instantiated anew.
    SetScreen(1080, 1920);
    engine::DestroyImmediate(&first->gameObject());
    PlainWindow* second = Windows::Get<PlainWindow>(tmpl, false);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(manager->windows.size(), 3u);
    EXPECT_EQ(Windows::Get<PlainWindow>(tmpl, false), second);
}

TEST_F(WindowsManager, TemplateWithoutTheWindowClassGivesNone) {
    CreateManager();
    engine::LogCapture log;
    auto tmpl = engine::Template::Parse(R"({"name": "NotAWindow", "components": [{"type": "ui.RectTransform"}]})", "t");
    ASSERT_TRUE(tmpl);
    EXPECT_EQ(Windows::Get<PlainWindow>(tmpl, false), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "holds no PlainWindow"));
    EXPECT_TRUE(manager->windows.empty());
}

TEST_F(WindowsManager, ShowWithDelayWaitsRealTimeWhateverTheTimeScale) {
    const float scales[] = {1.0f, 0.0f, 0.25f, 4.0f};
    AddWindow<PlainWindow>("A");
    CreateManager();
    Steps(1);
    for (float scale : scales) {
        Windows::CloseAll();
        engine::Time::SetTimeScale(scale);
        Window::ShowWithDelay<PlainWindow>(0.5f);  // 30 frames of 1/60 s
        Steps(28);
        EXPECT_FALSE(manager->windows[0]->shown()) << "time scale " << scale;
        Steps(4);
        EXPECT_TRUE(manager->windows[0]->shown()) << "time scale " << scale;
    }
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(WindowsManager, ShowWithDelayGetsTheDelayFromTheWindow) {
    AddWindow<DerivedWindow>("Derived", false);
    CreateManager();
    Steps(1);
    std::string asked;
    Window::ShowWithDelay<PlainWindow>(std::function<float(PlainWindow&)>([&](PlainWindow& w) {
        asked = w.name();
        return 0.1f;
    }));
    EXPECT_EQ(asked, "Derived") << "found with inheritance, asked at once";
    EXPECT_FALSE(manager->windows[0]->shown());
    Steps(8);
    EXPECT_TRUE(manager->windows[0]->shown());
}

TEST_F(WindowsManager, ShowWithDelayFaultsAreLogged) {
    AddWindow<PlainWindow>("A");
    CreateManager();
    Steps(1);
    engine::LogCapture log;
    Window::ShowWithDelay<OtherWindow>(0.1f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no OtherWindow"));

    // A delay that is not a number shows without waiting forever; a throwing delay is logged.
    Window::ShowWithDelay<PlainWindow>(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a number"));
    Steps(2);
    EXPECT_TRUE(manager->windows[0]->shown());
    Windows::CloseAll();
    Window::ShowWithDelay<PlainWindow>(
        std::function<float(PlainWindow&)>([](PlainWindow&) -> float { throw std::runtime_error("no delay"); }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no delay"));
    Steps(2);
    EXPECT_FALSE(manager->windows[0]->shown());

    // A window destroyed while waiting is skipped quietly.
    Window::ShowWithDelay<PlainWindow>(0.05f);
    engine::Destroy(&manager->windows[0]->gameObject());
    Steps(6);
    EXPECT_FALSE(manager->windows[0]);
}

}  // namespace
