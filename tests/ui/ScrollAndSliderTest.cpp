// Scroll views dragged, flicked, clamped and sprung back, buttons inside them, scrollbars,
// and sliders, all through scripted pointer input.
#include "tests/ui/UiFixture.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Core/Mask.h"
#include "platform/ui/Widgets/ScrollRect.h"
#include "platform/ui/Widgets/Slider.h"

using engine::InputScript;
using engine::TouchPhase;
using uitest::UiTest;

namespace {

class ScrollViews : public UiTest {
protected:
    // The view covers x 340..740 and y 760..1160 on the screen. Tests change the scroll settings
    // after this has run, so whatever they don't set stays at the component's default.
    void SetUp() override {
        UiTest::SetUp();
        engine::SceneObject::Create("EventSystem").AddComponent<ui::EventSystem>();
        canvas = &MakeCanvas();
        // A 400 x 400 view at the screen's centre over 400 x 1200 of content hung from its top.
        ui::Image& view = MakeImage(*canvas, "View", {0, 0}, {400, 400}, render::Color::Clear());
        view.gameObject().AddComponent<ui::Mask>();
        scroll = &view.gameObject().AddComponent<ui::ScrollRect>();
        // Anchored along the view's top edge with the pivot at its own top, so anchoredPosition.y
        // is the distance scrolled: 0 at the top and 1200 - 400 = 800 at the bottom.
        content = &MakeRect(view, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1200});
        scroll->content = content;
        scroll->horizontal = false;
        ui::Image& item = MakeImage(*content, "Item", {0, 0}, {300, 100});
        auto& r = *item.rectTransform();
        r.anchorMin = r.anchorMax = {0.5f, 1};
        // The pivot is still the item's centre, so this puts the centre 100 units below the
        // content's top. With a height of 100 the item spans 50 to 150 units down, screen y 1010
        // to 1110 before any scrolling.
        r.anchoredPosition = {0, -100};
        button = &item.gameObject().AddComponent<ui::Button>();
        button->onClick.Add([this] { ++clicks; });
        Steps(1);
    }
    // A finger drag from `from` by `by`, in `frames` moves, then held still `hold` frames.
    void DragBy(glm::vec2 from, glm::vec2 by, int frames, int hold = 0) {
        auto s = std::make_shared<InputScript>();
        s->Pointer(0, 0, TouchPhase::Began, from);
        // The moves are evenly spaced and the last one lands exactly on from + by, so the release
        // adds no movement of its own.
        for (int i = 1; i <= frames; ++i) s->Pointer(i, 0, TouchPhase::Moved, from + by * (static_cast<float>(i) / frames));
        s->Pointer(frames + 1 + hold, 0, TouchPhase::Ended, from + by);
        engine::Input::RunScript(s);
        // The script fills frames 0 to frames + 1 + hold. With 6 moves and a hold of 2 the release
        // comes on frame 9, and ten steps are needed to reach it.
        Steps(frames + 2 + hold);
    }
    ui::Canvas* canvas = nullptr;
    ui::ScrollRect* scroll = nullptr;
    ui::RectTransform* content = nullptr;
    ui::Button* button = nullptr;
    int clicks = 0;
    const glm::vec2 centre{540, 960};
};

TEST_F(ScrollViews, ClampedDragsStopAtTheEnds) {
    scroll->movementType = ui::MovementType::Clamped;
    // Without inertia the content rests where the finger left it, so exact positions can be
    // checked after the release.
    scroll->inertia = false;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4);
    DragBy(centre, {0, 300}, 6, 2);
    EXPECT_NEAR(content->anchoredPosition.y, 300, 0.5);
    // The normalised position runs from 1 at the top to 0 at the bottom, over the 800 units of
    // travel: 300 units down reads 0.625.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 300.0f / 800.0f, 1e-3);
    // Carries on from 300, so the finger asks for 1200 and the content is held at 800. The next
    // drag asks for far less than 0 and is held at the top.
    DragBy(centre, {0, 900}, 6, 2);
    EXPECT_NEAR(content->anchoredPosition.y, 800, 0.5);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4);
    DragBy(centre, {0, -2000}, 6, 2);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5);
    // The horizontal axis is off: sideways drags leave x alone.
    DragBy(centre, {150, 0}, 4, 1);
    EXPECT_EQ(content->anchoredPosition.x, 0.0f);
    // Normalised positions set from code.
    scroll->SetVerticalNormalizedPosition(0.25f);
    // 0.25 lies three quarters of the way down: (1 - 0.25) * 800 = 600.
    EXPECT_NEAR(content->anchoredPosition.y, 600, 0.5);
}

