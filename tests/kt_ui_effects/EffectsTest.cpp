// UI effects: the floating fading text and its lifetime, the flip-book effect's frames and its
// end, press scaling, the pool of timed effects and the outline switch.
#include "tests/ui/UiFixture.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Input/InputScript.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/UI/Effects/AnimatedEffect.h"
#include "toolkit/UI/Effects/ButtonScale.h"
#include "toolkit/UI/Effects/FadeText.h"
#include "toolkit/UI/Effects/Outlinable.h"
#include "toolkit/UI/Effects/RegisterEffectComponents.h"
#include "toolkit/UI/Effects/VFXPool.h"
#include "toolkit/UI/Effects/VFXView.h"

#include <limits>
#include <string>
#include <vector>

using namespace KestruneTools::UI;

namespace {

// Awaits a routine handed to it, as a button awaiting its feedback text would.
class Caller : public engine::Component {
public:
    // Turns true only after the awaited routine has ended, so the tests read it as the completion
    // signal.
    bool done = false;
    // The routine is moved along by value into Run, whose coroutine frame then owns it.
    // StartRoutine is called on this component, so the wait belongs to the Caller's object and not
    // to the effect.
    void Await(engine::Routine r) { StartRoutine(Run(std::move(r))); }

private:
    engine::Routine Run(engine::Routine r) {
        co_await std::move(r);
        done = true;
    }
};

class Effects : public uitest::UiTest {
protected:
    // The base fixture is set up first because the canvas is built on it. The effect components
    // are registered here, before a test body copies a template.
    void SetUp() override {
        UiTest::SetUp();
        RegisterEffectComponents(reflect::Registry::Default());
        canvas = &MakeCanvas();
    }
    // A fade-text template under the canvas: a label and the component that names it.
    FadeText& MakeFadeText(float duration) {
        ui::RectTransform& r = MakeRect(*canvas, "FadeTemplate", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 60});
        auto& label = r.gameObject().AddComponent<ui::Label>();
        label.text = "template";
        auto& fade = r.gameObject().AddComponent<FadeText>();
        // The template points at its own label. A copy has to point at the copied label instead,
        // or fading the copy would fade the template too.
        fade.label = &label;
        fade.duration = duration;
        return fade;
    }
    // Frames told apart by their fallback size (x = the frame's number).
    static std::vector<render::Sprite> Frames(int n) {
        std::vector<render::Sprite> out(static_cast<std::size_t>(n));
        // The sprites carry no picture. The frame number is stored in x, and Shown reads it back
        // from the image.
        for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)].fallbackSize = {static_cast<float>(i), 0};
        return out;
    }
    static int Shown(const ui::Image& img) { return static_cast<int>(img.sprite.fallbackSize.x); }
    ui::Canvas* canvas = nullptr;
};

