// The switched-off ads module: ads are never enabled, a watch-ad button's callbacks never run,
// and its views come out of templates with their fields.
#include "toolkit/Ads/AdsManager.h"
#include "toolkit/Ads/RegisterAdsComponents.h"
#include "toolkit/Ads/RewardedNativeWindow.h"
#include "toolkit/Ads/WatchAdButtonView.h"
#include "toolkit/Ads/X1X3EarningView.h"

#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Template.h"
#include "tests/ui/UiFixture.h"

namespace {

using namespace KestruneTools::Ads;

// Checks the ads module from two sides: calls made directly on its components, and views built
// from a JSON template whose fields refer to one another. The fixture adds the component
// registration to the UI fixture's set-up, so it runs before each test body. Tests then create
// objects in the running scene and read public fields or count callbacks.
class SwitchedOffAds : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterAdsComponents(registry);
    }
    reflect::Registry registry;
};

TEST_F(SwitchedOffAds, AdsAreNeverEnabledAndWatchedCallbacksNeverRun) {
    EXPECT_FALSE(AdsManager::AdsEnabled());
    engine::SceneObject::Create("Ads").AddComponent<AdsManager>();
    // Asked again with a manager in the scene, since its mere presence must not turn ads on.
    EXPECT_FALSE(AdsManager::AdsEnabled());

    auto& view = engine::SceneObject::Create("Watch").AddComponent<WatchAdButtonView>();
    int calls = 0;
    view.SubscribeAdWatched([&calls](bool) { ++calls; });
    // One callback takes the result and the other takes nothing; they share a counter, so a single
    // 0 covers both forms.
    view.SubscribeAdWatched([&calls] { ++calls; });
    Steps(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(SwitchedOffAds, ViewsComeFromTemplatesWithTheirFields) {
    // The x3Button reference names an object and a component on it, and its target is a child
    // listed further down, so it can be resolved only once the whole tree is known.
    const char* json = R"({
      "name": "Reward",
      "components": [{"type": "KestruneTools.Ads.X1X3EarningView",
                      "fields": {"x3Button": {"ref": "X3", "component": "KestruneTools.Ads.WatchAdButtonView"},
                                 "dollarSign": false}}],
      "children": [
        {"name": "X3", "components": [{"type": "KestruneTools.Ads.WatchAdButtonView",
                                       "fields": {"type": "Interstitial", "nameInAnalytics": "x3"}}]},
        {"name": "Video", "components": [{"type": "KestruneTools.Ads.RewardedNativeWindow",
                                          "fields": {"closeParent": {"ref": "Video"}}}]}
      ]})";
    // Opened before parsing, so errors from both the parse and the instantiation are counted
    // below.
    engine::LogCapture log;
    auto tmpl = engine::Template::Parse(json, "test");
    ASSERT_TRUE(tmpl);
    engine::SceneObject* root = engine::Instantiate(*tmpl);
    ASSERT_NE(root, nullptr);
    auto* reward = root->GetComponent<X1X3EarningView>();
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->dollarSign);
    ASSERT_TRUE(reward->x3Button);
    EXPECT_EQ(reward->x3Button->type, AdType::Interstitial);
    EXPECT_EQ(reward->x3Button->nameInAnalytics, "x3");
    auto* video = root->transform().Find("Video")->gameObject().GetComponent<RewardedNativeWindow>();
    ASSERT_NE(video, nullptr);
    // The template points this field at the very object that carries the component, so a reference
    // to oneself must resolve too.
    EXPECT_TRUE(video->closeParent);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // Pins the enumerator's number, which a reordering of the enum would change unnoticed.
    EXPECT_EQ(static_cast<int>(AdType::Banner), 2);
}

}  // namespace