TEST_F(ScrollViews, ElasticEdgesResistAndSpringBack) {
    // movementType is left alone, so the test relies on the default being the springy kind. With
    // inertia off, the way back after the release is the spring's work and not a glide.
    scroll->inertia = false;
    auto s = std::make_shared<InputScript>();
    s->Pointer(0, 0, TouchPhase::Began, centre);
    for (int i = 1; i <= 5; ++i) s->Pointer(i, 0, TouchPhase::Moved, centre + glm::vec2(0, -40.0f * i));
    engine::Input::RunScript(s);
    // The script has no Ended event, so the finger is still down here and the pull is measured
    // before any spring back.
    Steps(7);
    // Pulled 200 px past the top: the content follows by less.
    const float pulled = content->anchoredPosition.y;
    EXPECT_LT(pulled, -20.0f);
    EXPECT_GT(pulled, -200.0f);
    // A second script with its own frame count from 0 lifts the finger where the first one left
    // it.
    auto up = std::make_shared<InputScript>();
    up->Pointer(0, 0, TouchPhase::Ended, centre + glm::vec2(0, -200));
    engine::Input::RunScript(up);
    Steps(60);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f);
}

TEST_F(ScrollViews, FlicksGlideOnAndStop) {
    scroll->movementType = ui::MovementType::Clamped;
    // With no hold, the release follows straight after moves of 50 pixels a frame, which leaves
    // the content with speed to glide on.
    DragBy({540, 800}, {0, 200}, 4);
    const float atRelease = content->anchoredPosition.y;
    Steps(10);
    const float later = content->anchoredPosition.y;
    EXPECT_GT(later, atRelease + 10.0f);
    Steps(300);
    // Compared exactly: the speed has to be cut to zero in the end, not just fade towards it.
    EXPECT_EQ(scroll->velocity, glm::vec2(0.0f));
    EXPECT_LE(content->anchoredPosition.y, 800.0f + 0.01f);
}