TEST_F(Effects, FadeTextCopyRisesFadesAndGoesAwayWhileTheTemplateStaysHidden) {
    FadeText& fade = MakeFadeText(1);
    ui::RectTransform& button = MakeRect(*canvas, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto& caller = button.gameObject().AddComponent<Caller>();
    const glm::vec3 at{300, 400, 0};
    // The copy is made during the call itself: the checks down to the first Steps run without a
    // frame in between. The template is hidden at the same time.
    caller.Await(fade.PlayInstance("-50", at, &button.transform()));
    EXPECT_FALSE(fade.gameObject().activeSelf());
    ASSERT_EQ(button.transform().childCount(), 1);
    // The Ref turns false once the object is destroyed, which is how the end is detected below.
    // copyFade is a plain pointer and must not be used after that moment.
    engine::Ref<engine::SceneObject> copy = &button.transform().GetChild(0)->gameObject();
    auto* copyFade = copy->GetComponent<FadeText>();
    ASSERT_NE(copyFade, nullptr);
    ASSERT_TRUE(copyFade->label);
    EXPECT_EQ(copyFade->label->text, "-50");
    // The copy has its own label, so its new text leaves the template's "template" text alone.
    EXPECT_NE(copyFade->label.get(), fade.label.get());
    EXPECT_TRUE(copy->activeInHierarchy());

    Steps(30);  // half a second
    // At half of the one-second duration the copy has moved 5 right and 15 up from its start, and
    // its alpha has dropped from 1 to 0.5.
    const glm::vec3 p = copy->transform().position();
    EXPECT_NEAR(p.x, at.x + 5, 0.01f);
    EXPECT_NEAR(p.y, at.y + 15, 0.01f);
    EXPECT_NEAR(copyFade->label->color.a, 0.5f, 1e-3f);
    // The fade works on the copy's label, so the template keeps full alpha for its next use.
    EXPECT_EQ(fade.label->color.a, 1.0f);
    EXPECT_FALSE(caller.done);

    // 30 + 33 = 63 frames are 1.05 s, slightly more than the duration, so small errors in the
    // summed frame times do not matter.
    Steps(33);
    EXPECT_FALSE(copy) << "the copy destroys itself after its duration";
    EXPECT_TRUE(caller.done);
    EXPECT_FALSE(fade.gameObject().activeSelf());
    EXPECT_EQ(fade.label->text, "template");
}

TEST_F(Effects, FadeTextCopyEndsEvenWhenItsCallerIsGoneAndAZeroDurationEndsAtOnce) {
    FadeText& fade = MakeFadeText(0.5f);
    auto& holder = engine::SceneObject::Create("Holder", &canvas->transform());
    auto& caller = holder.AddComponent<Caller>();
    // The waiting Caller sits on the holder while the copy hangs under the canvas. Destroying the
    // holder therefore removes the waiter and not the copy, which has to finish without it.
    caller.Await(fade.PlayInstance("+10", {0, 0, 0}, &canvas->transform()));
    // The newest child comes last, so back() is the copy just made.
    engine::Ref<engine::SceneObject> copy = &canvas->transform().children().back()->gameObject();
    engine::Destroy(&holder);
    // 40 frames are about 0.67 s, past the half-second duration.
    Steps(40);
    EXPECT_FALSE(copy);

    fade.duration = 0;
    // The returned routine is dropped here, so the copy must run without being awaited. It still
    // exists right after the call, even with a duration of 0, and is gone within two frames.
    fade.PlayInstance("x", {0, 0, 0}, &canvas->transform());
    engine::Ref<engine::SceneObject> instant = &canvas->transform().children().back()->gameObject();
    ASSERT_NE(instant->GetComponent<FadeText>(), nullptr);
    Steps(2);
    EXPECT_FALSE(instant);
}

// FrameAt is static and works on plain numbers, so this test needs neither the fixture nor an
// engine.
TEST(AnimatedEffectFrames, FrameIndexStaysInsideTheList) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float elapsed, length;
        int count, want;
    };
    // The index is elapsed / length * count, cut to a whole number: 0.999 * 30 = 29.97 gives 29.
    // At the full length the result would be 30, one past the end, so it is held at 29. 1e30 needs
    // the limit before the conversion, as the product does not fit an int. Negative time, NaN and
    // a zero length give 0, and an empty list gives -1.
    const Case cases[] = {
        {0, 1, 30, 0},      {0.5f, 1, 30, 15}, {0.999f, 1, 30, 29}, {1, 1, 30, 29},  {5, 1, 30, 29},
        {-0.5f, 1, 30, 0},  {nan, 1, 30, 0},   {0.5f, 0, 30, 0},    {1e30f, 1, 30, 29}, {0, 1, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnimatedEffect::FrameAt(c.elapsed, c.length, c.count), c.want)
            << c.elapsed << " of " << c.length << " over " << c.count;
}

