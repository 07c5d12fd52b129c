// A frame with a window, a label and a button, drawn headless and written to PNG: the
// label's rectangle holds ink of its colour, the button's rectangle its tint, and a pressed
// button shows its pressed tint.
#include "tests/ui/DrawFixture.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Core/Label.h"

#include <filesystem>

using engine::InputScript;
using engine::TouchPhase;
using sewingtest::Rgb;
using uitest::DrawTest;

namespace {

class UiPicture : public DrawTest {};

// Screen box of a rectangle, shrunk by `inset` pixels on each side.
void Box(ui::RectTransform& r, glm::vec2& lo, glm::vec2& hi, float inset = 0) {
    const auto c = r.GetWorldCorners();
    lo = glm::vec2(c[0]) + inset;
    hi = glm::vec2(c[2]) - inset;
}

TEST_F(UiPicture, WindowLabelAndButton) {
    engine::SceneObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    ui::Canvas& canvas = MakeCanvas();  // 540 x 960 pixels: half the reference size
    ui::Image& window = MakeImage(canvas, "Window", {0, 0}, {900, 1200}, render::Color(0.2f, 0.3f, 0.6f, 1));
    ui::RectTransform& title = MakeRect(window, "Title", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -60}, {800, 200});
    auto& label = title.gameObject().AddComponent<ui::Label>();
    label.text = "Level <b>12</b>";
    label.fontSize = 110;
    label.color = render::Color(1, 1, 0, 1);
    label.alignment = ui::TextAnchor::MiddleCenter;
    ui::Image& buttonImage = MakeImage(window, "Button", {0, -300}, {500, 180}, render::Color::Red());
    auto& button = buttonImage.gameObject().AddComponent<ui::Button>();
    button.colors.pressedColor = render::Color(0.5f, 0.5f, 0.5f, 1);
    button.colors.fadeDuration = 0;
    Steps(2);

    const std::filesystem::path dir = std::filesystem::path(KT_TEST_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(target->WriteScreenshot((dir / "ui_window.png").string()));

    glm::vec2 lo, hi;
    Box(title, lo, hi);
    const Rgb yellow{255, 255, 0};
    const int ink = CountNear(lo, hi, yellow, 40);
    EXPECT_GT(ink, 300) << "label ink in its rectangle";
    glm::vec2 wlo, whi;
    Box(*window.rectTransform(), wlo, whi);
    EXPECT_EQ(CountNear({0, 0}, {540, wlo.y}, yellow, 40), 0) << "no ink below the window";
    EXPECT_TRUE(sewingtest::Near(At({wlo.x + 5, wlo.y + 5}), Rgb{51, 77, 153}, 3)) << "window colour";

    Box(*buttonImage.rectTransform(), lo, hi, 2);
    const int area = static_cast<int>((hi.x - lo.x) * (hi.y - lo.y));
    EXPECT_GT(CountNear(lo, hi, {255, 0, 0}, 3), area * 95 / 100) << "normal tint";

    // Held down: the pressed tint.
    const glm::vec2 centre = (lo + hi) * 0.5f;
    auto press = std::make_shared<InputScript>();
    press->Pointer(0, 0, TouchPhase::Began, centre);
    engine::Input::RunScript(press);
    Steps(2);
    ASSERT_TRUE(target->WriteScreenshot((dir / "ui_window_pressed.png").string()));
    EXPECT_GT(CountNear(lo, hi, {128, 0, 0}, 3), area * 95 / 100) << "pressed tint";
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    auto release = std::make_shared<InputScript>();
    release->Pointer(0, 0, TouchPhase::Ended, centre);
    engine::Input::RunScript(release);
    Steps(2);
    EXPECT_EQ(clicks, 1);
    // Released, it stays the selection (the press selected it): the selected tint.
    EXPECT_GT(CountNear(lo, hi, {245, 0, 0}, 3), area * 95 / 100) << "released: selected tint";
}

}  // namespace
