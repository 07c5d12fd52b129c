// The game's first screen drawn headless on a phone with a notch, built as the executable
// builds it: the levels view, the root, the in-level interface and the screen flow's window
// manager with the shipped main menu and the coin payout. The flow shows the menu over the
// current level: the level's own row of buttons is hidden, the settings button and the one coin
// counter stay over the level, the menu's labels hold their ink, the level shows behind the
// menu, and every button lies inside the safe area.
#include "game/App/BrodixHalcyraLinks.h"
#include "game/App/Flow/BrodixMainMenuWindow.h"
#include "game/App/Flow/BrodixWindows.h"
#include "game/App/Flow/FlowLinks.h"
#include "game/App/Flow/FlowWindowRegistry.h"
#include "game/App/GameRegistration.h"
#include "game/App/Level/LevelLinks.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/SimulatedPublisherSdk.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/ui/Widgets/Button.h"
#include "tests/game_sewing/PixelProbe.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/GameRootFixture.h"
#include "toolkit/ECSGame/Money/PlayerMoneyView.h"
#include "toolkit/Services/PushNotifications/PushNotificationsManager.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

using sewingtest::Rgb;

class MainMenuPicture : public testsupport::GameRootTest {
protected:
    static constexpr int kWidth = 540, kHeight = 960;
    static constexpr float kSafeTop = 912.0f;  // the top 48 pixels are the notch

    void SetUp() override {
        GameRootTest::SetUp();
        Brodix::BrodixHalcyraLinks::Reset();
        Brodix::LevelLinks::Reset();
        Brodix::FlowLinks::Reset();
        Brodix::FlowWindowRegistry::Reset();
        Brodix::UI::BrodixWindows::LastLevelIndex = -1;
        tween::TweenManager::Instance().AttachTo(*eng);
        render::RenderTargetOptions o;
        o.headless = true;
        o.width = kWidth;
        o.height = kHeight;
        target = render::RenderTarget::Create(o);
        ASSERT_TRUE(target);
        target->SetKeepLastFrame(true);
        system = std::make_unique<render::RenderSystem>(*eng, *target);
        // After the target, which reports its own screen.
        engine::Application::SetScreenProvider([] {
            engine::ScreenInfo s;
            s.width = kWidth;
            s.height = kHeight;
            s.safeArea = {0, 0, static_cast<float>(kWidth), kSafeTop};
            return s;
        });
        Brodix::RegisterGameTypes(reflect::Registry::Default());
        services::SimulatedSdkSettings settings = services::SimulatedSdkSettings::Load();  // the shipped texts
        settings.initDelaySeconds = 1e6f;
        sdk = std::make_unique<services::SimulatedPublisherSdk>(settings);
        sdk->AttachTo(*eng);
        sdk->SetCompletionMode(services::CompletionMode::Immediate);
        scope = std::make_unique<services::PublisherSdk::Scope>(*sdk);
    }
    void TearDown() override {
        Brodix::FlowWindowRegistry::Reset();
        Brodix::BrodixHalcyraLinks::Reset();
        Brodix::LevelLinks::Reset();
        Brodix::FlowLinks::Reset();
        KestruneTools::PushNotifications::PushNotificationsManager::SetScheduler(nullptr);
        system.reset();
        target.reset();
        eng.reset();
        scope.reset();
        sdk.reset();
        GameRootTest::TearDown();
    }
    static engine::SceneObject* Place(const char* name, engine::Transform* parent = nullptr) {
        const auto source = engine::Resources::LoadTemplate(name);
        EXPECT_TRUE(source) << name;
        return source ? engine::Instantiate(source, parent) : nullptr;
    }
    // The scene as the game builds it, with the windows' canvas of the main scene holding the
    // flow's manager and the shipped main menu.
    void BuildGame() {
        ASSERT_NE(Place("templates/Levels/LevelsView"), nullptr);
        ASSERT_NE(Place("templates/Levels/LevelsConfig"), nullptr);
        Sewing::SewingLevelLoader::CreateShippedConfig();
        ASSERT_NE(Place("templates/Store/SkinConfigs"), nullptr);
        engine::SceneObject::Create("PushNotificationsManager")
            .AddComponent<KestruneTools::PushNotifications::PushNotificationsManager>();
        root = &CreateRoot();
        ASSERT_NE(Place("templates/ui/EventSystem"), nullptr);
        hud = Place("templates/ui/LevelUI");
        ASSERT_NE(hud, nullptr);
        engine::SceneObject& canvasObject = engine::SceneObject::Create("WindowsCanvas");
        auto& canvasRect = canvasObject.AddComponent<ui::RectTransform>();
        canvasRect.anchorMin = canvasRect.anchorMax = canvasRect.pivot = {0, 0};
        canvasRect.sizeDelta = {1080, 1920};
        canvasObject.AddComponent<ui::Canvas>().sortingOrder = 40;
        engine::SceneObject& managerObject = engine::SceneObject::Create("Windows", &canvasObject.transform());
        managerObject.SetActive(false);
        auto& rect = managerObject.AddComponent<ui::RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        auto& windows = managerObject.AddComponent<Brodix::UI::BrodixWindows>();
        windows._windowTemplates = {engine::Resources::LoadTemplate("templates/Windows/BrodixMainMenuWindow")};
        managerObject.SetActive(true);
        payout = Place("templates/ui/CoinPayout", &canvasObject.transform());  // the one coin counter
        ASSERT_NE(payout, nullptr);
        menu = Brodix::UI::BrodixWindows::FindWindow<Brodix::UI::BrodixMainMenuWindow>();
        ASSERT_NE(menu, nullptr);
        Steps(1);
    }