TEST_F(Effects, NonLoopedEffectShowsItsLastFrameAfterAboutASecondAndIsDestroyed) {
    ui::RectTransform& r = MakeRect(*canvas, "Burst", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
    auto& img = r.gameObject().AddComponent<ui::Image>();
    // The object is inactive while the component is filled in, so autoplay starts on activation
    // with the image and sprites already set. The first frame is checked before a step has run.
    r.gameObject().SetActive(false);
    auto& fx = r.gameObject().AddComponent<AnimatedEffect>();
    fx.pic = &img;
    fx.sprites = Frames(30);
    fx.autoplay = true;
    r.gameObject().SetActive(true);
    engine::Ref<engine::SceneObject> obj = &r.gameObject();
    EXPECT_EQ(Shown(img), 0);
    Steps(30);
    EXPECT_NEAR(Shown(img), 15, 1);  // half a second in (float time sums land either side)
    // Counts the steps since activation, including the 30 already run.
    int frames = 30;
    // obj is tested first because img lives on that object and may not be read once it is gone.
    // The limit of 100 ends the loop if the last frame fails to appear.
    while (obj && Shown(img) < 29 && frames < 100) {
        Steps(1);
        ++frames;
    }
    // Frame 29 of 30 begins at 29/30 s, which is 58 steps of 1/60 s. The range 58 to 60 leaves
    // room for rounding in the summed time.
    EXPECT_NEAR(frames, 59, 1) << "the last frame comes after about one second";
    Steps(4);
    EXPECT_FALSE(obj);
}

TEST_F(Effects, LoopedEffectCyclesEverySecondAndPlayInstanceCopiesPlayOnce) {
    ui::RectTransform& r = MakeRect(*canvas, "Loop", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
    auto& img = r.gameObject().AddComponent<ui::Image>();
    auto& fx = r.gameObject().AddComponent<AnimatedEffect>();
    fx.pic = &img;
    fx.sprites = Frames(30);
    fx.looped = true;
    auto& caller = r.gameObject().AddComponent<Caller>();
    caller.Await(fx.Play(30));
    // One whole cycle and half of the next, so frame 15 shows again. An effect that stopped after
    // one pass would show 29 or be gone.
    Steps(90);  // 1.5 s
    EXPECT_NEAR(Shown(img), 15, 1);
    EXPECT_TRUE(r.gameObject().activeSelf());

    // Looping is switched off before the copy is made, since the copy is expected to end by itself
    // after one pass.
    fx.looped = false;
    fx.StopAllRoutines();
    auto& parent = engine::SceneObject::Create("Parent", &canvas->transform());
    auto& other = parent.AddComponent<Caller>();
    other.Await(fx.PlayInstance({10, 20, 0}, &parent.transform()));
    // The parent starts without children, so its single child is the copy, and a count of 0 later
    // means that the copy was destroyed.
    ASSERT_EQ(parent.transform().childCount(), 1);
    auto* copy = parent.transform().GetChild(0)->gameObject().GetComponent<AnimatedEffect>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sprites.size(), 30u);
    EXPECT_NEAR(copy->transform().position().x, 10, 0.01f);
    // 65 frames are about 1.08 s, a little more than one pass.
    Steps(65);
    EXPECT_EQ(parent.transform().childCount(), 0);
    EXPECT_TRUE(other.done);
    EXPECT_TRUE(fx.gameObject().activeSelf()) << "the template stays";
}

TEST_F(Effects, EffectWithoutSpritesEndsQuietlyAndDestroyedEffectsComplete) {
    auto& empty = engine::SceneObject::Create("Empty").AddComponent<AnimatedEffect>();
    engine::Ref<engine::SceneObject> emptyObj = &empty.gameObject();
    auto& waiter = engine::SceneObject::Create("Waiter").AddComponent<Caller>();
    // This effect has neither sprites nor an image. Playing it must still complete the awaited
    // routine and remove the object, or a caller would wait for ever.
    waiter.Await(empty.Play(30));
    Steps(2);
    EXPECT_FALSE(emptyObj);
    EXPECT_TRUE(waiter.done);

    auto& looped = engine::SceneObject::Create("Looped").AddComponent<AnimatedEffect>();
    // There are sprites but no image to show them on, and the loop has to keep running all the
    // same.
    looped.sprites = Frames(3);
    looped.looped = true;
    auto& other = engine::SceneObject::Create("Other").AddComponent<Caller>();
    other.Await(looped.Play(30));
    Steps(10);
    EXPECT_FALSE(other.done);
    // A loop has no end of its own, so destroying the effect is what must release the waiting
    // Caller.
    engine::Destroy(&looped.gameObject());
    Steps(2);
    EXPECT_TRUE(other.done);
}

TEST_F(Effects, ButtonScaleGrowsWhilePressedAtItsSpeedAndReturns) {
    engine::SceneObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    ui::Image& img = MakeImage(*canvas, "Button", {0, 0}, {300, 200});
    auto& b = img.gameObject().AddComponent<ButtonScale>();
    auto s = std::make_shared<engine::InputScript>();
    // The press comes in frame 0 and the release in frame 30, both at the same point, so the
    // pointer does not leave the button in between.
    s->Pointer(0, 1, engine::TouchPhase::Began, {540, 960});
    s->Pointer(30, 1, engine::TouchPhase::Ended, {540, 960});
    engine::Input::RunScript(s);
    Steps(2);  // pressed in the first frame's input, then two updates of 1/60 s at 5 units a second
    // Two updates add 2 * 5 / 60 = 0.1667 to the resting scale of 1.
    EXPECT_NEAR(b.currScale, 1 + 5.0f / 30, 1e-4f);
    EXPECT_EQ(b.transform().localScale(), glm::vec3(b.currScale));
    Steps(1);
    // A third full step would reach 1.25, so the step is cut at the target of 1.2. The exact
    // comparison depends on that.
    EXPECT_EQ(b.currScale, 1.2f) << "reached exactly, not overshot";
    // 33 frames have now run, three of them from the release on. The way back is 0.2 at 0.0833 a
    // frame, which takes three updates, the last one cut short at 1.
    Steps(30);
    EXPECT_EQ(b.targetScale, 1.0f) << "released";
    EXPECT_EQ(b.currScale, 1.0f);
    EXPECT_EQ(b.transform().localScale(), glm::vec3(1.0f));
}

TEST_F(Effects, PoolMakesItsViewsOnceReusesThemOldestFirstAndGrowsWhenAllAreBusy) {
    auto& source = engine::SceneObject::Create("SparkTemplate");
    auto& templateView = source.AddComponent<VFXView>();
    templateView.duration = 0.5f;
    source.SetActive(false);
    auto& poolObj = engine::SceneObject::Create("Pool");
    // The pool object stays inactive until template_ is set, because the ten views are made on
    // activation, before a frame has run.
    poolObj.SetActive(false);
    auto& pool = poolObj.AddComponent<VFXPool>();
    pool.template_ = &templateView;
    poolObj.SetActive(true);
    EXPECT_EQ(pool.createdCount(), 10);
    EXPECT_EQ(pool.inPool.size(), 10u);
    for (const auto& v : pool.inPool) EXPECT_FALSE(v->gameObject().activeSelf());

    // The view at the front is the next one handed out. It is remembered to show that the first
    // Show takes it.
    engine::Ref<VFXView> first = pool.inPool.front();
    // The x position carries the number of the show. Ten shows empty the pool, and the eleventh
    // finds nothing waiting and makes a new view. The front view must end up at x = 0.
    for (int i = 0; i < 11; ++i) pool.Show({static_cast<float>(i), 0, 0});
    EXPECT_EQ(pool.createdCount(), 11) << "one more view for the eleventh show";
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(first->transform().position().x, 0.0f);
    // A shown view knows its pool, which is where it goes back to when its time is over.
    EXPECT_EQ(first->pool.get(), &pool);
    EXPECT_TRUE(pool.inPool.empty());

    Steps(32);  // past the views' half second
    // The extra view is returned as well, so the pool keeps its larger size and the next Show
    // creates nothing.
    EXPECT_EQ(pool.inPool.size(), 11u);
    EXPECT_FALSE(first->gameObject().activeSelf());
    pool.Show({5, 5, 0});
    EXPECT_EQ(pool.createdCount(), 11);
    EXPECT_EQ(poolObj.transform().childCount(), 11);

    // A view without a pool only deactivates itself.
    auto& loose = engine::SceneObject::Create("Loose").AddComponent<VFXView>();
    loose.duration = 0.1f;
    loose.Show({0, 0, 0}, nullptr);
    // Eight frames are about 0.13 s, past the view's 0.1 s.
    Steps(8);
    EXPECT_FALSE(loose.gameObject().activeSelf());
}

TEST_F(Effects, OutlineSwitchActivatesItsObjectsAndReadsTheFirstOutline) {
    auto& host = engine::SceneObject::Create("Toy").AddComponent<Outlinable>();
    auto& clone = engine::SceneObject::Create("Clone");
    host.cloneOverOutlinables.emplace_back(&clone);
    EXPECT_TRUE(clone.activeSelf());
    EXPECT_FALSE(host.outlined()) << "no outlines: false even with an active clone";
    auto& a = engine::SceneObject::Create("OutlineA");
    auto& b = engine::SceneObject::Create("OutlineB");
    // The order matters: outlined() answers from the first entry, here OutlineA.
    host.outlinables = {&a, &b};
    // The objects start active, so switching off is a visible change. OutlineB and the clone are
    // checked to show that the switch reaches beyond the first entry and into both lists.
    host.SetOutlined(false);
    EXPECT_FALSE(host.outlined());
    EXPECT_FALSE(b.activeSelf());
    EXPECT_FALSE(clone.activeSelf());
    host.SetOutlined(true);
    EXPECT_TRUE(host.outlined());
    EXPECT_TRUE(clone.activeSelf());
    // Destroyed at once, so the entry is empty for the next check. OutlineB is still active, yet
    // the answer is false: outlined() does not move on to the next entry.
    engine::DestroyImmediate(&a);
    EXPECT_FALSE(host.outlined());
    host.SetOutlined(false);  // a gone object is skipped
    EXPECT_FALSE(b.activeSelf());
}

}  // namespace
