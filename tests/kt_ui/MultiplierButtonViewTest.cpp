// The multiplier button: its label, its remaining-time fill, and showing and hiding with the
// deactivation clip's length.
#include "tests/ui/UiFixture.h"
#include "platform/render/Animator.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/UI/MultiplierButtonView.h"

#include <climits>
#include <cmath>
#include <limits>

using KestruneTools::UI::MultiplierButtonView;

namespace {

// A value halfway between two integers goes to the even one: 2.5 gives 2, 3.5 gives 4, 0.5 gives 0
// and -2.5 gives -2. Ordinary values go to the nearest, so 1.49 gives 1. Values an int cannot
// hold, and NaN, all read as the lowest int instead of being undefined.
TEST(MultiplierLabel, RoundsInSinglePrecisionHalvesToEven) {
    struct Case {
        double multiplier;
        const char* text;
    };
    const Case cases[] = {
        {2.5, "x2"},  {3.5, "x4"},   {2.0, "x2"},      {1.49, "x1"},  {0.5, "x0"},
        {-2.5, "x-2"}, {2.4999999999, "x2"},  // 2.5 once in single precision
        {1e12, "x-2147483648"},                // beyond int: the project's one float-to-int reading
        {std::numeric_limits<double>::quiet_NaN(), "x-2147483648"},
    };
    for (const Case& c : cases) EXPECT_EQ(MultiplierButtonView::MultiplierText(c.multiplier), c.text) << c.multiplier;
}

// The fill is elapsed divided by duration, so 1 of 4 gives 0.25. A duration of zero or less counts
// as full: 1 of -2 gives 1 and not -0.5.
TEST(MultiplierLabel, RemainingFillNeverDividesByZero) {
    struct Case {
        float elapsed, duration, fill;
    };
    const Case cases[] = {{1, 4, 0.25f}, {0, 10, 0.0f}, {5, 5, 1.0f}, {0, 0, 1.0f}, {3, 0, 1.0f}, {1, -2, 1.0f}};
    for (const Case& c : cases) {
        const float f = MultiplierButtonView::RemainingFill(c.elapsed, c.duration);
        EXPECT_TRUE(std::isfinite(f));
        EXPECT_FLOAT_EQ(f, c.fill) << c.elapsed << " of " << c.duration;
    }
    // NaN makes every ordered comparison false, so a check written as "duration <= 0" would let it
    // through to the division.
    EXPECT_FLOAT_EQ(MultiplierButtonView::RemainingFill(1, std::numeric_limits<float>::quiet_NaN()), 1.0f);
}

// Wires a view to an animator with three clips, a label and a fill image, on an object that starts
// inactive. Frames are fixed at 0.1 s, so the steps in the tests translate directly into clip
// time: ten steps are the whole 1 s deactivation clip.
class MultiplierButtons : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Time::SetFixedFrameDelta(0.1f);
        ui::Canvas& canvas = MakeCanvas();
        ui::Image& back = MakeImage(canvas, "Multiplier", {0, 0}, {300, 150});
        object = &back.gameObject();
        // Inactive until the first UpdateView, so that the view's fields are set before it becomes
        // active and the tests can see the view switch the object on.
        object->SetActive(false);
        animator = &object->AddComponent<render::Animator>();
        animator->clips = {render::AnimationClip("idle", 1.0f, true), render::AnimationClip("activate", 0.3f),
                           render::AnimationClip("deactivate", 1.0f)};
        fill = &MakeImage(back, "Fill", {0, -60}, {300, 20});
        label = &MakeRect(back, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).gameObject().AddComponent<ui::Label>();
        view = &object->AddComponent<MultiplierButtonView>();
        view->animator = animator;
        view->deactivationClip = "deactivate";
        view->multiplier = label;
        view->remainingTimeFill = fill;
    }
    std::string State() const { return animator->currentClip() ? animator->currentClip()->name : ""; }
    engine::SceneObject* object = nullptr;
    render::Animator* animator = nullptr;
    ui::Image* fill = nullptr;
    ui::Label* label = nullptr;
    MultiplierButtonView* view = nullptr;
};

TEST_F(MultiplierButtons, ShowsActivatesAndFills) {
    view->UpdateView(true, 2.5, 3.0f, 12.0f);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(State(), "activate") << "applied at once";
    EXPECT_EQ(label->text, "x2");
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.25f);
    view->UpdateView(true, 3.5, 6.0f, 12.0f);  // still shown: no new trigger, values follow
    EXPECT_EQ(label->text, "x4");
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f);
    // The length belongs to the clip named in deactivationClip, not to the 0.3 s "activate" clip
    // that is playing now.
    EXPECT_FLOAT_EQ(view->deactivationDuraton(), 1.0f);
}

TEST_F(MultiplierButtons, HidingLastsTheDeactivationClipThenDeactivates) {
    view->UpdateView(true, 2.0, 0.0f, 10.0f);
    Steps(2);
    // Hiding is a process: the flag goes up at once, but the object has to stay active for as long
    // as the clip plays.
    view->UpdateView(false, 2.0, 0.0f, 10.0f);
    EXPECT_TRUE(view->isHiding);
    EXPECT_TRUE(object->activeSelf());
    Steps(1);
    EXPECT_EQ(State(), "deactivate");
    Steps(7);  // 0.8 s of the 1 s clip
    EXPECT_TRUE(object->activeSelf());
    // Three more frames make 1.1 s since the request, one frame past the clip's end.
    Steps(3);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE(view->isHiding);
}

TEST_F(MultiplierButtons, ShowingAgainCancelsTheHiding) {
    view->UpdateView(true, 2.0, 0.0f, 10.0f);
    Steps(1);
    view->UpdateView(false, 2.0, 0.0f, 10.0f);
    Steps(4);
    view->UpdateView(true, 5.0, 1.0f, 10.0f);
    EXPECT_FALSE(view->isHiding);
    // Two seconds are twice the clip's length, so a hiding that had only been paused, and not
    // cancelled, would have switched the object off by now.
    Steps(20);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(label->text, "x5");
}

// There is nothing to hide on an inactive object, so the request must not start the clip or wake
// the object, and the label is not even written.
TEST_F(MultiplierButtons, HiddenFromTheStartStaysInactive) {
    view->UpdateView(false, 2.0, 0.0f, 10.0f);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE(view->isHiding);
    EXPECT_EQ(label->text, "");
}

}  // namespace
