#pragma once
// Shared fixture of the debug panel tests: a fresh engine on the test clock with a portrait
// screen, the debug tools registered, the panel settings and the build mode put back after
// each test, and small test items whose hooks count their calls.
#include "tests/engine/EngineFixture.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Input/InputScript.h"
#include "platform/engine/Input/Shortcuts.h"
#include "platform/reflect/Registry.h"
#include "toolkit/DebugTools/Panel/DebugPanel.h"
#include "toolkit/DebugTools/Panel/DebugPanelSettings.h"
#include "toolkit/DebugTools/Panel/KRTModuleDebugPanel.h"
#include "toolkit/DebugTools/RegisterDebugToolsComponents.h"
#include "toolkit/core/Build/BuildModeSettings.h"
#include "toolkit/core/Time/GameTime.h"

#include <boost/describe/class.hpp>

#include <map>
#include <string>
#include <vector>

namespace debugtest {

// Hook calls by item name ("A.AwakePlaying", ...), over every test item.
inline std::vector<std::string>& Hooks() {
    static std::vector<std::string> log;
    return log;
}

// A test item whose tab, name, priority and page-filling are fixed per class.
template <int N>
class TestItem : public KestruneTools::DebugPanelItemView {
public:
    static inline std::string tab = "T";
    static inline std::string itemName = "item";
    static inline float priority = 0.0f;
    static inline bool whole = false;

    WhereToShow whereToShow() const override { return {tab, itemName}; }
    float sortPriority() const override { return priority; }
    bool wholeTab() const override { return whole; }
    void OnDebugPanelAwake() override { Hooks().push_back(itemName + ".OnDebugPanelAwake"); }

    BOOST_DESCRIBE_CLASS(TestItem, (), (), (), ())

protected:
    void AwakePlaying() override { Hooks().push_back(itemName + ".AwakePlaying"); }
    void OnEnablePlaying() override {
        DebugPanelItemView::OnEnablePlaying();
        Hooks().push_back(itemName + ".OnEnablePlaying");
    }
};

inline std::string TestItemName(int n) { return "debugtest.Item" + std::to_string(n); }

class DebugPanelTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetScreen(1080, 1920);
        KestruneTools::RegisterDebugToolsComponents(registry);
        Register<0>();
        Register<1>();
        Register<2>();
        Register<3>();
        Register<4>();
        Register<5>();
        savedSettings_ = KestruneTools::DebugPanelSettings::instance();
        savedMode_ = KestruneTools::BuildModeSettings::mode();
        auto& s = settings();
        s.itemViews.clear();
        s.disabledModules.clear();
        s.password = 9473;
        s.passwordIfNotDevelop = true;
        s.startsShown = false;
        s.openPanelPresses = 3;
        s.openPanelPressDuration = 2.0f;
        SetMode(KestruneTools::BuildModeType::Develop);
        KestruneTools::GameTime::IsChangingSoft = false;
        Hooks().clear();
    }
    void TearDown() override {
        KestruneTools::DebugPanelSettings::instance() = savedSettings_;
        KestruneTools::BuildModeSettings::SetMode(savedMode_);
        KestruneTools::GameTime::IsChangingSoft = false;
        engine::Shortcuts::SetLive(false);
        EngineTest::TearDown();
    }

    template <int N>
    void Register() {
        engine::RegisterComponent<TestItem<N>>(registry, TestItemName(N));
        TestItem<N>::tab = "T";
        TestItem<N>::itemName = "item" + std::to_string(N);
        TestItem<N>::priority = 0.0f;
        TestItem<N>::whole = false;
    }

    static KestruneTools::DebugPanelSettings& settings() { return KestruneTools::DebugPanelSettings::instance(); }
    static void SetMode(KestruneTools::BuildModeType mode) { KestruneTools::BuildModeSettings::SetMode(mode); }

    static void SetScreen(int w, int h) {
        engine::Application::SetScreenProvider([w, h] {
            engine::ScreenInfo s;
            s.width = w;
            s.height = h;
            s.safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
            return s;
        });
    }

    // A panel object built as the shipped template builds it (panel, then its view when asked).
    KestruneTools::DebugPanel& MakePanel(bool withView = false);

    // A screen point inside the opening corner.
    static glm::vec2 Corner() {
        return {0.05f * static_cast<float>(engine::Application::screenWidth()),
                0.95f * static_cast<float>(engine::Application::screenHeight())};
    }
    // Three corner taps through engine::Input, then `extra` frames.
    void CornerTaps(int extra = 1) {
        auto script = std::make_shared<engine::InputScript>();
        for (int i = 0; i < 3; ++i) script->Tap(i * 4, Corner());
        engine::Input::RunScript(script);
        Steps(script->lastFrame() + 1 + extra);
    }
    static void Type(KestruneTools::DebugPanel& panel, const std::string& digits) {
        for (char c : digits) panel.passwordView->OnDigitPressed(c - '0');
    }

    reflect::Registry registry;

private:
    KestruneTools::DebugPanelSettings savedSettings_;
    KestruneTools::BuildModeType savedMode_ = KestruneTools::BuildModeType::Develop;
};

}  // namespace debugtest
