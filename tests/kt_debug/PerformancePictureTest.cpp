// The open panel on the "Performance" tab drawn headless through its view and written out as a
// picture: the frame-rate counter, the budget text and the switches hold ink; the frame-rate
// item's dropdowns on the "common" tab open and pick through taps.
#include "PerformanceFixture.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "toolkit/DebugTools/Performance/Views/PerformanceDebugView.h"
#include "toolkit/DebugTools/Performance/Views/TargetFrameRateDebugView.h"
#include "toolkit/DebugTools/View/DebugPanelGui.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace debugtest {
namespace {

using KestruneTools::DebugPanel;
using KestruneTools::DebugPanelGui;

class PerformancePictureTest : public PerformanceTest {
protected:
    // The base SetUp has to come first: it saves the speed that is overwritten here. The fixed
    // speed counts as calibrated, so the budget view has a number to work with.
    void SetUp() override {
        PerformanceTest::SetUp();
        Local::instance().cpuSpeed = 123456.0;
        settings().itemViews = {"KestruneTools.DebugTools.TargetFrameRateDebugView",
                                "KestruneTools.DebugTools.PerformanceDebugView"};
        render::RenderTargetOptions options;
        options.headless = true;
        options.width = 540;
        options.height = 960;
        target_ = render::RenderTarget::Create(options);
        ASSERT_TRUE(target_);
        // The tests read pixels and write pictures after the steps have finished, so the last
        // frame must still be there.
        target_->SetKeepLastFrame(true);
        system_ = std::make_unique<render::RenderSystem>(*eng, *target_);
    }
    void TearDown() override {
        // The render system was built on a reference to the target, so it goes first.
        system_.reset();
        target_.reset();
        PerformanceTest::TearDown();
    }
    static DebugPanelGui& Gui() { return *DebugPanelGui::current(); }
    // Opens the panel and picks the tab by its title. If no title matches, the tab shown at the
    // opening stays, so a test should check the title when it matters. The steps at the end draw
    // the page, which gives the controls the rectangles that Ink and Tap look up.
    DebugPanel& OpenOn(const std::string& title) {
        DebugPanel& panel = MakePanel(true);
        Steps(1);
        panel.OnOpenPressed();
        for (int i = 0; i < panel.tabView.count(); ++i)
            if (panel.tabView.title(i) == title) panel.tabView.SetShownTab(i);
        Steps(3);
        return panel;
    }
    // Counts the bright samples within the control's last drawn rectangle, one sample per page
    // unit rather than per pixel. A control that was not drawn gives -1, which fails the "greater
    // than" checks just as missing ink does.
    int Ink(const std::vector<std::uint8_t>& px, const KestruneTools::DebugControl& c) const {
        glm::vec2 min, max;
        if (!Gui().LastRect(c, min, max)) return -1;
        int n = 0;
        for (float y = min.y; y < max.y; y += 1.0f)
            for (float x = min.x; x < max.x; x += 1.0f) {
                const glm::vec2 s = Gui().PageToScreen({x + 0.5f, y + 0.5f});
                // Screen positions run from the top down and the picture's rows from the bottom
                // up, so y is flipped: in a picture 960 high, y = 0.5 falls in row 959.
                const int sx = static_cast<int>(s.x), sy = target_->height() - 1 - static_cast<int>(s.y);
                if (sx < 0 || sy < 0 || sx >= target_->width() || sy >= target_->height()) continue;
                // Four bytes per pixel, row by row: in a picture 540 wide, x = 10 in row 2 starts
                // at byte (2 * 540 + 10) * 4 = 4360.
                const std::size_t i = (static_cast<std::size_t>(sy) * static_cast<std::size_t>(target_->width()) +
                                       static_cast<std::size_t>(sx)) * 4;
                if (px[i] > 150 && px[i + 1] > 150) ++n;  // white text and the accent's orange
            }
        return n;
    }
    // Taps the middle of the control through scripted input, then steps so that the tap is handled
    // and the page drawn again. The ASSERT leaves only this helper, not the calling test.
    void Tap(const KestruneTools::DebugControl& c) {
        glm::vec2 min, max;
        ASSERT_TRUE(Gui().LastRect(c, min, max));
        auto script = std::make_shared<engine::InputScript>();
        script->Tap(0, Gui().PageToScreen((min + max) * 0.5f));
        engine::Input::RunScript(script);
        Steps(3);
    }

    std::unique_ptr<render::RenderTarget> target_;
    std::unique_ptr<render::RenderSystem> system_;
};

TEST_F(PerformancePictureTest, OpenPerformanceTab) {
    engine::SceneObject::Create("Main Camera").AddComponent<render::Camera>();
    DebugPanel& panel = OpenOn("Performance");
    ASSERT_EQ(panel.tabView.title(panel.tabView.shownTab()), "Performance");
    // The cast to a reference throws if the first item has another type, so the test stops there
    // instead of using a null pointer.
    auto& view = dynamic_cast<KestruneTools::DebugTools::PerformanceDebugView&>(*panel.page(panel.tabView.shownTab())->items->front());
    Steps(2);
    const auto px = target_->ReadPixels();
    const auto out = std::filesystem::path(KT_TEST_BINARY_DIR) / "debug_panel_performance.png";
    EXPECT_TRUE(target_->WriteScreenshot(out.string()));
    // The test clock advances sixty frames to a second, so the counter text is exact and does not
    // depend on the machine.
    EXPECT_EQ(view.fps.text.text(), "FPS=60");
    EXPECT_GT(Ink(px, *view.fps.text._text), 5) << "the counter";
    EXPECT_GT(Ink(px, *view.budget.stateLabel), 100) << "the budget text";
    EXPECT_GT(Ink(px, *view.cameras.status), 20) << "the camera switch";
    EXPECT_GT(Ink(px, *view.components.disableButton), 20);
}

TEST_F(PerformancePictureTest, VSyncDropdownPicksThroughTaps) {
    DebugPanel& panel = OpenOn("common");
    auto& item = dynamic_cast<KestruneTools::DebugTools::TargetFrameRateDebugView&>(
        *panel.page(panel.tabView.shownTab())->items->front());
    // The count must start at 0, or finding 1 at the end would not prove that the tap picked
    // anything.
    ASSERT_EQ(engine::Screen::vSyncCount(), 0);
    Tap(*item.vSync.view);  // opens the list under the field
    glm::vec2 min, max;
    ASSERT_TRUE(Gui().LastRect(*item.vSync.view, min, max));
    // The options are taken to be as high as the field. For a field from y = 100 to 140 a row is
    // 40, and the tap lands at 140 + 60 = 200, the middle of the second option, which spans 180 to
    // 220.
    const float row = max.y - min.y;
    auto script = std::make_shared<engine::InputScript>();
    // The second option lies about one and a half rows below the field's bottom.
    script->Tap(0, Gui().PageToScreen({(min.x + max.x) * 0.5f, max.y + row * 1.5f}));
    engine::Input::RunScript(script);
    Steps(3);
    EXPECT_EQ(engine::Screen::vSyncCount(), 1);
    EXPECT_EQ(item.vSync.view->selectedText(), "VSync 1");
    const auto out = std::filesystem::path(KT_TEST_BINARY_DIR) / "debug_panel_common_frame_rate.png";
    EXPECT_TRUE(target_->WriteScreenshot(out.string()));
}

}  // namespace
}  // namespace debugtest
