// The toys closet on the game's real root, levels view, screen flow and simulated SDK (its
// completions at once and on demand), with the shipped closet template: a fresh save, the
// locking of later toys, the win playback (the next toy revealed, the deciding star opening a
// floor, a weaker replay changing nothing), a save from before the closet, leaving the closet
// in the middle of a playback, and the closet rows of the screen flow.
#include "game/App/BrodixHalcyraLinks.h"
#include "game/App/Closet/ToysCloset.h"
#include "game/App/Closet/ToysClosetController.h"
#include "game/App/Closet/ToysClosetFloor.h"
#include "game/App/Closet/ToysClosetToy.h"
#include "game/App/Closet/ToysClosetUnlockButton.h"
#include "game/App/Flow/BrodixClosetWindow.h"
#include "game/App/Flow/BrodixMainMenuWindow.h"
#include "game/App/Flow/BrodixWindows.h"
#include "game/App/Flow/FlowLinks.h"
#include "game/App/Flow/FlowWindowRegistry.h"
#include "game/App/Flow/IToysClosetFlow.h"
#include "game/App/GameRegistration.h"
#include "game/App/Level/LevelLinks.h"
#include "game/App/Levels/BrodixFlowLinks.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/Sewing/Config/GameConfig.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Input/InputScript.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Input/Shortcuts.h"
#include "game/App/Closet/ToysClosetCamera.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/SimulatedPublisherSdk.h"
#include "platform/tween/TweenManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "game/App/Closet/ToysClosetStar.h"
#include "tests/game_sewing/PixelProbe.h"
#include "tests/support/GameRootFixture.h"
#include "tests/support/ZeroSave.h"
#include "toolkit/ECSGame/SaveFront.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Brodix;
using Brodix::UI::BrodixClosetWindow;
using Brodix::UI::BrodixMainMenuWindow;
using Brodix::UI::BrodixWindows;
using services::CompletionMode;

// A window another module builds: flags by name, set before the test closes it.
class FakeWindow : public Brodix::UI::Viv3AWindow {
public:
    std::map<std::string, bool> flags;
    void Show() override {
        Viv3AWindow::Show();
        flags.clear();
        SetShown(true);
    }
    void CloseWith(const std::string& flag = {}) {
        if (!flag.empty()) flags[flag] = true;
        Close();
    }
};

const char* const kFakes[] = {"BrodixWinLevelWindow", "BrodixLoseLevelWindow", "BrodixSpecialLevelWindow",
                              "NewSkinWindow", "BrodixSkinsWindow"};

class ToysClosetTest : public testsupport::GameRootTest, public ::testing::WithParamInterface<CompletionMode> {
public:
    void SetUp() override {
        GameRootTest::SetUp();
        tween::TweenManager::Instance().AttachTo(*eng);
        BrodixHalcyraLinks::Reset();
        BrodixFlowLinks::Reset();
        LevelLinks::Reset();
        FlowLinks::Reset();
        FlowWindowRegistry::Reset();
        IToysClosetFlow::Install(nullptr);
        BrodixWindows::LastLevelIndex = -1;
        RegisterGameTypes(reflect::Registry::Default());
        services::SimulatedSdkSettings settings;
        settings.initDelaySeconds = 1e6f;
        sdk = std::make_unique<services::SimulatedPublisherSdk>(settings);
        sdk->AttachTo(*eng);
        sdk->SetCompletionMode(GetParam());
        scope = std::make_unique<services::PublisherSdk::Scope>(*sdk);
    }
    void TearDown() override {
        FlowWindowRegistry::Reset();
        BrodixHalcyraLinks::Reset();
        BrodixFlowLinks::Reset();
        LevelLinks::Reset();
        FlowLinks::Reset();
        eng.reset();
        IToysClosetFlow::Install(nullptr);
        scope.reset();
        sdk.reset();
        GameRootTest::TearDown();
    }

