// The shipped boot and main scene files: the boot scene's pulsing label and loader until the
// SDK is ready, the main scene's connection checker and window manager; and the no-internet
// window from its template over a shipped level: it blocks the needle while shown and closes,
// freeing it, when the connection comes back.
#include "game/App/Boot/BrodixNoInternetWindow.h"
#include "game/App/Boot/ConnectionChecker.h"
#include "game/App/Boot/Loader.h"
#include "game/App/GameRegistration.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingNeedle.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Scene/SceneManager.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/services/Ping/FakePinger.h"
#include "platform/services/Ping/Pinger.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/SimulatedPublisherSdk.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/UI/Windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Brodix::UI::BrodixNoInternetWindow;

class BootScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // Ten steps make one second; the step counts in the tests rest on this.
        engine::Time::SetFixedFrameDelta(0.1f);
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
        // Scene files and templates are turned into objects through the registry, so the game's
        // types must be in it before the first one is placed.
        Brodix::RegisterGameTypes(reflect::Registry::Default());
        fake.SetHosts({"10.1.1.1:443"});
        pingerScope = std::make_unique<services::Pinger::Scope>(fake);
        services::SimulatedSdkSettings settings;
        // At 0.1 s a step this delay takes ten million steps, so in practice the SDK becomes ready
        // only when a test calls FinishInit.
        settings.initDelaySeconds = 1e6f;
        sdk = std::make_unique<services::SimulatedPublisherSdk>(settings);
        sdk->AttachTo(*eng);
        sdkScope = std::make_unique<services::PublisherSdk::Scope>(*sdk);
        // The listener captures the fixture, so TearDown has to remove it before the fixture is
        // gone.
        errorHandle = engine::Log::AddListener([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    // The order matters. The engine goes first, while the SDK and the pinger that its objects may
    // use still exist, and each scope ends before the object it refers to. Left to the destructor,
    // the engine would go last, as it is the first member declared.
    void TearDown() override {
        engine::Log::RemoveListener(errorHandle);
        eng.reset();
        sdkScope.reset();
        sdk.reset();
        pingerScope.reset();
        // The frame delta is static and would otherwise carry over into the next test.
        engine::Time::SetFixedFrameDelta(0);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    // The main scene file's objects placed in the active scene.
    void PlaceMainSceneFile() {
        const auto file = engine::Resources::LoadTemplate("scenes/MainScene");
        // A failed ASSERT leaves only this helper; the calling test runs on and meets the lack of
        // objects at its own checks.
        ASSERT_NE(file, nullptr);
        engine::InstantiateScene(*file, engine::SceneManager::GetActiveScene());
    }
    // Looks at root objects only and returns the first with the name, or null; children are
    // reached through their transform.
    static engine::SceneObject* Find(const std::string& name) {
        for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().rootObjects())
            if (root->name() == name) return root;
        return nullptr;
    }
    // The active needle's drag switch.
    static bool NeedleCanDrag() {
        // Needs a built level, since the manager's instance is used without a check.
        Sewing::ISewingNeedle* n = Sewing::SewingManager::instance()->sewingNeedle();
        // The two needle classes each have their own canDrag, so both are tried. A null needle
        // fails both casts and ends in the recorded failure below.
        if (auto* head = dynamic_cast<Sewing::SewingNeedle1*>(n)) return head->canDrag;
        if (auto* needle = dynamic_cast<Sewing::SewingNeedle*>(n)) return needle->canDrag;
        ADD_FAILURE() << "no needle";
        return false;
    }

    std::unique_ptr<engine::Engine> eng;
    services::FakePinger fake;
    std::unique_ptr<services::Pinger::Scope> pingerScope;
    std::unique_ptr<services::SimulatedPublisherSdk> sdk;
    std::unique_ptr<services::PublisherSdk::Scope> sdkScope;
    std::vector<std::string> errors;
    int errorHandle = 0;
};

TEST_F(BootScenesTest, TheBootSceneFilePulsesUntilTheSdkIsReadyThenTheMainSceneFileLoads) {
    // The order of registration gives the scene indices: Boot comes first, so LoadScene(0) loads
    // it.
    engine::SceneManager::RegisterTemplateScene("Boot");
    engine::SceneManager::RegisterTemplateScene("MainScene");
    engine::SceneManager::LoadScene(0);
    // The loaded scene is looked at only after a step.
    eng->Step();
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Boot");
    // The message is evaluated only when the check fails, that is, when there is an error to show;
    // front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    engine::SceneObject* canvas = Find("BootCanvas");
    ASSERT_NE(canvas, nullptr);
    auto* label = canvas->transform().Find("LoadingText")->gameObject().GetComponent<ui::Label>();
    ASSERT_NE(label, nullptr);
    // Kept to show that the pulse changes the alpha and leaves the red channel as it was.
    const render::Color colour = label->color;
    eng->Step();
    EXPECT_GT(label->color.a, 0.85f) << "opaque as the scene starts";
    // Ten frames are half a pulse: the label fades out in one second and is back after the next
    // ten.
    Steps(10);
    EXPECT_LT(label->color.a, 0.15f) << "transparent a second later";
    Steps(10);
    EXPECT_GT(label->color.a, 0.85f);
    EXPECT_FLOAT_EQ(label->color.r, colour.r);
    // More than five seconds have now passed in all, so a scene change driven by time alone would
    // probably show here.
    Steps(30);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Boot") << "waiting for the SDK";

    sdk->FinishInit();
    Steps(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainScene");
    ConnectionChecker* checker = ConnectionChecker::instance();
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(checker->servers, (std::vector<std::string>{"10.1.1.1:443"})) << "the prober's hosts";
    EXPECT_NE(KestruneTools::UI::Windows::instance(), nullptr);
    // With one host in the list, one ping has gone out so far.
    EXPECT_EQ(fake.pinged().size(), 1u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BootScenesTest, TheNoInternetWindowHoldsTheNeedleUntilTheConnectionIsBack) {
    PlaceMainSceneFile();
    // The config is created before the level is built.
    Sewing::SewingLevelLoader::CreateShippedConfig();
    ASSERT_NE(Sewing::SewingLevelLoader::Build(1), nullptr);
    Steps(3);
    ConnectionChecker* checker = ConnectionChecker::instance();
    ASSERT_NE(checker, nullptr);
    ASSERT_TRUE(NeedleCanDrag());

    // Sets the state directly, so the test does not depend on the answers of the pinger.
    checker->SetAvailable(true);
    EXPECT_TRUE(BrodixNoInternetWindow::CheckConnection()) << "online: no window";
    checker->SetAvailable(false);
    // Offline, the check returns false and also shows the window, which in turn blocks the needle.
    EXPECT_FALSE(BrodixNoInternetWindow::CheckConnection());
    auto* window = KestruneTools::UI::Windows::Get<BrodixNoInternetWindow>(nullptr, false);
    ASSERT_NE(window, nullptr) << "made from its template";
    EXPECT_TRUE(window->shown());
    EXPECT_FALSE(NeedleCanDrag());
    int closed = 0;
    window->SubscribeOnClosed([&] { ++closed; });
    Steps(5);
    EXPECT_TRUE(window->shown());

    checker->SetAvailable(true);  // the connection is back
    // No step comes between, so the window closes and frees the needle within the SetAvailable
    // call itself.
    EXPECT_FALSE(window->shown());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(NeedleCanDrag());

    // Hidden, the window ignores the news: a needle blocked by something else stays blocked.
    Sewing::SewingManager::instance()->BlockNeedle();
    checker->SetAvailable(false);
    checker->SetAvailable(true);
    EXPECT_FALSE(NeedleCanDrag());
    // Shown a second time, the one pooled copy is used again.
    checker->SetAvailable(false);
    EXPECT_FALSE(BrodixNoInternetWindow::CheckConnection());
    EXPECT_EQ(KestruneTools::UI::Windows::Get<BrodixNoInternetWindow>(nullptr, false), window);
    checker->SetAvailable(true);
    // The earlier BlockNeedle is lifted as well: blocks are not counted, and the window's closing
    // frees the needle whoever blocked it.
    EXPECT_TRUE(NeedleCanDrag());
}

// No level is built here, so there is no needle to block or free; showing and closing the window
// must still work and log no error. NeedleCanDrag cannot be used in this test.
TEST_F(BootScenesTest, WithoutALevelTheConnectionOnlyClosesTheWindow) {
    PlaceMainSceneFile();
    Steps(2);
    ConnectionChecker* checker = ConnectionChecker::instance();
    ASSERT_NE(checker, nullptr);
    checker->SetAvailable(false);
    // Shows the window directly and returns it, without the connection check used in the test
    // above.
    BrodixNoInternetWindow* window = BrodixNoInternetWindow::ShowNoInternetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->shown());
    checker->SetAvailable(true);
    EXPECT_FALSE(window->shown());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