    Rgb At(glm::vec2 p) const { return sewingtest::PixelAt(target->lastFrame(), kWidth, kHeight, p); }
    int CountNear(glm::vec2 lo, glm::vec2 hi, Rgb want, int tolerance) const {
        int n = 0;
        for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
            for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x)
                if (sewingtest::Near(At({x + 0.5f, y + 0.5f}), want, tolerance)) ++n;
        return n;
    }
    static void Box(const engine::SceneObject& o, glm::vec2& lo, glm::vec2& hi) {
        const auto c = o.GetComponent<ui::RectTransform>()->GetWorldCorners();
        lo = glm::vec2(c[0]);
        hi = glm::vec2(c[2]);
    }
    static engine::SceneObject& At(engine::SceneObject& top, const std::string& path) {
        engine::Transform* t = top.transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : top;
    }
    // Pixels of the label's own colour inside its rectangle.
    int Ink(engine::SceneObject& label) const {
        const ui::Label* l = label.GetComponent<ui::Label>();
        EXPECT_NE(l, nullptr) << label.name();
        if (!l) return 0;
        glm::vec2 lo, hi;
        Box(label, lo, hi);
        const Rgb ink{static_cast<int>(l->color.r * 255 + 0.5f), static_cast<int>(l->color.g * 255 + 0.5f),
                      static_cast<int>(l->color.b * 255 + 0.5f)};
        return CountNear(lo, hi, ink, 40);
    }

    std::unique_ptr<services::SimulatedPublisherSdk> sdk;
    std::unique_ptr<services::PublisherSdk::Scope> scope;
    std::unique_ptr<render::RenderTarget> target;
    std::unique_ptr<render::RenderSystem> system;
    Brodix::BrodixRoot* root = nullptr;
    engine::SceneObject* hud = nullptr;
    engine::SceneObject* payout = nullptr;
    Brodix::UI::BrodixMainMenuWindow* menu = nullptr;
};

