// The what's-new window built from the shipped template named by the migration settings,
// paging through the news of the versions between two data versions.
#include "tests/support/WindowsFixture.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationSettings.h"
#include "toolkit/ECSGame/WhatsNew/NewVersionWindow.h"
#include "toolkit/ECSGame/WhatsNew/RegisterWhatsNewWindow.h"

#include <gtest/gtest.h>

namespace {

using namespace KestruneTools::ECSGame::DataMigration;

// Feeds the window a small set of version records through the migration environment and pages
// through them with the real close button. Show takes a data version range whose lower end is left
// out and whose upper end is included, and each close moves on to the next version with news or
// hides the window. The window is a single instance that stays after hiding, so the helpers read
// it through instance().
class NewVersionWindowTest : public windowstest::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        RegisterWhatsNewWindow(registry);
        CreateManager();
        settings.newVersionWindow.template_ = settings.newVersionWindow.defaultPath();
        const struct {
            int version;
            const char* shown;
            const char* news;
        } records[] = {{2, "1.2", "Stitch faster."}, {3, "1.3", ""}, {4, "1.4", "New toys!"}, {6, "1.6", "Boats."}};
        // The set has two kinds of gap: version 3 has a record with empty news, and version 5 has
        // no record.
        for (const auto& r : records) {
            MigrationSettings::VersionMetaData& m = settings.metaDatas.emplace_back();
            m.version = r.version;
            m.shownVersion = r.shown;
            m.whatsNew = r.news;
        }
        // The lambda returns the fixture's own settings by reference, so TearDown empties the
        // environment before the fixture goes away.
        Migration::environment().settings = [this]() -> const MigrationSettings& { return settings; };
    }
    void TearDown() override {
        Migration::environment() = {};
        WindowsTest::TearDown();
    }
    std::string Title() const { return NewVersionWindow::instance()->title->text; }
    std::string News() const { return NewVersionWindow::instance()->whatsNew->text; }
    void PressClose() {
        NewVersionWindow::instance()->transform().Find("Panel/CloseButton")->gameObject().GetComponent<ui::Button>()->Press();
    }

    MigrationSettings settings;
};

TEST_F(NewVersionWindowTest, PagesThroughTheNewsAndSkipsVersionsWithout) {
    NewVersionWindow::Show(1, 6);
    NewVersionWindow* window = NewVersionWindow::instance();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->shown());
    EXPECT_EQ(Title(), "NEW VERSION 1.2");
    EXPECT_EQ(News(), "Stitch faster.");
    PressClose();  // version 3 has no news
    EXPECT_EQ(Title(), "NEW VERSION 1.4");
    EXPECT_EQ(News(), "New toys!");
    // While version 4 is on show versionFrom is 3, the version just below it, and the next search
    // goes on from there.
    EXPECT_EQ(window->versionFrom, 3);
    PressClose();  // version 5 has no record
    EXPECT_EQ(News(), "Boats.");
    PressClose();
    EXPECT_FALSE(window->shown());
    EXPECT_EQ(NewVersionWindow::instance(), window) << "made once and kept";
    EXPECT_EQ(manager->windows.size(), 1u);
}

TEST_F(NewVersionWindowTest, NothingToShow) {
    const struct {
        int from, to;
    } cases[] = {{4, 4}, {4, 5}, {7, 2}, {2147483646, 2147483647}};
    for (const auto& c : cases) {
        NewVersionWindow::Show(c.from, c.to);
        // The window is created even when there is nothing to show; it just stays hidden.
        ASSERT_TRUE(NewVersionWindow::instance());
        EXPECT_FALSE(NewVersionWindow::instance()->shown()) << c.from << " to " << c.to;
    }
}

TEST_F(NewVersionWindowTest, TheShippedSettingsNameTheShippedTemplate) {
    const MigrationSettings shipped = MigrationSettings::LoadFromFile(MigrationSettings::kAssetPath);
    EXPECT_EQ(shipped.newVersionWindow.template_, "templates/Windows/NewVersionWindow");
    EXPECT_TRUE(shipped.newVersionWindow.Load());
    // Writing the settings out as JSON text and parsing them again must keep the template path.
    EXPECT_EQ(MigrationSettings::FromJson(nlohmann::json::parse(shipped.ToJson().dump())).newVersionWindow.template_,
              shipped.newVersionWindow.template_);
}

}  // namespace
