// The open debug panel on the game's "HC" tab drawn headless through the panel's view and
// written out as a picture: the tab's rows carry text, the current cohort's button is green.
#include "GameTabsFixture.h"

#include "game/App/BrodixHalcyraManager.h"
#include "game/App/Debug/BrodixDebugPanelTab.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "toolkit/DebugTools/View/DebugPanelGui.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace gametabstest {
namespace {

using Rgb = std::array<int, 3>;

class GameTabPictureTest : public GameTabsTest {
protected:
    void TearDown() override {
        // The render system was built on references to the target and the engine, so it goes
        // first, then the target, and the base fixture last.
        system_.reset();
        target_.reset();
        GameTabsTest::TearDown();
    }
    // Screen y counts down from the top while the buffer's rows count up from the bottom: with a
    // height of 960, screen y 0 is row 959. A point outside the picture gives -1 in each channel,
    // which never counts as ink and reads nothing beyond the buffer.
    Rgb Pixel(const std::vector<std::uint8_t>& px, glm::vec2 screen) const {
        const int x = static_cast<int>(screen.x), y = target_->height() - 1 - static_cast<int>(screen.y);
        if (x < 0 || y < 0 || x >= target_->width() || y >= target_->height()) return {-1, -1, -1};
        // Each pixel takes four bytes and the fourth is ignored. With a width of 540, x 10 in row
        // 2 starts at byte (2 * 540 + 10) * 4 = 4360.
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(target_->width()) +
                               static_cast<std::size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    // Bright pixels (text ink on the dark panel) in a page rectangle.
    int Ink(const std::vector<std::uint8_t>& px, const KestruneTools::DebugPanelGui& gui, glm::vec2 min,
            glm::vec2 max) const {
        int n = 0;
        for (float y = min.y; y < max.y; y += 1.0f)
            for (float x = min.x; x < max.x; x += 1.0f) {
                // Sampling is done at the centre of each page unit and then mapped to the screen,
                // so the result counts page units rather than exact screen pixels. All three
                // channels must be bright, which keeps the green mark from counting as text.
                const Rgb c = Pixel(px, gui.PageToScreen({x + 0.5f, y + 0.5f}));
                if (c[0] > 150 && c[1] > 150 && c[2] > 150) ++n;
            }
        return n;
    }

    std::unique_ptr<render::RenderTarget> target_;
    std::unique_ptr<render::RenderSystem> system_;
};

TEST_F(GameTabPictureTest, OpenPanelOnTheGameTab) {
    render::RenderTargetOptions options;
    options.headless = true;
    options.width = 540;
    options.height = 960;
    target_ = render::RenderTarget::Create(options);
    ASSERT_TRUE(target_);
    // The pixels are read after Steps has returned, so the target is told to keep the last
    // finished frame.
    target_->SetKeepLastFrame(true);
    system_ = std::make_unique<render::RenderSystem>(*eng, *target_);

    // The list and the current cohort are set before the SDK reports ready. LevelMap_Fix is at
    // index 1, the button expected to be green below.
    sdk->SetCohortList({"Control", "LevelMap_Fix", "30_NewBonus", "AllBonusLevels"});
    sdk->SetCohort("LevelMap_Fix");
    BuildGame(6, {{Brodix::LevelType::Bonus_Harder, 2}});
    engine::SceneObject::Create("HalcyraManager").AddComponent<Brodix::BrodixHalcyraManager>();
    Steps(1);
    sdk->FinishInit();

    // The panel is put together here instead of through OpenPanel because the drawing component
    // has to sit on the same object and gets one frame before the panel opens.
    KestruneTools::DebugPanelSettings::instance().itemViews = {
        "Brodix.BrodixDebugPanelTab", "Brodix.BrodixDebugLevelsTab", "KestruneTools.GameRootDebugView",
        "KestruneTools.GameTimeDebugView", "KestruneTools.LocationsDebugView"};
    engine::SceneObject& o = engine::SceneObject::Create("DebugPanel");
    panel = &o.AddComponent<KestruneTools::DebugPanel>();
    o.AddComponent<KestruneTools::DebugPanelGui>();
    Steps(1);
    panel->OnOpenPressed();
    Steps(3);
    ASSERT_EQ(panel->tabView.title(panel->tabView.shownTab()), "HC");
    // The cast to a reference throws if the first item is of another class, so the test stops
    // there instead of going on with a wrong item.
    auto& tab = dynamic_cast<Brodix::BrodixDebugPanelTab&>(*panel->page(0)->items->front());

    const auto px = target_->ReadPixels();
    const auto out = std::filesystem::path(KT_TEST_BINARY_DIR) / "debug_panel_game_tab.png";
    EXPECT_TRUE(target_->WriteScreenshot(out.string()));
    EXPECT_TRUE(std::filesystem::exists(out));

    const KestruneTools::DebugPanelGui& gui = *KestruneTools::DebugPanelGui::current();
    glm::vec2 min, max;
    ASSERT_EQ(tab._abTestButtons.size(), 4u);
    const std::vector<const KestruneTools::DebugControl*> rows = {tab.useClosetButton, tab._ignoreAdsToggle,
                                                                   tab.tipsButton, tab._abTestButtons[2]};
    for (const KestruneTools::DebugControl* c : rows) {
        // The rectangle is filled in for a control that was drawn, so the result is asserted
        // before min and max are used.
        ASSERT_TRUE(gui.LastRect(*c, min, max)) << c->text << " was drawn";
        EXPECT_GT(Ink(px, gui, min, max), 5) << c->text << " shows its text";
    }
    ASSERT_TRUE(tab._abTestButtons[1]->selected);
    ASSERT_TRUE(gui.LastRect(*tab._abTestButtons[1], min, max));
    // The sample lies two units inside the left edge at half height, so it reads the button's
    // background and not its label.
    const Rgb mark = Pixel(px, gui.PageToScreen({min.x + 2, (min.y + max.y) / 2}));
    EXPECT_GT(mark[1], mark[0] + 60) << "the current cohort is green: " << mark[0] << "," << mark[1] << "," << mark[2];
    EXPECT_GT(mark[1], mark[2] + 60);
    ASSERT_TRUE(gui.LastRect(*tab._abTestButtons[2], min, max));
    const Rgb other = Pixel(px, gui.PageToScreen({min.x + 2, (min.y + max.y) / 2}));
    // Green may exceed blue by at most 19 here, while the marked button needs a lead of more than
    // 60, so the two colours cannot be confused.
    EXPECT_LT(other[1], other[2] + 20) << "the others keep the panel's button colour";
}

}  // namespace
}  // namespace gametabstest
