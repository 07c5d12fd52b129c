// The debug panel drawn headless through its ImGui view: three corner taps and the code typed
// on the keypad by taps, then the config tab written out as pictures, portrait and turned for a
// landscape screen; taps on the panel behind the keypad change nothing; typing into the panel
// mutes the developer shortcuts.
#include "DebugPanelFixture.h"

#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "toolkit/DebugTools/Config/ConfigDebugView.h"
#include "toolkit/DebugTools/Modules/InternetDebugView.h"
#include "toolkit/DebugTools/Panel/LanscapeDebugPanelView.h"
#include "toolkit/DebugTools/View/DebugPanelGui.h"
#include "toolkit/core/Balance/BalanceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace debugtest {

// Gives the config tab something to show: SetUp registers it, and the tests that draw the config
// tab add it to a scene object. CheckConfigPicture looks up the row by the name "startHintsCount",
// so renaming that field or leaving it out of the described members breaks the picture tests.
class PictureConfig : public KestruneTools::BalanceSettings<PictureConfig> {
public:
    float lineSpeed = 1.0f;
    int startHintsCount = 3;
    bool showHints = true;
    BOOST_DESCRIBE_CLASS(PictureConfig, (), (lineSpeed, startHintsCount, showHints), (), ())
};

namespace {

using KestruneTools::DebugPanel;
using KestruneTools::DebugPanelGui;
using Rgb = std::array<int, 3>;

// Adds a headless render target and render system to the engine of DebugPanelTest, so that
// controls are found by their drawn rectangles and pressed by taps at those places. A test calls
// MakeTarget before it makes the panel.
class PanelPictureTest : public DebugPanelTest {
protected:
    void SetUp() override {
        DebugPanelTest::SetUp();
        engine::RegisterComponent<PictureConfig>(registry, "debugtest.PictureConfig");
        // The loaded text is static and outlives a test, so it is emptied to let the fields start
        // from their defaults.
        PictureConfig::loadedText().clear();
        // These four views share three tabs, Config first and Logs second; the taps on the middle
        // of the tab strip depend on that order.
        settings().itemViews = {"KestruneTools.ConfigDebugView", "KestruneTools.LogsDebugView",
                                "KestruneTools.BuildModesDebugView", "KestruneTools.InternetDebugView"};
    }
    void TearDown() override {
        // The render system was built from references to the engine and the target, so it goes
        // first, then the target, and the base tears down the engine last.
        system_.reset();
        target_.reset();
        DebugPanelTest::TearDown();
    }
    void MakeTarget(int w, int h) {
        render::RenderTargetOptions options;
        options.headless = true;
        options.width = w;
        options.height = h;
        target_ = render::RenderTarget::Create(options);
        ASSERT_TRUE(target_);
        // ReadPixels and WriteScreenshot run after the frames have been stepped, so the target has
        // to hold on to the last one.
        target_->SetKeepLastFrame(true);
        system_ = std::make_unique<render::RenderSystem>(*eng, *target_);
    }
    // Dereferences the current view, so a panel made with its view must exist.
    static DebugPanelGui& Gui() { return *DebugPanelGui::current(); }
    // A tap on the middle of a page rectangle, then two frames.
    void TapPage(glm::vec2 min, glm::vec2 max) {
        auto script = std::make_shared<engine::InputScript>();
        // The middle is found in page units and then converted, so the same tap works on the
        // upright and the turned page. A rectangle from (10, 20) to (30, 60) is tapped at page
        // point (20, 40).
        script->Tap(0, Gui().PageToScreen((min + max) * 0.5f));
        engine::Input::RunScript(script);
        Steps(3);
    }
    void TapControl(const KestruneTools::DebugControl& c) {
        glm::vec2 min, max;
        // The rectangle comes from the last drawn frame, so a control that has not been drawn yet
        // fails here instead of being tapped at a stale place.
        ASSERT_TRUE(Gui().LastRect(c, min, max));
        TapPage(min, max);
    }
    void TypeOnKeypad(const std::string& digits) {
        for (char d : digits) {
            glm::vec2 min, max;
            // The character becomes its number, '9' - '0' = 9, and the key is looked up again for
            // each digit because TapPage has drawn new frames since.
            ASSERT_TRUE(Gui().KeypadDigitRect(d - '0', min, max)) << d;
            TapPage(min, max);
        }
    }
    Rgb Pixel(const std::vector<std::uint8_t>& px, glm::vec2 screen) const {
        // Screen y counts up from the bottom while pixel rows count down from the top. With a
        // height of 960, screen y 3 is row 956.
        const int x = static_cast<int>(screen.x), y = target_->height() - 1 - static_cast<int>(screen.y);
        // A point off the target gives -1 in each channel, a value no real pixel has, and Ink does
        // not count it.
        if (x < 0 || y < 0 || x >= target_->width() || y >= target_->height()) return {-1, -1, -1};
        // Four bytes per pixel, row by row: at width 540, column 3 of row 956 starts at (956 * 540
        // + 3) * 4 = 2064972. The fourth byte is not returned.
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(target_->width()) + static_cast<std::size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    // How many pixels of a page rectangle are bright (text ink on the dark panel).
    int Ink(const std::vector<std::uint8_t>& px, glm::vec2 min, glm::vec2 max) const {
        int n = 0;
        for (float y = min.y; y < max.y; y += 1.0f)
            for (float x = min.x; x < max.x; x += 1.0f) {
                // One sample at the centre of each page unit, so the count is in page units rather
                // than screen pixels and the thresholds do not depend on the scale.
                const Rgb c = Pixel(px, Gui().PageToScreen({x + 0.5f, y + 0.5f}));
                // All three channels must be bright, which keeps the blue face of a button from
                // counting as its title.
                if (c[0] > 150 && c[1] > 150 && c[2] > 150) ++n;
            }
        return n;
    }
    // Opens the panel by taps and types the code, checking the keypad keeps the panel still.
    DebugPanel& OpenByTaps() {
        // The build mode must already be one that asks for the code. The checks here are EXPECT
        // because gtest's ASSERT cannot be used in a function that returns a value.
        DebugPanel& panel = MakePanel(true);
        Steps(1);
        CornerTaps(2);
        EXPECT_TRUE(panel.shown());
        EXPECT_TRUE(panel.passwordView->shown());
        // Taps on the panel behind the keypad: its close button and a tab button.
        const int tab = panel.tabView.shownTab();
        TapControl(panel.closeButton);
        // The middle of the strip is the second tab, so a tap that got through the keypad would
        // move the panel from Config to Logs.
        TapControl(panel.tabView);
        EXPECT_TRUE(panel.shown()) << "the close button behind the keypad took no tap";
        EXPECT_TRUE(panel.passwordView->shown());
        EXPECT_EQ(panel.tabView.shownTab(), tab) << "no tab changed behind the keypad";
        // The two taps have entered no digit either, so the code typed next starts from nothing.
        EXPECT_EQ(panel.passwordView->enteredPassword, "");
        TypeOnKeypad("9473");
        EXPECT_TRUE(panel.passwordPassed);
        EXPECT_FALSE(panel.passwordView->shown());
        EXPECT_TRUE(panel.shown());
        // Draws the panel without the keypad, since CheckConfigPicture reads the last frame.
        Steps(2);
        return panel;
    }
    // Checks the open config tab in the last frame and writes it out.
    void CheckConfigPicture(DebugPanel& panel, const std::string& file) {
        ASSERT_EQ(panel.tabView.title(panel.tabView.shownTab()), "Config");
        // No frame runs between this read and the LastRect calls below, so the rectangles belong
        // to these pixels.
        const auto px = target_->ReadPixels();
        const auto out = std::filesystem::path(KT_TEST_BINARY_DIR) / file;
        EXPECT_TRUE(target_->WriteScreenshot(out.string()));
        EXPECT_TRUE(std::filesystem::exists(out));

        glm::vec2 min, max;
        ASSERT_TRUE(Gui().LastRect(panel.closeButton, min, max));
        // Three units inside the left edge at half height, on the face of the button. Blue must
        // beat red by more than 30: with red at 40, blue has to be at least 71.
        const Rgb button = Pixel(px, Gui().PageToScreen({min.x + 3, (min.y + max.y) / 2}));
        EXPECT_GT(button[2], button[0] + 30) << "the close button's blue: " << button[0] << "," << button[1] << "," << button[2];
        EXPECT_GT(Ink(px, min, max), 5) << "its title";

        auto* config = KestruneTools::ConfigDebugView::instance();
        ASSERT_NE(config, nullptr);
        const auto* row = config->shownEditor()->FindRow("startHintsCount");
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(Gui().LastRect(*row->control, min, max)) << "the row was drawn";
        EXPECT_GT(Ink(px, min, max), 20) << "the row shows its name and value";

        // The panel covers the screen: its dark background near the bottom corners.
        for (glm::vec2 p : {glm::vec2(3, 3), glm::vec2(static_cast<float>(target_->width()) - 4, 3)}) {
            // These points are screen coordinates and skip PageToScreen, so they test the real
            // corners even when the page is turned. At width 540 the right one is x 536, as far
            // from the last column as 3 is from the first.
            const Rgb bg = Pixel(px, p);
            EXPECT_LT(bg[0], 40) << p.x;
            EXPECT_LT(bg[2], 40) << p.x;
        }
    }

    // Declared before the render system, so that members destroyed in reverse order also drop the
    // system before the target it refers to.
    std::unique_ptr<render::RenderTarget> target_;
    std::unique_ptr<render::RenderSystem> system_;
};

TEST_F(PanelPictureTest, OpenConfigTabPortrait) {
    SetMode(KestruneTools::BuildModeType::Test);
    MakeTarget(540, 960);
    // The object exists before the panel opens, so the config tab finds a component to build its
    // rows from.
    engine::SceneObject::Create("Game").AddComponent<PictureConfig>();
    DebugPanel& panel = OpenByTaps();
    CheckConfigPicture(panel, "debug_panel_portrait.png");
}

TEST_F(PanelPictureTest, OpenConfigTabTurnedForLandscape) {
    SetMode(KestruneTools::BuildModeType::Release);
    MakeTarget(960, 540);
    engine::SceneObject::Create("Game").AddComponent<PictureConfig>();
    DebugPanel& panel = OpenByTaps();
    const auto* turn = panel.debugMenuParent->GetComponent<KestruneTools::LanscapeDebugPanelView>();
    ASSERT_TRUE(turn->rotated);
    glm::vec2 min, max;
    ASSERT_TRUE(Gui().LastRect(panel.closeButton, min, max));
    const glm::vec2 a = Gui().PageToScreen(min), b = Gui().PageToScreen(max);
    // The turn swaps the axes: a button 200 wide and 60 high on the page covers 60 by 200 on the
    // screen. The absolute values are needed because the turn also reverses a direction.
    EXPECT_GT(std::abs(a.y - b.y), std::abs(a.x - b.x)) << "a wide button stands upright on the turned screen";
    CheckConfigPicture(panel, "debug_panel_landscape.png");
}

TEST_F(PanelPictureTest, PressingControlsThroughTheView) {
    MakeTarget(540, 960);
    engine::SceneObject::Create("Game").AddComponent<PictureConfig>();
    DebugPanel& panel = MakePanel(true);
    CornerTaps(2);
    ASSERT_TRUE(panel.shown());
    ASSERT_FALSE(panel.passwordView->shown()) << "Develop";
    TapControl(panel.tabView);  // the middle of the strip: the second of three tabs
    EXPECT_EQ(panel.tabView.title(panel.tabView.shownTab()), "Logs");
    Steps(1);
    TapControl(panel.closeButton);
    EXPECT_FALSE(panel.shown());
    // Closing leaves the view without a frame, so nothing of the panel stays drawn.
    EXPECT_FALSE(Gui().hasFrame());
}

TEST_F(PanelPictureTest, TypingIntoThePanelMutesDeveloperShortcuts) {
    // Shortcuts are switched on, so that the silence checked below comes from the focused text
    // field and not from shortcuts being off.
    engine::Shortcuts::SetLive(true);
    MakeTarget(540, 960);
    // Replaces the list from SetUp, which makes the internet view the first item of page 0 as the
    // cast below expects.
    settings().itemViews = {"KestruneTools.InternetDebugView"};
    DebugPanel& panel = MakePanel(true);
    CornerTaps(2);
    ASSERT_TRUE(panel.shown());
    auto& internet = dynamic_cast<KestruneTools::InternetDebugView&>(*panel.page(0)->items->front());
    TapControl(*internet.input);
    EXPECT_TRUE(engine::Input::textInputFocused());
    // Key and text are injected separately: the key is what a shortcut would hear, the text is
    // what the field receives. Both arrive in the same frame.
    engine::Input::InjectKey(SDLK_7, true);
    engine::Input::InjectText("7");
    Steps(1);
    const bool heard = engine::Shortcuts::Pressed(SDLK_7);
    EXPECT_FALSE(heard) << "a key typed into the panel is no shortcut";
    engine::Input::InjectKey(SDLK_7, false);
    Steps(1);
    EXPECT_NE(internet.input->value().find('7'), std::string::npos) << "the text reached the field";
    // The panel closes while the field still has the focus, and one frame later the focus must be
    // gone, or shortcuts would stay muted in the game.
    panel.OnClosePressed();
    Steps(1);
    EXPECT_FALSE(engine::Input::textInputFocused()) << "closing gives the focus back";
}

}  // namespace
}  // namespace debugtest