TEST_F(MainMenuPicture, TheMenuOverTheLevelWithTheSettingsButtonAndTheCoins) {
    testsupport::ErrorLog errors;
    BuildGame();
    root->levels->SetLocation(1);  // the second level: the skins button shows
    sdk->FinishInit();               // the SDK wrapper is not in this scene: the flow starts by hand
    Brodix::BrodixHalcyraLinks::initWindows.Run();
    Steps(4);
    for (const std::string& line : errors.lines) ADD_FAILURE() << line;
    const auto dir = std::filesystem::path(KT_TEST_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(target->WriteScreenshot((dir / "main_menu.png").string()));

    ASSERT_TRUE(menu->shown());
    engine::SceneObject& window = menu->gameObject();
    // The level's own row hides under the menu; the settings button and the coin counter stay.
    EXPECT_FALSE(At(*hud, "Safe/Hud").activeInHierarchy());
    EXPECT_TRUE(At(*hud, "Safe/Settings").activeInHierarchy());
    EXPECT_FALSE(At(*hud, "Safe/Home").activeInHierarchy());
    EXPECT_TRUE(At(*payout, "Safe/Counter").activeInHierarchy());
    int counters = 0;
    for (const char* root : {"LevelUI", "WindowsCanvas"})
        if (engine::SceneObject* o = engine::SceneObject::Find(root))
            for (auto* view : o->GetComponentsInChildren<KestruneTools::ECSGame::Player::Money::PlayerMoneyView>(false))
                counters += view != nullptr;
    EXPECT_EQ(counters, 1) << "one coin counter on the screen";
    EXPECT_TRUE(At(window, "Safe/Bottom/Skins").activeInHierarchy()) << "from the second level on";

    // The labels' ink: the level's name, Play, the skins caption, the tap hint, the settings
    // caption and the coin count.
    EXPECT_EQ(At(window, "Safe/Top/LevelText").GetComponent<ui::Label>()->text, "Level 2");
    for (const char* path : {"Safe/Top/LevelText", "Safe/Bottom/Play/Caption", "Safe/Bottom/Skins/Caption",
                             "Safe/Bottom/TapHint"}) {
        SCOPED_TRACE(path);
        EXPECT_GT(Ink(At(window, path)), 60) << "label ink";
    }
    EXPECT_GT(Ink(At(*hud, "Safe/Settings/Caption")), 20) << "settings caption ink";
    EXPECT_GT(Ink(At(*payout, "Safe/Counter/Amount")), 20) << "coin count ink";
    // The settings gear is drawn on its face.
    glm::vec2 lo, hi;
    Box(At(*hud, "Safe/Settings/Glyph"), lo, hi);
    EXPECT_GT(CountNear(lo, hi, Rgb{255, 255, 255}, 30), 600) << "settings gear";

    // The level shows between the menu's top and bottom blocks: many colours, not one backdrop.
    glm::vec2 topLo, topHi, bottomLo, bottomHi;
    Box(At(window, "Safe/Top"), topLo, topHi);
    Box(At(window, "Safe/Bottom"), bottomLo, bottomHi);
    std::set<int> colours;
    for (int y = static_cast<int>(bottomHi.y); y < static_cast<int>(topLo.y); y += 3)
        for (int x = 0; x < kWidth; x += 3) {
            const Rgb c = At({x + 0.5f, y + 0.5f});
            colours.insert((c[0] / 16) * 256 + (c[1] / 16) * 16 + c[2] / 16);
        }
    EXPECT_GT(colours.size(), 8u) << "the level is drawn behind the menu";

    // Every button of the screen lies inside the safe area and is big enough to press.
    std::vector<ui::Button*> buttons = window.GetComponentsInChildren<ui::Button>(false);
    for (ui::Button* b : hud->GetComponentsInChildren<ui::Button>(false)) buttons.push_back(b);
    EXPECT_GE(buttons.size(), 3u);  // Play, skins, settings
    for (ui::Button* b : buttons) {
        SCOPED_TRACE(b->gameObject().name());
        Box(b->gameObject(), lo, hi);
        EXPECT_GE(lo.x, -0.5f);
        EXPECT_GE(lo.y, -0.5f);
        EXPECT_LE(hi.x, kWidth + 0.5f);
        EXPECT_LE(hi.y, kSafeTop + 0.5f);
        EXPECT_GT(hi.x - lo.x, 40.0f);
    }
}

}  // namespace