    // The game as the main scene holds it: config, levels view (twelve regular levels and two
    // special ones), root, screen flow and the shipped closet. The root loads the data folder.
    void Build() {
        config = &engine::SceneObject::Create("GameConfig").AddComponent<GameConfig>();
        config->useCloset = true;
        config->showAdsAfterLevel = 3;
        config->offerBonusLevel = false;
        config->popupHints = false;

        engine::SceneObject& viewObject = engine::SceneObject::Create("LevelsView");
        viewObject.SetActive(false);
        view = &viewObject.AddComponent<BrodixLevelsView>();
        LevelsSequence regular;
        for (int i = 0; i < 12; ++i)
            regular._levels.push_back(engine::Resources::LoadTemplate(fmt::format("templates/levels/Level{}", i + 1)));
        view->_levelSequences.push_back(regular);
        view->_levelSequences.push_back(LevelsSequence{
            LevelType::Bonus_Harder,
            {engine::Resources::LoadTemplate("templates/levels/BonusHarder1"),
             engine::Resources::LoadTemplate("templates/levels/BonusHarder2")}});
        viewObject.SetActive(true);

        root = &CreateRoot();
        levels = root->levels;
        ASSERT_NE(levels, nullptr);
        levels->SetBonusSequence({LevelType::Bonus_Harder});

        engine::SceneObject& manager = engine::SceneObject::Create("Windows");
        manager.SetActive(false);
        menu = engine::Instantiate(engine::Resources::LoadTemplate("templates/Windows/BrodixMainMenuWindow"),
                                   &manager.transform())
                   ->GetComponent<BrodixMainMenuWindow>();
        closetWindow = engine::Instantiate(engine::Resources::LoadTemplate("templates/Windows/BrodixClosetWindow"),
                                           &manager.transform())
                           ->GetComponent<BrodixClosetWindow>();
        for (const char* name : kFakes) {
            auto* fake = &engine::SceneObject::Create(name, &manager.transform()).AddComponent<FakeWindow>();
            fake->gameObject().SetActive(false);
            fakes[name] = fake;
            engine::Ref<FakeWindow> ref(fake);
            FlowWindowEntry entry;
            entry.find = [ref]() -> Brodix::UI::Viv3AWindow* { return ref.get(); };
            entry.flag = [](const Brodix::UI::Viv3AWindow& w, std::string_view flag) {
                const auto& f = static_cast<const FakeWindow&>(w).flags;
                auto it = f.find(std::string(flag));
                return it != f.end() && it->second;
            };
            FlowWindowRegistry::Register(name, entry);
        }
        windows = &manager.AddComponent<BrodixWindows>();
        windows->fillParentRect = false;
        manager.SetActive(true);

        engine::SceneObject* closetObject = engine::Instantiate(engine::Resources::LoadTemplate("templates/Closet/ToysCloset"));
        ASSERT_NE(closetObject, nullptr);
        closet = closetObject->GetComponent<ToysCloset>();
        ASSERT_NE(closet, nullptr);
        Steps(1);
    }
    // The SDK is ready: the flow's first screen, then the closet's state.
    void Ready() {
        BrodixHalcyraLinks::initWindows.Run();
        BrodixHalcyraLinks::updateToysCloset.Run();
        Steps(1);
    }
    void PressPlay() {
        menu->OnPlayPressed();
        sdk->CompleteAll();
    }
    // The level on screen is won with `stars`, as its manager reports it, and the win window
    // pays out and closes.
    void Win(int stars) {
        LevelLinks::levelCompletedInCloset(stars);
        levels->DoWin();
        Steps(1);
        fakes.at("BrodixWinLevelWindow")->CloseWith();
    }
    void Seconds(float s) { Steps(static_cast<int>(s * 60.0f) + 1); }
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        if (menu->shown()) out.push_back("menu");
        if (closetWindow->shown()) out.push_back("closet");
        for (const auto& [name, w] : fakes)
            if (w->shown()) out.push_back(name);
        return out;
    }
    ToysClosetController& Records() { return *root->Get<ToysClosetController>(); }
    std::int32_t Id(int toy) const { return ToysClosetToy::GetHashCode(closet->levels.at(toy)); }
    // The level on screen is the template of that closet toy.
    bool Playing(int toy) const { return view->shownLocationView && view->actualLevel == closet->levels.at(toy); }
    int SavedStars(int toy) {
        const int i = Records().GetToyIndex(Id(toy));
        return i < 0 ? -1 : Records().GetToysInfo()[i].starsCount;
    }
    std::string Counter() const {
        const ToysClosetUnlockButton* counter = closet->toysClosetStarsCounter.get();
        if (!counter || !counter->amountStarsText || !counter->neededStarsText) return "no counter";
        return counter->amountStarsText->text + counter->neededStarsText->text;
    }
    // Records as a save of an earlier run left them (the first toys of the closet order).
    void Seed(const std::vector<int>& stars, int lastPlayed) {
        const ToysClosetRules::Order order =
            ToysClosetRules::FillLevels(view->GetRegularLevelsTemplates(), view->GetBonusLevelsTemplates());
        for (std::size_t i = 0; i < stars.size(); ++i)
            Records().SetToyInfo(ToysClosetToy::GetHashCode(order.levels[i]), false, stars[i]);
        Records().SetLastPlayedToyHashcode(ToysClosetToy::GetHashCode(order.levels.at(lastPlayed)));
    }

    std::unique_ptr<services::SimulatedPublisherSdk> sdk;
    std::unique_ptr<services::PublisherSdk::Scope> scope;
    GameConfig* config = nullptr;
    BrodixLevelsView* view = nullptr;
    BrodixRoot* root = nullptr;
    BrodixLevelsController* levels = nullptr;
    BrodixWindows* windows = nullptr;
    BrodixMainMenuWindow* menu = nullptr;
    BrodixClosetWindow* closetWindow = nullptr;
    ToysCloset* closet = nullptr;
    std::map<std::string, FakeWindow*> fakes;
};