TEST_F(ScrollViews, ButtonsInsideClickOnTapsButNotOnDrags) {
    // The item sits 100 to 200 units below the view's top (1160): at y 1010 on the screen.
    const glm::vec2 onItem{540, 1010};
    auto tap = std::make_shared<InputScript>();
    tap->Tap(0, onItem, 0);
    Play(tap);
    EXPECT_EQ(clicks, 1);
    scroll->movementType = ui::MovementType::Clamped;
    // The press starts on the button, but the finger's travel turns it into a scroll, so the count
    // stays at 1. Inertia is not switched off here, so the distance gets only a lower bound.
    DragBy(onItem, {0, 120}, 6, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(content->anchoredPosition.y, 100.0f);
}

TEST_F(ScrollViews, ScrollbarsShowAndMoveThePosition) {
    scroll->movementType = ui::MovementType::Clamped;
    ui::RectTransform& track = MakeRect(*canvas, "Track", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {40, 400});
    auto& bar = track.gameObject().AddComponent<ui::Scrollbar>();
    ui::RectTransform& handle = MakeRect(track, "Handle", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    handle.gameObject().AddComponent<ui::Image>();
    bar.handleRect = &handle;
    bar.direction = ui::SlideDirection::BottomToTop;
    scroll->verticalScrollbar = &bar;
    Steps(2);
    EXPECT_NEAR(bar.value, 1.0f, 1e-4);
    // The handle's size is the visible share of the content, 400 of 1200.
    EXPECT_NEAR(bar.size, 400.0f / 1200.0f, 1e-3);
    // From bar to view the change is immediate: the content is checked without a step, at 0.5 *
    // 800 = 400. From view to bar, below, a frame has to pass first.
    bar.SetValue(0.5f);
    EXPECT_NEAR(content->anchoredPosition.y, 400, 0.5);
    scroll->SetVerticalNormalizedPosition(0.0f);
    Steps(1);
    EXPECT_NEAR(bar.value, 0.0f, 1e-4);
}

TEST_F(ScrollViews, WheelScrollsTheViewUnderTheMouse) {
    scroll->movementType = ui::MovementType::Clamped;
    scroll->scrollSensitivity = 50;
    // Pointer -1 is the mouse. A move without a press only places it over the view, which decides
    // where the wheel goes.
    engine::Input::InjectPointer(-1, TouchPhase::Moved, centre);
    Steps(1);
    engine::Input::InjectScroll({0, -2});  // towards the user: further down the content
    Steps(1);
    // Two notches times a sensitivity of 50 move the content 100 units; a negative wheel y raises
    // anchoredPosition.y.
    EXPECT_NEAR(content->anchoredPosition.y, 100, 0.5);
}

class Sliders : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::SceneObject::Create("EventSystem").AddComponent<ui::EventSystem>();
        ui::Canvas& canvas = MakeCanvas();
        ui::Image& back = MakeImage(canvas, "Slider", {0, 0}, {400, 40});
        slider = &back.gameObject().AddComponent<ui::Slider>();
        // The area fills the 400 wide background, so a left-to-right fraction f lies at screen x
        // 340 + 400 * f. The fill and the handle are its children and show the value through their
        // anchors.
        ui::RectTransform& area = MakeRect(back, "Area", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        fill = &MakeRect(area, "Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        handle = &MakeRect(area, "Handle", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0});
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.Add([this](float v) { values.push_back(v); });
        Steps(1);
    }
    ui::Slider* slider = nullptr;
    ui::RectTransform* fill = nullptr;
    ui::RectTransform* handle = nullptr;
    std::vector<float> values;
};

TEST_F(Sliders, PressesAndDragsSetTheValue) {
    struct Case {
        ui::SlideDirection direction;
        float minValue, maxValue;
        bool whole;
        float pressX;  // screen
        float want;
    };
    // x 440 is (440 - 340) / 400 = 0.25 along, or 0.75 when counted from the right. With a range
    // of -1 to 1, x 340.5 is a fraction of 0.00125, so the value is -1 + 2 * 0.00125 = -0.9975.
    const Case cases[] = {
        {ui::SlideDirection::LeftToRight, 0, 1, false, 440, 0.25f},
        {ui::SlideDirection::RightToLeft, 0, 1, false, 440, 0.75f},
        {ui::SlideDirection::LeftToRight, 0, 10, true, 530, 5.0f},  // 4.75 rounds to 5
        {ui::SlideDirection::LeftToRight, -1, 1, false, 340.5f, -0.9975f},
    };
    for (const Case& c : cases) {
        slider->direction = c.direction;
        slider->minValue = c.minValue;
        slider->maxValue = c.maxValue;
        slider->wholeNumbers = c.whole;
        // Starts from a value that no case expects, so a press that did nothing can't pass.
        slider->SetValueWithoutNotify(c.minValue + 0.123f);
        auto s = std::make_shared<InputScript>();
        s->Tap(0, {c.pressX, 960}, 0);
        Play(s);
        EXPECT_NEAR(slider->value, c.want, 1e-3) << static_cast<int>(c.direction) << " " << c.pressX;
    }
    // A drag sweeps the value; each change is reported once.
    slider->direction = ui::SlideDirection::LeftToRight;
    slider->minValue = 0;
    slider->maxValue = 1;
    slider->wholeNumbers = false;
    slider->SetValueWithoutNotify(0);
    // The taps above were reported too; the list must be empty before the drag is counted.
    values.clear();
    auto s = std::make_shared<InputScript>();
    s->Drag(0, {340, 960}, {840, 960}, 5, 0);  // on past the end: held at 1
    Play(s);
    // The pointer moves 100 pixels a frame: 440, 540, 640, 740, 840. Pressing at 340 gives 0,
    // which is already the value, and 840 is held at 1, which was reached a frame earlier, so
    // neither adds a report.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(fill->anchorMax.x, 1.0f);
    EXPECT_EQ(handle->anchorMin.x, 1.0f);
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    // Four reports from the drag and one from the first SetValue; setting the same value again is
    // silent.
    EXPECT_EQ(values.size(), 5u);
    EXPECT_EQ(fill->anchorMax.x, 0.5f);
    slider->SetValue(std::nanf(""));  // broken input reads as the minimum
    EXPECT_EQ(slider->value, 0.0f);
}

}  // namespace
