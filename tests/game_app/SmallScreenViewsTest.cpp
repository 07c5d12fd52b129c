// The small views of the menus' canvas: the swipe overlay's fades (kept hidden while the bonus
// interruption is up), the fader's show and timed hide, the spinner's back-and-forth fill and
// the level badge without a config.
#include "game/App/Flow/BrodixWindows.h"
#include "game/App/Flow/FlowWindowRegistry.h"
#include "game/App/Flow/LevelNameID.h"
#include "game/App/Flow/LoadingIcon.h"
#include "game/App/Flow/MainFaider.h"
#include "game/App/Flow/SimpleTutorial.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using namespace Brodix::UI;

// These tests run the small menu views on a bare engine, each built by hand from scene objects
// instead of templates. Time moves 0.1 seconds per step, so ten steps make one second and a fade
// can be checked halfway and after its end. The frame delta, the tween manager and the window
// registry are shared by the whole process, so setup prepares them and teardown clears them for
// the next test.
class SmallScreenViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(0.1f);
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
        Brodix::FlowWindowRegistry::Reset();
    }
    void TearDown() override {
        Brodix::FlowWindowRegistry::Reset();
        // Tweens are killed while the engine still exists, since they act on objects that go away
        // with it.
        tween::TweenManager::Instance().KillAll();
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(SmallScreenViewsTest, SwipeOverlayFadesToItsStartAlphaAndStaysHiddenUnderTheInterruption) {
    engine::SceneObject& object = engine::SceneObject::Create("Tutorial");
    // The object stays inactive while the component is added and given its graphics, so that
    // activating it records the alpha of a list already filled. Activated earlier, it would find
    // no graphics to record.
    object.SetActive(false);
    auto& finger = engine::SceneObject::Create("Finger", &object.transform()).AddComponent<ui::Image>();
    // An alpha other than 1 shows that the fade returns to the recorded value and not simply to
    // opaque.
    finger.color.a = 0.8f;
    auto& tutorial = object.AddComponent<SimpleTutorial>();
    tutorial._graphics = {engine::Ref<ui::Graphic>(&finger)};
    object.SetActive(true);
    ASSERT_EQ(tutorial._startOpacity.size(), 1u);
    EXPECT_FLOAT_EQ(tutorial._startOpacity[0], 0.8f);

    tutorial.Show(false, true);
    EXPECT_FLOAT_EQ(finger.color.a, 0.0f) << "at once";
    tutorial.Show(true, false);
    EXPECT_FLOAT_EQ(finger.color.a, 0.0f) << "fades over a second";
    // Twelve steps are 1.2 seconds, just past the one-second fade.
    Steps(12);
    EXPECT_NEAR(finger.color.a, 0.8f, 1e-4);

    // The interruption window up: showing fades out instead.
    auto& window = engine::SceneObject::Create("Interruption").AddComponent<Viv3AWindow>();
    window.SetShown(true);
    engine::Ref<Viv3AWindow> ref(&window);
    Brodix::FlowWindowEntry entry;
    // The entry finds the window through a reference copied into the lambda, so the lookup does
    // not depend on the local variable.
    entry.find = [ref]() -> Viv3AWindow* { return ref.get(); };
    Brodix::FlowWindowRegistry::Register(std::string(BrodixWindows::kBonusInterruptionWindow), entry);
    // The finger stood at 0.8 before this call, so reaching 0 at once shows that the request to
    // show was turned into a hide.
    tutorial.Show(true, true);
    EXPECT_FLOAT_EQ(finger.color.a, 0.0f);
}

TEST_F(SmallScreenViewsTest, FaderIsOpaqueAtOnceAndGoneAfterASecond) {
    engine::SceneObject& object = engine::SceneObject::Create("Fader");
    auto& image = engine::SceneObject::Create("Image", &object.transform()).AddComponent<ui::Image>();
    auto& fader = object.AddComponent<MainFaider>();
    fader._image = engine::Ref<ui::Image>(&image);
    // A faint start makes sure that it is Show that sets the alpha to 1.
    image.color.a = 0.2f;
    fader.Show();
    EXPECT_FLOAT_EQ(image.color.a, 1.0f);
    EXPECT_TRUE(image.gameObject().activeSelf());
    fader.Hide();
    // Five steps are 0.5 seconds, halfway through the fade; eight more reach 1.3 seconds, when the
    // image object must be switched off.
    Steps(5);
    EXPECT_TRUE(image.gameObject().activeSelf()) << "still fading";
    Steps(8);
    EXPECT_FALSE(image.gameObject().activeSelf());
    fader.Show();  // shown again stops the fade and is opaque
    EXPECT_TRUE(image.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(image.color.a, 1.0f);
}

TEST_F(SmallScreenViewsTest, SpinnerFillGoesBackAndForth) {
    struct Row {
        float t, fill;
    };
    // The fill repeats every 2 units, rising and then falling: 3.25 wraps to 1.25, which gives 2 -
    // 1.25 = 0.75, and -0.5 wraps to 1.5, which gives 0.5. NaN and infinity have no place in the
    // cycle and must give 0, so that no invalid fill reaches the image.
    for (const Row row : {Row{0.0f, 0.0f}, Row{0.25f, 0.25f}, Row{1.0f, 1.0f}, Row{1.5f, 0.5f}, Row{2.0f, 0.0f},
                          Row{3.25f, 0.75f}, Row{-0.5f, 0.5f}, Row{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          Row{std::numeric_limits<float>::infinity(), 0.0f}}) {
        SCOPED_TRACE(row.t);
        EXPECT_NEAR(LoadingIcon::PingPong(row.t), row.fill, 1e-5);
    }
}

TEST_F(SmallScreenViewsTest, LevelBadgeWithoutAConfigKeepsItsText) {
    auto& badge = engine::SceneObject::Create("Badge").AddComponent<LevelNameID>();
    auto& label = engine::SceneObject::Create("Text").AddComponent<ui::Label>();
    label.SetText("A1");
    badge._text = engine::Ref<ui::Label>(&label);
    // This fixture creates no game config, so SetLevel has nothing to build a name from and must
    // leave the label as it was, without failing.
    badge.SetLevel(Brodix::LevelType::Regular, 7);
    EXPECT_EQ(label.text, "A1");
}

}  // namespace