INSTANTIATE_TEST_SUITE_P(Completion, ToysClosetTest, ::testing::Values(CompletionMode::Immediate, CompletionMode::Manual),
                         [](const auto& info) { return info.param == CompletionMode::Immediate ? "Immediate" : "Deferred"; });

TEST_P(ToysClosetTest, AFreshSaveGivesFourToysOnTwoFloorsAndStartsToyZero) {
    Build();
    Ready();
    EXPECT_EQ(closet->levels.size(), 13u) << "twelve regular levels and one of the two special ones";
    EXPECT_EQ(closet->bonusLevels.size(), 1u);
    EXPECT_EQ(Records().GetToysInfo().size(), 4u);
    EXPECT_EQ(closet->floors.size(), 2u);
    ASSERT_EQ(closet->toys.size(), 4u);
    EXPECT_EQ(Counter(), "0/8");
    EXPECT_FALSE(closet->toys[0]->IsLocked);
    for (int toy : {1, 2, 3}) EXPECT_TRUE(closet->toys[toy]->IsLocked) << toy;
    EXPECT_TRUE(Playing(0)) << "toy 0 starts at once";
    EXPECT_EQ(Shown(), std::vector<std::string>{"menu"});
    EXPECT_FALSE(closet->Visible());
    EXPECT_EQ(Records().GetLastPlayedToyHashdcode(), Id(0));
    EXPECT_FALSE(LevelLinks::showHomeButton()) << "the first toy's first start keeps the settings button";
}

TEST_P(ToysClosetTest, LaterToysAreLockedUntilTheToysBeforeHaveStars) {
    Build();
    Seed({3, 0, 2, 0}, 0);
    Ready();
    ASSERT_EQ(closet->toys.size(), 4u);
    EXPECT_FALSE(closet->toys[0]->IsLocked);
    EXPECT_FALSE(closet->toys[1]->IsLocked) << "its neighbour before has stars";
    EXPECT_FALSE(closet->toys[2]->IsLocked) << "stars of its own";
    EXPECT_TRUE(closet->toys[3]->IsLocked) << "toy 1 before it has none";
    EXPECT_TRUE(Playing(1)) << "toy 0 has all its stars: the first unplayed toy starts";
    EXPECT_EQ(Counter(), "5/8");
    EXPECT_TRUE(LevelLinks::showHomeButton());
}

// A save whose records hold impossible stars: each toy shows 0 to 3 and the counter adds those.
TEST_P(ToysClosetTest, SavedStarsOutsideZeroToThreeAreClamped) {
    Build();
    Seed({99, -5, 2147483647, 0}, 3);
    Ready();
    ASSERT_EQ(closet->toys.size(), 4u);
    EXPECT_EQ(closet->toys[0]->StarsCount, 3);
    EXPECT_EQ(closet->toys[1]->StarsCount, 0);
    EXPECT_EQ(closet->toys[2]->StarsCount, 3);
    EXPECT_EQ(Counter(), "6/8");
}

TEST_P(ToysClosetTest, AFirstWinRevealsTheNextToyAndGoesOnToIt) {
    Build();
    Ready();
    PressPlay();
    Win(2);
    EXPECT_TRUE(closet->Visible());
    EXPECT_EQ(SavedStars(0), 2) << "saved at the start of the playback";
    EXPECT_FALSE(closet->toys[1]->IsLocked) << "the next toy shows its question mark";
    EXPECT_TRUE(closet->toys[2]->IsLocked);
    Seconds(6.0f);
    EXPECT_EQ(closet->toys[0]->ActiveStarsCount(), 2);
    EXPECT_EQ(Counter(), "2/8");
    EXPECT_TRUE(Playing(1)) << "the closet went on to the next toy by itself";
    EXPECT_EQ(Shown(), std::vector<std::string>{"menu"});
    EXPECT_FALSE(closet->Visible());
}

