// A drawn frame on the simulated notched phone: a top bar placed under TopShiftForNotch
// appears just below the notch, and the notch band itself stays clear.
#include "tests/game_sewing/PixelProbe.h"
#include "tests/kt_ui_safearea/NotchScreen.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "toolkit/UI/SafeArea/TopShiftForNotch.h"

#include <cstdlib>
#include <memory>

namespace {

using safeareatest::NotchTest;
using sewingtest::Rgb;

// Adds a headless render target and a render system to the notched-phone fixture, so that a test
// can read the pixels of the frame it stepped.
class NotchPicture : public NotchTest {
protected:
    void SetUp() override {
        NotchTest::SetUp();
        render::RenderTargetOptions o;
        o.headless = true;
        // The target has the simulated screen's size, so one target pixel is one screen pixel and
        // positions need no scaling.
        o.width = 1125;
        o.height = 2436;
        target = render::RenderTarget::Create(o);
        ASSERT_TRUE(target);
        // Keeps the drawn frame readable after Steps, which At depends on.
        target->SetKeepLastFrame(true);
        system = std::make_unique<render::RenderSystem>(*eng, *target);
        // Has to follow the creation of the render system, which replaces the notched screen set
        // by the base SetUp.
        SetPhone(safeareatest::Screen{});  // the render system reports a notchless screen
    }
    void TearDown() override {
        // The render system was built on the target and the engine, so it goes first, then the
        // target, and the base fixture last.
        system.reset();
        target.reset();
        NotchTest::TearDown();
    }
    // Coordinates are in pixels with y growing upward, so the notch is near y = 2436.
    Rgb At(float x, float y) const {
        return sewingtest::PixelAt(target->lastFrame(), target->lastFrameWidth(), target->lastFrameHeight(), {x, y});
    }
    std::unique_ptr<render::RenderTarget> target;
    std::unique_ptr<render::RenderSystem> system;
};

TEST_F(NotchPicture, TopBarUnderTopShiftIsDrawnBelowTheNotch) {
    ui::Canvas& canvas = MakeCanvas();
    // Starts as a 10 x 10 square in the centre. The bar can span the screen only if the component
    // stretches this rectangle.
    ui::RectTransform& shift = MakeRect(canvas, "Shift", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    shift.gameObject().AddComponent<KestruneTools::UI::TopShiftForNotch>();
    // A 100-unit bar across the top of the shifted area.
    ui::RectTransform& bar = MakeRect(shift, "TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
    bar.gameObject().AddComponent<ui::Image>().color = render::Color::Red();
    Steps(2);
    // The picture is saved only when the variable is set, and the checks do not depend on it.
    if (const char* out = std::getenv("KT_NOTCH_PICTURE")) target->WriteScreenshot(out);

    const float notchBottom = 2325;             // 2436 - 111 pixels of notch
    const float barPixels = 100.0f * 2436 / 1920;  // about 127 pixels
    const Rgb red{255, 0, 0}, black{0, 0, 0};
    // Both sides and the middle are sampled. Points lie 3 pixels off an edge, so a blended edge
    // pixel is not read.
    for (float x : {10.0f, 562.0f, 1115.0f}) {
        EXPECT_TRUE(sewingtest::Near(At(x, 2430), black, 2)) << "notch band at x " << x;
        EXPECT_TRUE(sewingtest::Near(At(x, notchBottom + 3), black, 2)) << "just above the notch's edge, x " << x;
        EXPECT_TRUE(sewingtest::Near(At(x, notchBottom - 3), red, 2)) << "bar top, x " << x;
        EXPECT_TRUE(sewingtest::Near(At(x, notchBottom - barPixels + 3), red, 2)) << "bar bottom, x " << x;
        EXPECT_TRUE(sewingtest::Near(At(x, notchBottom - barPixels - 3), black, 2)) << "below the bar, x " << x;
    }
}

}  // namespace
