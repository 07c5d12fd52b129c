// The settings window: shown from its settings asset's template by the settings button, one
// copy however often it opens, closed by its cross; its looks come from the settings asset
// and skip what is unset.
#include "tests/support/WindowsFixture.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/Settings/OpenSettings.h"
#include "toolkit/Settings/RegisterSettingsWindowComponents.h"
#include "toolkit/Settings/SettingsCustomization.h"
#include "toolkit/Settings/SettingsModuleSettings.h"
#include "toolkit/Settings/SettingsWindow.h"

#include <gtest/gtest.h>

using namespace KestruneTools::UI;

namespace {

// Adds the settings window's components to the base fixture, whose registry, canvas and manager
// the tests use.
class SettingsWindowTest : public windowstest::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        RegisterSettingsWindowComponents(registry);
        CreateManager();
    }
    void TearDown() override {
        // The tests edit the shared settings in place, so they are loaded afresh here; otherwise
        // the cleared template or fonts would reach the next test.
        SettingsModuleSettings::instance() = SettingsModuleSettings::LoadFromResources().operator*();
        WindowsTest::TearDown();
    }
};

TEST_F(SettingsWindowTest, TheSettingsButtonShowsOneCopyOfTheAssetsTemplate) {
    EXPECT_EQ(SettingsModuleSettings::instance().window.template_, "templates/Settings/SettingsWindow");
    engine::SceneObject& o = engine::SceneObject::Create("Gear", &canvas->transform());
    // Inactive while it is put together, so that OpenSettings wakes with its button already
    // assigned.
    o.SetActive(false);
    o.AddComponent<ui::RectTransform>();
    auto& button = o.AddComponent<ui::Button>();
    o.AddComponent<OpenSettings>().button = &button;
    o.SetActive(true);

    engine::LogCapture log;
    // Opening and closing three times shows that a closed window is used again: the manager still
    // holds one window in the third round.
    for (int i = 0; i < 3; ++i) {
        button.Press();
        auto* w = Window::Get<SettingsWindow>();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->shown());
        EXPECT_EQ(manager->windows.size(), 1u);
        engine::Transform* cross = w->transform().Find("Panel/Cross");
        ASSERT_NE(cross, nullptr);
        // Presses the real cross in the template, which also checks that the template has it at
        // this path and wired to closing.
        cross->gameObject().GetComponent<ui::Button>()->Press();
        EXPECT_FALSE(w->shown());
    }
    // An entry of any level is a failure here, so a component that cannot be resolved or a warning
    // does not pass unseen.
    for (const auto& e : log.Entries()) ADD_FAILURE() << e.message;
}

TEST_F(SettingsWindowTest, WithoutATemplateOrWindowItIsLogged) {
    // With an empty template path, Show must log an error and return without leaving a half-made
    // window in the manager.
    SettingsModuleSettings::instance().window.template_.clear();
    engine::LogCapture log;
    SettingsWindow::Show();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no SettingsWindow"));
    EXPECT_TRUE(manager->windows.empty());
}

TEST_F(SettingsWindowTest, LooksFromTheAssetSkipWhatIsUnset) {
    SettingsModuleSettings& s = SettingsModuleSettings::instance();
    s.headerFont = "Header.ttf";
    s.captionFont = "Caption.ttf";
    s.infoFont.clear();  // unset: the template's own font stays

    engine::SceneObject& o = engine::SceneObject::Create("Looks", &canvas->transform());
    // Customize runs on activation, so the labels have to be in place before that.
    o.SetActive(false);
    // Makes a label owned by the scene with a font of its own, so a label that was skipped can be
    // told from one that was set.
    auto makeLabel = [&](const char* name) {
        engine::SceneObject& c = engine::SceneObject::Create(name, &o.transform());
        c.AddComponent<ui::RectTransform>();
        auto& l = c.AddComponent<ui::Label>();
        l.font = "Own.ttf";
        return &l;
    };
    auto& looks = o.AddComponent<SettingsCustomization>();
    looks.header = makeLabel("Header");
    looks.info = makeLabel("Info");
    looks.captions = {makeLabel("C1"), makeLabel("C2"), nullptr};  // a missing entry is skipped
    o.SetActive(true);  // creation: Customize

    EXPECT_EQ(looks.header->font, "Header.ttf");
    // The empty infoFont must not be copied over, or the label would lose the font it had.
    EXPECT_EQ(looks.info->font, "Own.ttf");
    EXPECT_EQ(looks.captions[0]->font, "Caption.ttf");
    EXPECT_EQ(looks.captions[1]->font, "Caption.ttf");
}

}  // namespace