TEST_P(ToysClosetTest, TheDecidingStarOpensAFloorDuringThePlayback) {
    Build();
    Seed({3, 3, 1, 0}, 3);
    Ready();
    ASSERT_TRUE(Playing(3));
    EXPECT_EQ(Counter(), "7/8");
    PressPlay();
    Win(1);
    EXPECT_EQ(closet->floors.size(), 2u) << "not before the star is shown";
    Seconds(3.0f);
    EXPECT_EQ(closet->floors.size(), 3u);
    ASSERT_EQ(closet->toys.size(), 6u);
    EXPECT_EQ(Counter(), "8/12");
    EXPECT_EQ(Records().GetToysInfo().size(), 6u);
    EXPECT_FALSE(closet->toys[4]->IsLocked);
    EXPECT_TRUE(closet->toys[5]->IsBonus);
    Seconds(4.0f);
    EXPECT_TRUE(Playing(4)) << "the camera moved up to it";
}

TEST_P(ToysClosetTest, AWeakerReplayChangesNothingAndGoesOnAtOnce) {
    Build();
    Seed({3, 0, 0, 0}, 0);
    Ready();
    // The player opens the closet and taps the finished toy 0.
    windows->OnHomePressed();
    sdk->CompleteAll();
    ASSERT_TRUE(closet->Visible());
    closet->toys[0]->Play(false, true);
    ASSERT_TRUE(Playing(0));
    PressPlay();
    Win(2);
    EXPECT_EQ(SavedStars(0), 3);
    EXPECT_EQ(closet->toys[0]->StarsCount, 3);
    // No reveal and no stars to land: the next toy sparks for a second and starts.
    Seconds(1.2f);
    EXPECT_TRUE(Playing(1));
    EXPECT_EQ(Counter(), "3/8");
}

// After a win the next unplayed toy is a gift toy: the special-level window offers it; played
// through it, the gift toy's level starts, declined, the next regular toy's.
TEST_P(ToysClosetTest, AGiftToyIsOfferedAfterAWin) {
    struct Row { const char* flag; int next; };
    for (const Row& row : {Row{"PlayPressed", 5}, Row{"", 6}}) {
        SCOPED_TRACE(row.flag);
        TearDown();
        SetUp();
        Build();
        Seed({3, 3, 3, 3, 2, 0}, 4);
        Ready();
        ASSERT_TRUE(closet->toys[5]->IsBonus);
        ASSERT_TRUE(Playing(4));
        PressPlay();
        Win(3);
        Seconds(5.0f);
        ASSERT_EQ(Shown(), std::vector<std::string>{"BrodixSpecialLevelWindow"});
        EXPECT_EQ(SavedStars(4), 3);
        fakes.at("BrodixSpecialLevelWindow")->CloseWith(row.flag);
        Seconds(3.0f);
        EXPECT_TRUE(Playing(row.next));
        EXPECT_EQ(Shown(), std::vector<std::string>{"menu"});
    }
}

// A newly affordable skin handed to the closet is shown once the stars have landed, then the
// skins window, and the closet goes on to the next toy after both.
TEST_P(ToysClosetTest, ANewSkinIsShownAfterThePlayback) {
    Build();
    Ready();
    PressPlay();
    closet->SetInNewSkinAvaliable(nullptr);
    Win(1);
    Seconds(5.0f);
    ASSERT_EQ(Shown(), std::vector<std::string>{"NewSkinWindow"});
    fakes.at("NewSkinWindow")->CloseWith();
    ASSERT_EQ(Shown(), std::vector<std::string>{"BrodixSkinsWindow"});
    EXPECT_FALSE(Playing(1));
    fakes.at("BrodixSkinsWindow")->CloseWith();
    EXPECT_FALSE(closet->newSkinAvailable);
    Seconds(2.0f);
    EXPECT_TRUE(Playing(1));
}

