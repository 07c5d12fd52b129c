// The boot loader waits for the SDK's init event before the main scene loads, and only the
// main scene's name switches it off; the loading label's pulse.
#include "game/App/Boot/Loader.h"
#include "game/App/Boot/LoaderAnim.h"
#include "platform/engine/Scene/SceneManager.h"
#include "platform/ui/Core/Label.h"
#include "tests/game_app_boot/BootFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace boottest;

// Boot is registered first, and the tests load it as scene 0.
class LoaderTest : public BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        engine::SceneManager::RegisterScene("Boot", [this](engine::Scene& s) {
            loader = &s.CreateObject("Loader").AddComponent<Loader>();
        });
        // Counts builds rather than noting one, so a second load of the main scene would show.
        engine::SceneManager::RegisterScene("MainScene", [this](engine::Scene&) { ++mainBuilt; });
        engine::SceneManager::RegisterScene("Other", [](engine::Scene&) {});
    }
    std::string activeScene() const { return engine::SceneManager::GetActiveScene().name(); }

    // Set when the Boot scene is built. Leaving that scene destroys the object unless the test
    // marks it to be kept, so it must not be used after an ordinary scene change.
    Loader* loader = nullptr;
    int mainBuilt = 0;
};

TEST_F(LoaderTest, TheMainSceneLoadsOnlyAfterTheSdkIsReady) {
    engine::SceneManager::LoadScene(0);
    // Five seconds of game time.
    Steps(50);
    EXPECT_EQ(activeScene(), "Boot") << "the boot scene stays up while the SDK is not ready";
    EXPECT_EQ(mainBuilt, 0);
    sdk->FinishInit();
    Steps(3);
    EXPECT_EQ(activeScene(), "MainScene");
    EXPECT_EQ(mainBuilt, 1);
    EXPECT_EQ(sdk->callLog().Count("Unsubscribe"), 1) << "the loader let go of the init event";
}

TEST_F(LoaderTest, AReadySdkLoadsTheMainSceneRightAway) {
    // Init finishes before any loader exists, so the loader cannot rely on the event alone and has
    // to notice an SDK that is already ready.
    sdk->FinishInit();
    engine::SceneManager::LoadScene(0);
    Steps(3);
    EXPECT_EQ(activeScene(), "MainScene");
    EXPECT_EQ(mainBuilt, 1);
}

TEST_F(LoaderTest, OnlyTheMainScenesNameSwitchesAKeptLoaderOff) {
    engine::SceneManager::LoadScene(0);
    eng->Step();
    ASSERT_NE(loader, nullptr);
    // Keeping the object lets it outlive the Boot scene, so its active flag can still be read
    // after the main scene has loaded.
    engine::DontDestroyOnLoad(&loader->gameObject());
    loader->OnSceneLoaded("Other");
    // The name is compared with its case, so this spelling leaves the loader on.
    loader->OnSceneLoaded("mainscene");
    EXPECT_TRUE(loader->gameObject().activeSelf());
    sdk->FinishInit();
    Steps(3);
    EXPECT_EQ(mainBuilt, 1);
    EXPECT_FALSE(loader->gameObject().activeSelf()) << "the main scene switched the loader off";
    // A second init call loads nothing again.
    loader->OnPellumoInitialized();
    Steps(3);
    EXPECT_EQ(mainBuilt, 1);
}

TEST_F(LoaderTest, ALoaderGoneBeforeTheSdkIsReadyLeavesNothingBehind) {
    engine::SceneManager::LoadScene(0);
    // This frame lets the loader start waiting for the SDK before the next load destroys it.
    eng->Step();
    engine::SceneManager::LoadScene("Other");
    Steps(2);
    ASSERT_EQ(activeScene(), "Other");
    sdk->FinishInit();
    Steps(3);
    EXPECT_EQ(activeScene(), "Other");
    EXPECT_EQ(mainBuilt, 0);
}

TEST(LoaderAnimAlpha, PulsesWithATwoSecondPeriod) {
    struct Row {
        float sinceStart;  // engine time minus the moment the scene started
        float alpha;
    };
    // The pulse is measured from one second after the scene's start.
    const std::vector<Row> rows = {{0.0f, 1.0f},  {0.5f, 0.5f}, {1.0f, 0.0f}, {1.5f, 0.5f}, {2.0f, 1.0f},
                                   {2.25f, 0.75f}, {3.0f, 0.0f}, {4.0f, 1.0f}, {101.0f, 0.0f}};
    // The scene starts at 10 and the pulse is measured from 11. Alpha is the distance to the
    // nearest even number of seconds from there: 2.25 s after the start is 1.25 s past 11, which
    // is 0.75 from 2.
    for (const Row& r : rows) EXPECT_NEAR(LoaderAnim::AlphaAt(10.0f + r.sinceStart, 11.0f), r.alpha, 1e-5f) << r.sinceStart;
    // Both comparisons fail for a result that is not a number, so these inputs must also give a
    // real alpha.
    for (float t : {-1e30f, 1e30f, std::nanf(""), INFINITY}) {
        const float a = LoaderAnim::AlphaAt(t, 1.0f);
        EXPECT_GE(a, 0.0f) << t;
        EXPECT_LE(a, 1.0f) << t;
    }
}

TEST_F(BootTest, TheLoadingLabelFadesOutOverTheFirstSecondKeepingItsColour) {
    auto& object = engine::SceneObject::Create("Label");
    auto& label = object.AddComponent<ui::Label>();
    label.color = {0.4f, 0.2f, 0.3f, 1.0f};
    auto& anim = object.AddComponent<LoaderAnim>();
    anim._loadingText = &label;
    eng->Step();
    const float startAlpha = label.color.a;
    Steps(5);  // half a second
    // Alpha moves by 0.1 in a frame of 0.1 s, so the tolerance allows the label to be one frame
    // early or late.
    EXPECT_NEAR(startAlpha, 1.0f, 0.11f);
    EXPECT_NEAR(label.color.a, 0.5f, 0.11f);
    Steps(5);
    EXPECT_NEAR(label.color.a, 0.0f, 0.11f);
    EXPECT_FLOAT_EQ(label.color.r, 0.4f);
    EXPECT_FLOAT_EQ(label.color.g, 0.2f);
    EXPECT_FLOAT_EQ(label.color.b, 0.3f);
}

}  // namespace
