// A frame with the shipped message window drawn headless: the panel, the message's ink and
// the OK button's tint are on the screen while it is shown, and gone after OK.
#include "tests/ui/DrawFixture.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/UI/MessageWindow.h"
#include "toolkit/UI/RegisterWindowComponents.h"
#include "toolkit/UI/Windows.h"

#include <gtest/gtest.h>

using namespace KestruneTools::UI;
using sewingtest::Rgb;

namespace {

class WindowPicture : public uitest::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        RegisterWindowComponents(registry);
        ui::Canvas& canvas = MakeCanvas();
        engine::SceneObject& m = engine::SceneObject::Create("Windows", &canvas.transform());
        m.AddComponent<ui::RectTransform>();
        manager = &m.AddComponent<Windows>();
    }
    reflect::Registry registry;
    Windows* manager = nullptr;
};

TEST_F(WindowPicture, MessageWindowIsDrawnAndGoneAfterOk) {
    // The 540 x 960 screen is half the reference: the 860 x 620 panel covers 430 x 310 pixels
    // around the centre, the message 380 x 140 above the middle, the OK button 180 x 65 below.
    const Rgb panel{250, 245, 237}, okGreen{92, 179, 107};
    MessageWindow::Show("Your toy is mended!");
    Steps(2);
    EXPECT_TRUE(sewingtest::Near(At({100, 620}), panel, 6)) << "panel corner area";
    EXPECT_TRUE(sewingtest::Near(At({30, 900}), Rgb{0, 0, 0}, 6)) << "outside the panel: the dimmed world";
    int ink = 0;
    for (int y = 420; y < 560; ++y)
        for (int x = 80; x < 460; ++x) {
            const Rgb c = At({x + 0.5f, y + 0.5f});
            if (c[0] < 120 && c[1] < 120 && c[2] < 120) ++ink;
        }
    EXPECT_GT(ink, 150) << "the message is written";
    EXPECT_GT(CountNear({182, 344}, {200, 405}, okGreen, 10), 500) << "the OK button's tint";

    Window::Get<MessageWindow>()->transform().Find("Panel/OkButton")->gameObject().GetComponent<ui::Button>()->Press();
    Steps(1);
    EXPECT_TRUE(sewingtest::Near(At({100, 620}), Rgb{0, 0, 0}, 6)) << "closed";
    EXPECT_EQ(CountNear({182, 344}, {200, 405}, okGreen, 10), 0);
}

}  // namespace