// U opens the next floor and 3 moves the camera to floor 2, only while shortcuts are live.
TEST_P(ToysClosetTest, DeveloperKeysOpenAFloorAndMoveTheCamera) {
    Build();
    Ready();
    windows->OnHomePressed();
    sdk->CompleteAll();
    ASSERT_TRUE(closet->Visible());
    for (const bool live : {false, true}) {
        engine::Shortcuts::SetLive(live);
        auto script = std::make_shared<engine::InputScript>();
        script->Key(0, SDLK_u, true).Key(1, SDLK_u, false).Key(2, SDLK_3, true).Key(3, SDLK_3, false);
        engine::Input::RunScript(script);
        Seconds(1.5f);
        EXPECT_EQ(closet->floors.size(), live ? 3u : 2u) << live;
        EXPECT_EQ(closet->ClosetCamera()->CurrentFloorIndex(), live ? 2 : 0) << live;
    }
    engine::Shortcuts::SetLive(false);
}

TEST_P(ToysClosetTest, ASaveFromBeforeTheClosetLoadsWithTheClosetOn) {
    ASSERT_TRUE(testsupport::ZeroSave(3, {}).SaveVersionIndependant(KestruneTools::ECSGame::SaveFront::path()));
    Build();
    Ready();
    EXPECT_EQ(Records().GetToysInfo().size(), 4u);
    EXPECT_EQ(closet->floors.size(), 2u);
    EXPECT_EQ(Counter(), "0/8");
    EXPECT_TRUE(Playing(0));
}

TEST_P(ToysClosetTest, LeavingTheClosetMidPlaybackCallsIntoNoDestroyedToy) {
    for (const float leaveAfter : {0.1f, 0.4f, 0.9f, 1.6f}) {
        SCOPED_TRACE(leaveAfter);
        TearDown();
        SetUp();
        Build();
        Ready();
        PressPlay();
        Win(3);
        Seconds(leaveAfter);
        engine::Destroy(&closet->gameObject());
        Steps(1);
        EXPECT_EQ(ToysCloset::instance(), nullptr);
        EXPECT_EQ(IToysClosetFlow::Get(), nullptr);
        Seconds(4.0f);
        EXPECT_FALSE(view->shownLocationView) << "no toy started after the closet went";
        // The flow carries on without a closet.
        windows->ShowClosetWindow();
        EXPECT_EQ(Shown(), std::vector<std::string>{"closet"});
    }
}

// The closet rows of the screen flow with the real closet.
TEST_P(ToysClosetTest, ClosetRowsOfTheScreenFlow) {
    Build();
    Ready();
    ASSERT_TRUE(Playing(0));
    // Home from the level: interstitial, then the closet with its call-to-action.
    windows->OnHomePressed();
    sdk->CompleteAll();
    EXPECT_EQ(Shown(), std::vector<std::string>{"closet"});
    EXPECT_TRUE(closet->Visible());
    EXPECT_FALSE(view->shownLocationView);
    EXPECT_EQ(closet->activeCTAIndex, 0);
    // A Play press of the menu is ignored while the closet is on screen.
    menu->OnPlayPressed();
    EXPECT_EQ(windows->startLevelCount(), 0);
    // Skins from the closet window and back.
    closetWindow->OnSkinsButtonPressed();
    EXPECT_EQ(Shown(), std::vector<std::string>{"BrodixSkinsWindow"});
    fakes.at("BrodixSkinsWindow")->CloseWith();
    EXPECT_EQ(Shown(), std::vector<std::string>{"closet"});
    // A tap on a toy: its level under the main menu; Play starts it once.
    closet->toys[0]->Play(false, true);
    EXPECT_EQ(Shown(), std::vector<std::string>{"menu"});
    PressPlay();
    EXPECT_EQ(windows->startLevelCount(), 1);
    // A win: the win window, then the closet plays it back and starts the next toy.
    Win(3);
    EXPECT_EQ(Shown(), std::vector<std::string>{"closet"});
    Seconds(8.0f);
    EXPECT_TRUE(Playing(1));
    EXPECT_EQ(Shown(), std::vector<std::string>{"menu"});
    EXPECT_TRUE(LevelLinks::showHomeButton());
    // The closet switched off: the regular level under the menu, the closet hidden.
    config->useCloset = false;
    BrodixHalcyraLinks::updateToysCloset.Run();
    EXPECT_FALSE(closet->Visible());
    EXPECT_EQ(Shown(), std::vector<std::string>{"menu"});
    EXPECT_TRUE(view->shownLocationView);
}

