// The interface demo drawn headless: the title's rectangle holds ink of its colour, the scroll
// view holds its 30 cells with the first tab shown, and the Play button held down shows its
// pressed tint and gives one click when let go.
#include "game/App/UiDemo.h"
#include "tests/ui/DrawFixture.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/UI/TabView.h"

#include <filesystem>

using engine::InputScript;
using engine::TouchPhase;
using sewingtest::Rgb;

namespace {

// The checks read the drawn target through the scene's own rectangles: RectAt finds one by path,
// Box turns it into two corners and CountNear counts the matching pixels between them. SetUp fixes
// the screen at 540 x 960, and the pixel counts below belong to that size.
class UiDemoPicture : public uitest::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        SetScreen(540, 960);
    }
    ui::RectTransform& RectAt(engine::SceneObject& root, const char* path) {
        engine::Transform* t = root.transform().Find(path);
        // EXPECT rather than ASSERT, since an ASSERT cannot stand in a function that returns a
        // value; the path in the message names the object that was not found.
        EXPECT_NE(t, nullptr) << path;
        return *t->gameObject().GetComponent<ui::RectTransform>();
    }
    static void Box(ui::RectTransform& r, glm::vec2& lo, glm::vec2& hi, float inset = 0) {
        const auto c = r.GetWorldCorners();
        // Corners 0 and 2 lie opposite each other, low and high. The inset comes off every side,
        // so 20 makes the box 40 narrower and 40 lower while its centre stays put.
        lo = glm::vec2(c[0]) + inset;
        hi = glm::vec2(c[2]) - inset;
    }
    // Plays one phase of a touch, not a whole tap: a click takes a Began call and an Ended call,
    // and between them the button stays held. The two steps let the event act before the test
    // looks.
    void Tap(glm::vec2 at, TouchPhase phase) {
        auto script = std::make_shared<InputScript>();
        script->Pointer(0, 0, phase, at);
        engine::Input::RunScript(script);
        Steps(2);
    }
};

TEST_F(UiDemoPicture, TitleCellsTabsAndPressedButton) {
    engine::SceneObject* demo = Brodix::UiDemo::Build();
    ASSERT_NE(demo, nullptr);
    Steps(3);
    const auto dir = std::filesystem::path(KT_TEST_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(target->WriteScreenshot((dir / "ui_demo.png").string()));

    glm::vec2 lo, hi;
    Box(RectAt(*demo, "Window/Title"), lo, hi);
    EXPECT_GT(CountNear(lo, hi, Rgb{204, 56, 84}, 30), 500) << "title ink";

    engine::Transform* content = demo->transform().Find("Window/Tabs/Pages/Toys/Scroll/Viewport/Content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->childCount(), Brodix::UiDemo::kCells);
    auto* tabs = demo->transform().Find("Window/Tabs")->gameObject().GetComponent<KestruneTools::UI::TabView>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabInd, 0);
    EXPECT_TRUE(demo->transform().Find("Window/Tabs/Pages/Toys")->gameObject().activeSelf());
    EXPECT_FALSE(demo->transform().Find("Window/Tabs/Pages/Skins")->gameObject().activeSelf());

    ui::RectTransform& play = RectAt(*demo, "Window/PlayButton");
    Box(play, lo, hi, 20);
    const glm::vec2 centre = (lo + hi) * 0.5f;
    const Rgb green{77, 184, 97};
    EXPECT_GT(CountNear(lo, hi, green, 6), 300) << "normal tint";
    int clicks = 0;
    play.gameObject().GetComponent<ui::Button>()->onClick.Add([&] { ++clicks; });
    Tap(centre, TouchPhase::Began);
    ASSERT_TRUE(target->WriteScreenshot((dir / "ui_demo_pressed.png").string()));
    // The pressed tint is about 0.55 of the normal one: 77, 184, 97 become 42, 101, 53. The reds
    // alone lie 35 apart, so a tolerance of 6 keeps the two tints distinct.
    EXPECT_GT(CountNear(lo, hi, Rgb{42, 101, 53}, 6), 300) << "pressed tint";
    EXPECT_EQ(CountNear(lo, hi, green, 6), 0) << "no normal tint while held";
    Tap(centre, TouchPhase::Ended);
    EXPECT_EQ(clicks, 1);

    // A tap on the second tab shows its page alone.
    Box(RectAt(*demo, "Window/Tabs/ButtonLine/Tab2"), lo, hi, 10);
    Tap((lo + hi) * 0.5f, TouchPhase::Began);
    Tap((lo + hi) * 0.5f, TouchPhase::Ended);
    // tabInd counts from zero, so Tab2 is index 1.
    EXPECT_EQ(tabs->tabInd, 1);
    EXPECT_FALSE(demo->transform().Find("Window/Tabs/Pages/Toys")->gameObject().activeSelf());
    EXPECT_TRUE(demo->transform().Find("Window/Tabs/Pages/Skins")->gameObject().activeSelf());
}

}  // namespace