// A picture of the closet on a phone screen: two floors, the played toys' landed stars in the
// star colour, the unplayed ones' slots without it, the locked toy's padlock and the counter.
class ToysClosetPicture : public ToysClosetTest {
protected:
    void SetUp() override {
        ToysClosetTest::SetUp();
        engine::Application::SetScreenProvider([] {
            engine::ScreenInfo s;
            s.width = 540;
            s.height = 960;
            s.safeArea = {0, 0, 540, 960};
            return s;
        });
        render::RenderTargetOptions o;
        o.headless = true;
        o.width = 540;
        o.height = 960;
        target = render::RenderTarget::Create(o);
        ASSERT_TRUE(target);
        target->SetKeepLastFrame(true);
        system = std::make_unique<render::RenderSystem>(*eng, *target);
    }
    void TearDown() override {
        system.reset();
        target.reset();
        engine::Application::SetScreenProvider({});
        ToysClosetTest::TearDown();
    }
    sewingtest::Rgb At(glm::vec2 screen) const {
        return sewingtest::PixelAt(target->lastFrame(), target->lastFrameWidth(), target->lastFrameHeight(), screen);
    }
    glm::vec2 OnScreen(const engine::Transform& t) const { return glm::vec2(closet->camera->WorldToScreenPoint(t.position())); }
    // Pixels around a screen point whose colour passes `test`.
    template <class Test>
    int CountAround(glm::vec2 centre, int radius, Test test) const {
        int n = 0;
        for (int y = -radius; y <= radius; ++y)
            for (int x = -radius; x <= radius; ++x)
                if (test(At(centre + glm::vec2(x, y)))) ++n;
        return n;
    }
    std::unique_ptr<render::RenderTarget> target;
    std::unique_ptr<render::RenderSystem> system;
};

INSTANTIATE_TEST_SUITE_P(Picture, ToysClosetPicture, ::testing::Values(CompletionMode::Immediate));

TEST_P(ToysClosetPicture, TwoFloorsWithStarsAndALockedToy) {
    Build();
    Seed({3, 1, 0, 0}, 1);
    Ready();
    windows->OnHomePressed();
    Steps(3);
    ASSERT_TRUE(closet->Visible());
    ASSERT_EQ(closet->floors.size(), 2u);
    ASSERT_TRUE(closet->toys[3]->IsLocked);
    const std::string png = (dataDir / "closet.png").string();
    ASSERT_TRUE(target->WriteScreenshot(png)) << png;

    auto golden = [](sewingtest::Rgb c) { return c[0] > 200 && c[1] > 140 && c[2] < 120; };
    struct Star { int toy, star; bool landed; };
    for (const Star& s : {Star{0, 0, true}, Star{0, 2, true}, Star{1, 0, true}, Star{1, 1, false}, Star{1, 2, false}}) {
        const ToysClosetStar* star = closet->toys[s.toy]->stars[s.star].get();
        ASSERT_NE(star, nullptr);
        const int ink = CountAround(OnScreen(star->transform()), 6, golden);
        if (s.landed)
            EXPECT_GT(ink, 40) << "toy " << s.toy << " star " << s.star << " is shown";
        else
            EXPECT_LT(ink, 10) << "toy " << s.toy << " star " << s.star << " is not earned";
    }
    // The locked toy shows its padlock where the played toys show their models: not the wall.
    const engine::SceneObject* lock = closet->toys[3]->lockModel.get();
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->activeInHierarchy());
    const sewingtest::Rgb wall = At(OnScreen(closet->floors[1]->transform()) + glm::vec2(0.0f, 120.0f));
    const int padlock = CountAround(OnScreen(lock->transform()), 8,
                                    [&](sewingtest::Rgb c) { return !sewingtest::Near(c, wall, 24); });
    EXPECT_GT(padlock, 60);
    // The counter: its amount label holds ink of its colour.
    const ui::Label* amount = closet->toysClosetStarsCounter->amountStarsText.get();
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(Counter(), "4/8");
    const auto corners = amount->gameObject().GetComponent<ui::RectTransform>()->GetWorldCorners();
    int text = 0;
    for (float y = corners[0].y; y < corners[2].y; y += 1.0f)
        for (float x = corners[0].x; x < corners[2].x; x += 1.0f)
            if (golden(At({x, y})) || sewingtest::Near(At({x, y}), {255, 255, 255}, 40)) ++text;
    EXPECT_GT(text, 30) << "the counter's amount is drawn";
}

}  // namespace
