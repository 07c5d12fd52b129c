// The screen flow on the game's real root, levels view and simulated SDK: the first screen,
// every row of the flow graph (closet off, and closet on against a recording closet) with the
// SDK completing at once and on demand, one StartLevel per Play press on every path, a window
// shown again taking its next step once, the per-level set-up of the in-level buttons, and the
// ordered-holes and dot-to-dot bonus levels played through it.
#include "game/App/BrodixHalcyraLinks.h"
#include "game/App/Flow/BrodixClosetWindow.h"
#include "game/App/Flow/BrodixMainMenuWindow.h"
#include "game/App/Flow/BrodixWindows.h"
#include "game/App/Flow/FlowLinks.h"
#include "game/App/Flow/FlowWindowRegistry.h"
#include "game/App/Flow/SimpleTutorial.h"
#include "game/App/Flow/IToysClosetFlow.h"
#include "game/App/GameRegistration.h"
#include "game/App/Level/BonusBorders.h"
#include "game/App/Level/BrodixRestartButton.h"
#include "game/App/Level/BrodixTipButton.h"
#include "game/App/Level/BrodixUndoButton.h"
#include "game/App/Level/LevelLinks.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/App/Money/BrodixMoneyController.h"
#include "game/App/Money/BrodixTipsCountController.h"
#include "game/App/Skins/BrodixSkinViewConfigs.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/Play/ISewingNeedle.h"
#include "game/Sewing/SewChain/SewChainManager.h"
#include "game/Sewing/StarChain/StarChainManager.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Core/Graphic.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/SimulatedPublisherSdk.h"
#include "tests/support/GameRootFixture.h"

#include <fmt/format.h>

#include <functional>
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

// A stand-in for a window another module builds: flags by name, set by the test before it
// closes the window, cleared by Show as every game window does.
class FakeFlowWindow : public Brodix::UI::Viv3AWindow {
public:
    // A name that was not set reads as false, so closing without a flag stands for the window's
    // plain way out.
    std::map<std::string, bool> flags;
    const BrodixSkinViewConfig* skin = nullptr;
    int shows = 0;

    // The flags are cleared on each showing, so a choice from the last time can't steer the flow
    // again. The counter lets tests prove how often the flow opened the window.
    void Show() override {
        Viv3AWindow::Show();
        flags.clear();
        ++shows;
        SetShown(true);
    }
    // The flag must be set before Close, because closing runs the flow's handler, which reads the
    // flags there and then.
    void CloseWith(const std::string& flag = {}) {
        if (!flag.empty()) flags[flag] = true;
        Close();
    }
};

// Keeps the calls in the order they came, so a test can check that a new skin is handed over
// before the closet is hidden.
class RecordingCloset : public IToysClosetFlow {
public:
    int played = 0;
    bool visible = false;
    std::vector<std::string> calls;
    int ToysPlayedCount() const override { return played; }
    bool ClosetVisible() const override { return visible; }
    void ShowCloset(bool show) override { calls.push_back(show ? "show" : "hide"); }
    void OfferNewSkin(const BrodixSkinViewConfig* skin) override { calls.push_back(skin ? "new skin" : "no skin"); }
};

// The windows replaced by fakes. The names are the keys the flow looks them up by in
// FlowWindowRegistry; the menu and the closet window are the real ones.
const char* const kFakes[] = {"BrodixWinLevelWindow", "BrodixLoseLevelWindow",       "BrodixSpecialLevelWindow",
                              "BrodixBonusInterruptionWindow", "NewSkinWindow", "BrodixSkinsWindow",
                              "BrodixStoreWindow",   "GetCoinsWindow"};

// Runs against the real root and levels view, with the SDK's completion mode as the parameter. The
// members are public because the table rows reach them through a ScreenFlowTest reference, which
// protected access would not allow from a derived test class.
class ScreenFlowTest : public testsupport::GameRootTest, public ::testing::WithParamInterface<CompletionMode> {
public:
    void SetUp() override {
        GameRootTest::SetUp();
        // These links and registries are static and outlive a test, so they are emptied before
        // anything new is installed in them.
        BrodixHalcyraLinks::Reset();
        LevelLinks::Reset();
        FlowLinks::Reset();
        FlowWindowRegistry::Reset();
        IToysClosetFlow::Install(nullptr);
        // No level has index -1, so the first level to start counts as a changed one.
        BrodixWindows::LastLevelIndex = -1;
        finished.clear();
        fakes.clear();
        RegisterGameTypes(reflect::Registry::Default());

        services::SimulatedSdkSettings settings;
        // Far longer than a test runs, so the SDK doesn't become ready by itself and the flow
        // stays idle until Init starts it.
        settings.initDelaySeconds = 1e6f;
        sdk = std::make_unique<services::SimulatedPublisherSdk>(settings);
        sdk->AttachTo(*eng);
        sdk->SetCompletionMode(GetParam());
        scope = std::make_unique<services::PublisherSdk::Scope>(*sdk);

        config = &engine::SceneObject::Create("GameConfig").AddComponent<GameConfig>();
        // Levels with an index of 3 or more go through the start-game gate. Bonus offers and
        // pop-up hints are off unless a test turns them on.
        config->showAdsAfterLevel = 3;
        config->offerBonusLevel = false;
        config->popupHints = false;

        auto& skins = engine::SceneObject::Create("Skins").AddComponent<BrodixSkinViewConfigs>();
        BrodixLineSkinViewConfig first;
        first.id = 1;
        // The first skin is owned from the start and the second costs 1000. A fresh game can't
        // afford it, while the 100000 from MakeRich can, which is what opens the new-skin path.
        first.startBought = true;
        BrodixLineSkinViewConfig second;
        second.id = 2;
        second.price = 1000;
        skins.lineSkins = {first, second};

        engine::SceneObject& viewObject = engine::SceneObject::Create("LevelsView");
        // Kept inactive while the sequences are filled in, so the component doesn't wake up with
        // an empty level list.
        viewObject.SetActive(false);
        view = &viewObject.AddComponent<BrodixLevelsView>();
        LevelsSequence regular;
        // Loads Level1 to Level6, which makes 0 to 5 the valid regular indexes.
        for (int i = 0; i < 6; ++i)
            regular._levels.push_back(engine::Resources::LoadTemplate(fmt::format("templates/levels/Level{}", i + 1)));
        view->_levelSequences.push_back(regular);
        view->_levelSequences.push_back(
            LevelsSequence{LevelType::Bonus_Harder, {engine::Resources::LoadTemplate("templates/levels/BonusHarder1")}});
        viewObject.SetActive(true);

        root = &CreateRoot();
        levels = root->levels;
        ASSERT_NE(levels, nullptr);
        levels->SetBonusSequence({LevelType::Bonus_Harder});

        engine::SceneObject& manager = engine::SceneObject::Create("Windows");
        // Inactive for the same reason as the levels view: the windows and the registry entries
        // must be in place before BrodixWindows wakes up.
        manager.SetActive(false);
        // The shipped templates of the game's own windows.
        engine::SceneObject* menuObject =
            engine::Instantiate(engine::Resources::LoadTemplate("templates/Windows/BrodixMainMenuWindow"), &manager.transform());
        engine::SceneObject* closetObject =
            engine::Instantiate(engine::Resources::LoadTemplate("templates/Windows/BrodixClosetWindow"), &manager.transform());
        ASSERT_NE(menuObject, nullptr);
        ASSERT_NE(closetObject, nullptr);
        menu = menuObject->GetComponent<BrodixMainMenuWindow>();
        closetWindow = closetObject->GetComponent<BrodixClosetWindow>();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(closetWindow, nullptr);
        for (const char* name : kFakes) {
            auto* fake = &engine::SceneObject::Create(name, &manager.transform()).AddComponent<FakeFlowWindow>();
            fake->gameObject().SetActive(false);
            fakes[name] = fake;
            // A reference that turns null when its object is destroyed, so a lookup after that
            // finds no window instead of a dead pointer.
            engine::Ref<FakeFlowWindow> ref(fake);
            FlowWindowEntry entry;
            entry.find = [ref]() -> Brodix::UI::Viv3AWindow* { return ref.get(); };
            // The flow reads flags by name through this entry and needs no knowledge of the
            // window's type. The cast holds because the entry is registered for a FakeFlowWindow.
            entry.flag = [](const Brodix::UI::Viv3AWindow& w, std::string_view flag) {
                const auto& f = static_cast<const FakeFlowWindow&>(w).flags;
                auto it = f.find(std::string(flag));
                return it != f.end() && it->second;
            };
            entry.setSkin = [](Brodix::UI::Viv3AWindow& w, const BrodixSkinViewConfig* s) {
                static_cast<FakeFlowWindow&>(w).skin = s;
            };
            FlowWindowRegistry::Register(name, entry);
        }
        windows = &manager.AddComponent<BrodixWindows>();
        windows->fillParentRect = false;
        manager.SetActive(true);
        // Records each finished level as "index stars". The text is made at the time of the call,
        // so it also shows whether the index had already moved on.
        FlowLinks::levelFinished = [this](const std::string& level, int stars) {
            finished.push_back(fmt::format("{} {}", level, stars));
        };
        Steps(1);
    }
    // Undoes SetUp from the outside in. The engine goes first, while the SDK attached to it still
    // exists, then the scope, then the SDK the scope was built on. Table tests also call this pair
    // between rows.
    void TearDown() override {
        FlowWindowRegistry::Reset();
        IToysClosetFlow::Install(nullptr);
        BrodixHalcyraLinks::Reset();
        LevelLinks::Reset();
        FlowLinks::Reset();
        eng.reset();
        scope.reset();
        sdk.reset();
        GameRootTest::TearDown();
    }

    bool Deferred() const { return GetParam() != CompletionMode::Immediate; }
    // Stands in for the moment the SDK becomes ready, which the long delay in SetUp keeps from
    // coming.
    void Init() { BrodixHalcyraLinks::initWindows.Run(); }
    // Play on the menu, with the SDK's completions delivered.
    void PressPlay() {
        menu->OnPlayPressed();
        sdk->CompleteAll();
    }
    FakeFlowWindow& Fake(const char* name) { return *fakes.at(name); }
    // Which screen is on top: the shown game windows by name.
    std::vector<std::string> Shown() const {
        // The real windows come first, then the fakes in name order. As the list holds whatever is
        // shown, comparing it with one name also proves that no other window is open.
        std::vector<std::string> out;
        if (menu->shown()) out.push_back("menu");
        if (closetWindow->shown()) out.push_back("closet");
        for (const auto& [name, w] : fakes)
            if (w->shown()) out.push_back(name);
        return out;
    }
    // Only moves the index; the level itself is built when the flow or the view next shows one.
    void SetIndex(int index) { levels->DebugChangeLocation(index); }
    // Init, Play and a win of the current level.
    void PlayAndWin() {
        Init();
        PressPlay();
        // A failing ASSERT in a helper leaves the helper and not the test, so after a failure here
        // the caller goes on without a win.
        ASSERT_TRUE(KestruneTools::ECSGame::Locations::WinnableLocationsController::isPlaying());
        levels->DoWin();
    }
    void MakeRich() { root->money->AddMoney(100000, false); }

    std::unique_ptr<services::SimulatedPublisherSdk> sdk;
    std::unique_ptr<services::PublisherSdk::Scope> scope;
    GameConfig* config = nullptr;
    BrodixLevelsView* view = nullptr;
    BrodixRoot* root = nullptr;
    BrodixLevelsController* levels = nullptr;
    BrodixWindows* windows = nullptr;
    BrodixMainMenuWindow* menu = nullptr;
    BrodixClosetWindow* closetWindow = nullptr;
    // Borrowed pointers: the scene objects own the windows, so the pointers are good until the
    // engine is reset in TearDown.
    std::map<std::string, FakeFlowWindow*> fakes;
    std::vector<std::string> finished;
};

// Each test runs twice, once with SDK calls completing inside the call and once with them held
// until CompleteAll. The second run catches steps that rely on an immediate answer.
INSTANTIATE_TEST_SUITE_P(Completion, ScreenFlowTest, ::testing::Values(CompletionMode::Immediate, CompletionMode::Manual),
                         [](const auto& info) { return info.param == CompletionMode::Immediate ? "Immediate" : "Deferred"; });

TEST_P(ScreenFlowTest, StartUpShowsTheCurrentLevelUnderTheMainMenu) {
    EXPECT_EQ(windows->startLevelCount(), 0);
    EXPECT_TRUE(Shown().empty()) << "idle until the SDK is ready";
    SetIndex(2);
    Init();
    EXPECT_EQ(Shown(), std::vector<std::string>{"menu"});
    EXPECT_NE(view->shownLocationView.get(), nullptr);
    EXPECT_EQ(KestruneTools::ECSGame::Locations::WinnableLocationsController::state(),
              KestruneTools::ECSGame::Level::State::inMenu);
    EXPECT_FALSE(menu->PlayButtonPressed);
    // A second run of the start-up must not open the menu again or add a second handler.
    Init();  // a second start changes nothing
    EXPECT_EQ(Shown(), std::vector<std::string>{"menu"});
}

TEST_P(ScreenFlowTest, StartUpWithTheClosetShowsTheClosetWindowOnly) {
    config->useCloset = true;
    RecordingCloset closet;
    IToysClosetFlow::Install(&closet);
    Init();
    EXPECT_EQ(Shown(), std::vector<std::string>{"closet"});
}

// Play below showAdsAfterLevel starts at once; from it on through the start-game gate. In every
// case one press starts the level once, also when pressed twice or followed by a touch.
TEST_P(ScreenFlowTest, OnePlayPressStartsTheLevelOnce) {
    struct Row {
        int index;
        bool gate;
    };
    // The rows stand on both sides of showAdsAfterLevel, which is 3: index 2 still starts at once,
    // index 3 is the first to pass the gate.
    for (const Row row : {Row{0, false}, Row{2, false}, Row{3, true}, Row{5, true}}) {
        SCOPED_TRACE(row.index);
        // The log and the start count run on across rows, so one is cleared and the other is
        // remembered to judge this row alone.
        sdk->callLog().Clear();
        const int before = windows->startLevelCount();
        SetIndex(row.index);
        // The windows are set up once, in the first row; later rows only open the menu again over
        // the new index.
        if (!windows->initialized()) Init();
        else windows->ShowMainMenuWindow();
        menu->OnPlayPressed();
        // The first press closes the menu, so the second one must neither ask the gate again nor
        // start the level twice.
        menu->OnPlayPressed();
        EXPECT_FALSE(menu->shown());
        EXPECT_EQ(sdk->callLog().Count("StartGameGate"), row.gate ? 1 : 0);
        if (row.gate && Deferred()) {
            EXPECT_EQ(windows->startLevelCount(), before) << "waits for the gate";
            sdk->CompleteAll();
        }
        EXPECT_EQ(windows->startLevelCount(), before + 1);
        // Delivers whatever is still pending and lets two steps pass, so a late or doubled start
        // would show up in the count below.
        sdk->CompleteAll();
        Steps(2);
        EXPECT_EQ(windows->startLevelCount(), before + 1);
        EXPECT_TRUE(KestruneTools::ECSGame::Locations::WinnableLocationsController::isPlaying());
    }
}

TEST_P(ScreenFlowTest, SkinsButtonOpensTheSkinsWindowOnceAndTheMenuComesBack) {
    SetIndex(1);
    Init();
    menu->OnSkinsButtonPressed();
    EXPECT_EQ(Shown(), std::vector<std::string>{"BrodixSkinsWindow"});
    Fake("BrodixSkinsWindow").CloseWith();
    EXPECT_EQ(Shown(), std::vector<std::string>{"menu"});
    // Round trip twice, then Play: one start.
    menu->OnSkinsButtonPressed();
    Fake("BrodixSkinsWindow").CloseWith();
    // Two openings for two presses. A handler left over from the first round trip would open the
    // window more often, or start the level twice on Play.
    EXPECT_EQ(Fake("BrodixSkinsWindow").shows, 2);
    PressPlay();
    EXPECT_EQ(windows->startLevelCount(), 1);
}

// The win rows of the flow graph, closet off.
TEST_P(ScreenFlowTest, WinRows) {
    struct Row {
        const char* name;
        std::function<void(ScreenFlowTest&)> setUp;
        const char* winFlag;
        std::vector<std::string> next;
        // Whether the level now waiting is the bonus level. With the interruption on, the flow
        // goes straight into it under the menu; with it off, the special-level window asks first
        // and the level is still a regular one.
        bool bonusAfter;
    };
    const std::vector<Row> rows = {
        {"next level", [](ScreenFlowTest&) {}, "", {"menu"}, false},
        {"restart", [](ScreenFlowTest&) {}, "RestartPressed", {"menu"}, false},
        {"new skin", [](ScreenFlowTest& t) { t.MakeRich(); }, "", {"NewSkinWindow"}, false},
        {"bonus, interruption on",
         [](ScreenFlowTest& t) {
             t.config->offerBonusLevel = true;
             t.config->showSpecialPeriod = 1;
             t.config->bonusLevelInterruption = true;
         },
         "",
         {"menu"},
         true},
        {"bonus, interruption off",
         [](ScreenFlowTest& t) {
             t.config->offerBonusLevel = true;
             t.config->showSpecialPeriod = 1;
             t.config->bonusLevelInterruption = false;
         },
         "",
         {"BrodixSpecialLevelWindow"},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs an untouched game, as money, level index and configuration carry over.
        // The fixture is already set up when the test begins, so it is torn down first.
        TearDown();
        SetUp();
        // Runs before the win, because the settings and the money decide which window follows the
        // win window.
        row.setUp(*this);
        PlayAndWin();
        ASSERT_EQ(Shown(), std::vector<std::string>{"BrodixWinLevelWindow"});
        Fake("BrodixWinLevelWindow").CloseWith(row.winFlag);
        EXPECT_EQ(Shown(), row.next);
        EXPECT_EQ(levels->isBonusLevel, row.bonusAfter);
        ASSERT_EQ(finished.size(), 1u);
        // Reported with index 0: when a win window exists, the level is reported before the index
        // moves on.
        EXPECT_EQ(finished[0], "0 " + std::to_string(levels->winStarsCount()));
        // Still the one start from PlayAndWin, since the next screen waits for the player.
        EXPECT_EQ(windows->startLevelCount(), 1);
    }
}

TEST_P(ScreenFlowTest, SpecialLevelWindowPlayGivesTheBonusLevelAndNoThanksTheRegularOne) {
    for (const bool play : {true, false}) {
        SCOPED_TRACE(play);
        TearDown();
        SetUp();
        config->offerBonusLevel = true;
        config->showSpecialPeriod = 1;
        config->bonusLevelInterruption = false;
        PlayAndWin();
        Fake("BrodixWinLevelWindow").CloseWith();
        ASSERT_EQ(Shown(), std::vector<std::string>{"BrodixSpecialLevelWindow"});
        Fake("BrodixSpecialLevelWindow").CloseWith(play ? "PlayPressed" : "");
        EXPECT_EQ(Shown(), std::vector<std::string>{"menu"});
        EXPECT_EQ(levels->isBonusLevel, play);
        // Records the choice for the level just won: index 0 maps to the first bonus level after
        // Play and to -1, meaning none, after a refusal.
        EXPECT_EQ(BrodixLevelsController::GetBonusLevelIndex(0), play ? 0 : -1);
    }
}

// The new-skin path: the menu of the next level is shown, covered by the skins window and shown
// again; one Play press then starts the level once.
TEST_P(ScreenFlowTest, NewSkinPathTakesEachStepOnce) {
    // The money has to be there before the win, as that is when the flow looks for a skin the
    // player can now afford.
    MakeRich();
    PlayAndWin();
    Fake("BrodixWinLevelWindow").CloseWith();
    ASSERT_EQ(Shown(), std::vector<std::string>{"NewSkinWindow"});
    EXPECT_NE(Fake("NewSkinWindow").skin, nullptr) << "the window gets the skin";
    Fake("NewSkinWindow").CloseWith();
    EXPECT_EQ(Shown(), std::vector<std::string>{"BrodixSkinsWindow"}) << "over the next level's menu";
    Fake("BrodixSkinsWindow").CloseWith();
    EXPECT_EQ(Shown(), std::vector<std::string>{"menu"});
    PressPlay();
    // One start from PlayAndWin and one from the press above. A third would mean that the covered
    // menu had kept its old handler.
    EXPECT_EQ(windows->startLevelCount(), 2);
    EXPECT_EQ(Fake("BrodixSkinsWindow").shows, 1);
}

TEST_P(ScreenFlowTest, LoseRows) {
    for (const bool skip : {true, false}) {
        SCOPED_TRACE(skip);
        TearDown();
        SetUp();
        SetIndex(2);
        Init();
        PressPlay();
        // Holds the location index before the loss. It must be the same afterwards, whichever way
        // the window was closed.
        const int restartsBefore = KestruneTools::ECSGame::Locations::LocationsController::currLocationInd();
        levels->DoLose();
        ASSERT_EQ(Shown(), std::vector<std::string>{"BrodixLoseLevelWindow"});
        Fake("BrodixLoseLevelWindow").CloseWith(skip ? "SkipPressed" : "");
        EXPECT_EQ(Shown(), std::vector<std::string>{"menu"});
        EXPECT_EQ(KestruneTools::ECSGame::Locations::LocationsController::currLocationInd(), restartsBefore)
            << "both buttons bring back the same level";
        EXPECT_FALSE(levels->isBonusLevel);
        PressPlay();
        EXPECT_EQ(windows->startLevelCount(), 2);
    }
}

TEST_P(ScreenFlowTest, BonusInterruptionContinueKeepsTheBonusLevelAndNoThanksLeavesIt) {
    for (const bool cont : {true, false}) {
        SCOPED_TRACE(cont);
        TearDown();
        SetUp();
        Init();
        // Enters the bonus level directly, without going through a win.
        windows->GoToNextLevel(true);
        PressPlay();
        std::vector<bool> countdown;
        // The handler passed in is the countdown's own. It must hear the player's answer once, and
        // before the flow moves to another screen.
        LevelLinks::bonusInterruption([&](bool continued) { countdown.push_back(continued); });
        ASSERT_EQ(Shown(), std::vector<std::string>{"BrodixBonusInterruptionWindow"});
        // Imitates a game paused by the countdown. The flow has to set the scale back to 1 on both
        // answers, or the next screen would stay frozen.
        engine::Time::SetTimeScale(0.0f);
        Fake("BrodixBonusInterruptionWindow").CloseWith(cont ? "ContinuePressed" : "");
        EXPECT_EQ(countdown, std::vector<bool>{cont}) << "the countdown's handler runs first";
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(levels->isBonusLevel, cont);
        // Continuing shows no window, as play goes on in the same level; refusing brings up the
        // menu with a regular level.
        EXPECT_EQ(Shown(), cont ? std::vector<std::string>{} : std::vector<std::string>{"menu"});
    }
}

TEST_P(ScreenFlowTest, HintRestartsTheLevelAsAGuidedRetryOrUnderTheMenu) {
    for (const bool tipUsed : {true, false}) {
        SCOPED_TRACE(tipUsed);
        TearDown();
        SetUp();
        SetIndex(1);
        Init();
        PressPlay();
        // This flag decides the outcome: with a tip already used, the level restarts straight into
        // play; without one, it comes back under the menu.
        root->tipsCount->TipUsedOnThisLevel = tipUsed;
        // Turns null once the old level view is destroyed, which proves a rebuild where comparing
        // addresses could not.
        const engine::Ref<BrodixLevelView> before = view->shownLocationView;
        ASSERT_TRUE(before);
        LevelLinks::hintUsedStep();
        EXPECT_FALSE(before) << "the level is rebuilt";
        EXPECT_TRUE(view->shownLocationView);
        EXPECT_EQ(Shown(), tipUsed ? std::vector<std::string>{} : std::vector<std::string>{"menu"});
    }
}

// Closet on: a win goes to the closet, handing a new skin to it.
TEST_P(ScreenFlowTest, ClosetRows) {
    for (const bool rich : {false, true}) {
        SCOPED_TRACE(rich);
        TearDown();
        SetUp();
        config->useCloset = true;
        RecordingCloset closet;
        IToysClosetFlow::Install(&closet);
        if (rich) MakeRich();
        Init();
        ASSERT_EQ(Shown(), std::vector<std::string>{"closet"});
        closetWindow->OnSkinsButtonPressed();
        EXPECT_EQ(Shown(), std::vector<std::string>{"BrodixSkinsWindow"});
        // Coming from the closet, the skins window must lead back to the closet and not to the
        // main menu.
        Fake("BrodixSkinsWindow").CloseWith();
        EXPECT_EQ(Shown(), std::vector<std::string>{"closet"});
        // A toy is played: its level under the main menu.
        view->ShowRegularLocation(false);
        windows->ShowMainMenuWindow();
        PressPlay();
        levels->DoWin();
        Fake("BrodixWinLevelWindow").CloseWith();
        EXPECT_EQ(Shown(), std::vector<std::string>{"closet"});
        std::vector<std::string> expected;
        if (rich) expected.push_back("new skin");
        // The list must match from the start of the row, so it also shows that Init and the trip
        // to the skins window made no closet calls.
        expected.push_back("hide");
        EXPECT_EQ(closet.calls, expected);
        // The closet is a local object, so it is uninstalled before it goes out of scope.
        IToysClosetFlow::Install(nullptr);
    }
}

// A window hidden under another one and shown again takes its next step once.
TEST_P(ScreenFlowTest, AWindowShownAgainHoldsOneHandler) {
    Init();
    windows->ShowMainMenuWindow();
    windows->ShowMainMenuWindow();
    // Each showing has to replace the handler rather than add one; three showings would otherwise
    // start the level three times on a single press.
    EXPECT_EQ(menu->Closed.count(), 1);
    PressPlay();
    EXPECT_EQ(windows->startLevelCount(), 1);
}

TEST_P(ScreenFlowTest, WithoutAWinWindowTheCoinsArePaidAndTheNextLevelComes) {
    FlowWindowRegistry::Unregister("BrodixWinLevelWindow");
    const double coins = root->money->exactAmount();
    PlayAndWin();
    // With no window to wait for, the flow could load the next level from inside DoWin. One child
    // here shows that it holds back until the next step, so two levels never stand side by side.
    EXPECT_EQ(view->transform().children().size(), 1u) << "the level is not replaced inside its own result";
    Steps(1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"menu"});
    EXPECT_EQ(KestruneTools::ECSGame::Locations::LocationsController::currLocationInd(), 1);
    EXPECT_GT(root->money->exactAmount(), coins);
    // Index 1 and not 0: on this path the level is reported after the index has moved on, unlike
    // in WinRows.
    EXPECT_EQ(finished, std::vector<std::string>{"1 " + std::to_string(levels->winStarsCount())})
        << "the index has moved on when the window closes";
}

TEST_P(ScreenFlowTest, AMissingWindowIsTakenAsClosedWithoutFlags) {
    // The flow must not wait for a window that can't close. It goes on with no flag set, one step
    // later.
    FlowWindowRegistry::Unregister("BrodixLoseLevelWindow");
    Init();
    PressPlay();
    levels->DoLose();
    Steps(1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"menu"}) << "the lose window's flag-less branch: restart";
}

}  // namespace

namespace {

// The in-level buttons of the shipped level interface as each level object starts.
TEST_P(ScreenFlowTest, PerLevelSetUpOfTheInLevelButtons) {
    struct Row {
        const char* name;
        int index;
        bool bonus;
        LevelType type;
        bool popupHints;
        bool interruption;
        // Whether the level differs from the last one started. It is played out through
        // LastLevelIndex and decides if the hint flag is cleared and if a bonus level hides its
        // restart button.
        bool changed;
        bool tip, undo, restart, borders;
    };
    // Compare the Bonus_Harder rows: the restarted one shows the restart button because the level
    // is unchanged, the last one because no interruption can follow. The chain types hide the tip
    // and undo buttons on top of that.
    const Row rows[] = {
        {"first level", 0, false, LevelType::Regular, false, true, true, false, false, false, false},
        {"second level", 1, false, LevelType::Regular, false, true, true, true, true, true, false},
        {"pop-up hints", 1, false, LevelType::Regular, true, true, true, false, true, true, false},
        {"new chain bonus", 2, true, LevelType::Bonus_SewChain, false, true, true, false, false, false, true},
        {"new dot bonus", 2, true, LevelType::Bonus_StarChain, false, true, true, false, false, false, true},
        {"bonus restarted", 2, true, LevelType::Bonus_Harder, false, true, false, true, true, true, true},
        {"bonus without interruption", 2, true, LevelType::Bonus_Harder, false, false, true, true, true, true, true},
    };
    engine::SceneObject* ui = engine::Instantiate(engine::Resources::LoadTemplate("templates/ui/LevelUI"));
    ASSERT_NE(ui, nullptr);
    // The buttons publish themselves as instances when they start, so a step has to pass before
    // they can be looked up.
    Steps(1);
    ASSERT_NE(BrodixTipButton::instance(), nullptr);
    ASSERT_NE(BrodixUndoButton::instance(), nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        config->popupHints = row.popupHints;
        config->bonusLevelInterruption = row.interruption;
        config->showBonusBorders = true;
        SetIndex(row.index);
        levels->isBonusLevel = row.bonus;
        levels->currLevelType = row.type;
        // An index of -1 matches no level and makes this one count as changed; the row's own index
        // makes it count as a restart.
        BrodixWindows::LastLevelIndex = row.changed ? -1 : row.index;
        // Set in each row, so the check below can tell a cleared flag from one that was never set.
        root->tipsCount->TipUsedOnThisLevel = true;
        // Called directly in place of a real level start, so the row's values are not overwritten
        // by loading a level.
        windows->OnGameManagerInitialized();
        EXPECT_EQ(BrodixWindows::LastLevelIndex, row.index);
        EXPECT_EQ(root->tipsCount->TipUsedOnThisLevel, !row.changed) << "a changed level clears the hint flag";
        EXPECT_EQ(BrodixTipButton::instance()->gameObject().activeSelf(), row.tip);
        EXPECT_EQ(BrodixUndoButton::instance()->gameObject().activeSelf(), row.undo);
        if (BrodixRestartButton* restart = BrodixRestartButton::instance()) {
            EXPECT_EQ(restart->gameObject().activeSelf(), row.restart);
        }
        if (BonusBorders::instance()) {
            EXPECT_EQ(BonusBorders::instance()->gameObject().activeSelf(), row.borders);
        }
    }
}

}  // namespace

namespace {

// What the menu shows for the level under it, and its flags cleared on each showing.
TEST_P(ScreenFlowTest, MainMenuShowsTheLevelAndClearsItsFlags) {
    struct Row {
        const char* name;
        int index;
        bool bonus;
        bool skinsButton;
        bool hintText;
    };
    const Row rows[] = {
        {"first level", 0, false, false, false},
        {"second level", 1, false, true, false},
        {"bonus level", 1, true, true, true},
    };
    Init();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetIndex(row.index);
        levels->isBonusLevel = row.bonus;
        view->ShowLocation();
        // Raises the flags first, so that finding them down afterwards proves the showing cleared
        // them.
        menu->PlayButtonPressed = menu->SkinsButtonPressed = menu->HomeButtonPressed = true;
        windows->ShowMainMenuWindow();
        EXPECT_TRUE(menu->shown());
        EXPECT_FALSE(menu->PlayButtonPressed || menu->SkinsButtonPressed || menu->HomeButtonPressed);
        ASSERT_TRUE(menu->_skinsButton);
        // The first level hides the skins button; the second level and the bonus level show it.
        EXPECT_EQ(menu->_skinsButton->gameObject().activeSelf(), row.skinsButton);
        ASSERT_TRUE(menu->_hintText);
        EXPECT_EQ(menu->_hintText->gameObject().activeSelf(), row.hintText);
        ASSERT_TRUE(menu->levelText);
        EXPECT_EQ(menu->levelText->text, BrodixMainMenuWindow::LevelName());
        if (row.bonus) {
            // A bonus level has no number of its own, so its title is the translated text and not
            // one made from the index.
            EXPECT_EQ(menu->levelText->text, sdk->Translate("UI_BonusLevel"));
        } else {
            EXPECT_FALSE(menu->levelText->text.empty());
        }
    }
}

// A finger already down when the menu opens must be lifted first; then a touch that lands
// outside the UI plays, once.
TEST_P(ScreenFlowTest, ATouchOutsideTheUiPlaysOnlyAfterTheOldOneIsLifted) {
    // The finger goes down before the menu exists, so the menu has to notice it on opening and not
    // only watch for new touches.
    engine::Input::InjectPointer(0, engine::TouchPhase::Began, {540, 900});
    Steps(1);
    Init();
    EXPECT_TRUE(menu->previousTouch());
    // Several steps, because a menu that merely looked for a finger on the screen would start the
    // level in one of them.
    Steps(3);
    EXPECT_TRUE(menu->shown()) << "the old finger does not play";
    engine::Input::InjectPointer(0, engine::TouchPhase::Ended, {540, 900});
    // Lifting the old finger ends the wait, but the lift itself must not count as a tap that
    // plays.
    Steps(2);
    EXPECT_FALSE(menu->previousTouch());
    EXPECT_TRUE(menu->shown());
    // A fresh touch with another pointer id. This one starts the level, after the SDK's
    // completions where the mode holds them back.
    engine::Input::InjectPointer(1, engine::TouchPhase::Began, {540, 900});
    Steps(1);
    sdk->CompleteAll();
    EXPECT_FALSE(menu->shown());
    EXPECT_EQ(windows->startLevelCount(), 1);
    Steps(3);
    EXPECT_EQ(windows->startLevelCount(), 1);
}

}  // namespace

namespace {

// The in-level restart reloads the level under the menu; in closet mode the home button leaves
// the level for the closet after its interstitial.
TEST_P(ScreenFlowTest, RestartAndHomeButtonRows) {
    SetIndex(1);
    Init();
    PressPlay();
    const engine::Ref<BrodixLevelView> played = view->shownLocationView;
    // Goes through the link the in-level button uses, so the test also covers that BrodixWindows
    // has connected it.
    LevelLinks::restartLevel();
    EXPECT_FALSE(played) << "reloaded";
    EXPECT_TRUE(view->shownLocationView);
    EXPECT_EQ(Shown(), std::vector<std::string>{"menu"});
    PressPlay();
    EXPECT_EQ(windows->startLevelCount(), 2);

    // Switched on in the middle of the game: the level was started without the closet, and the
    // home button must follow the setting as it is now.
    config->useCloset = true;
    RecordingCloset closet;
    IToysClosetFlow::Install(&closet);
    windows->OnHomePressed();
    // The interstitial stands between the press and leaving the level. In the deferred mode
    // nothing would close without this call.
    sdk->CompleteAll();
    EXPECT_FALSE(view->shownLocationView) << "the level is closed";
    EXPECT_EQ(Shown(), std::vector<std::string>{"closet"});
    EXPECT_EQ(closet.calls, std::vector<std::string>{"hide"});
    IToysClosetFlow::Install(nullptr);
}

}  // namespace

namespace {

// The ordered-holes and dot-to-dot bonus levels played through the flow with the shipped level
// interface and swipe overlay: each comes with its own manager, hides the hint and undo
// buttons, hides the restart button while the countdown may still interrupt it and shows it
// once the level is restarted (still the bonus level), and brings the swipe overlay back after
// each drag when the cohort asks for it.
TEST_P(ScreenFlowTest, ChainBonusLevelsComeWithTheirButtonsSwipeOverlayAndRestart) {
    struct Row {
        const char* name;
        LevelType type;
        const char* level;
        // Tells by its dynamic type whether the running manager belongs to this mode. An instance
        // that is null gives false, so a level that failed to load fails the check too.
        bool (*isModeManager)(const Sewing::SewingManager*);
    };
    const Row rows[] = {
        {"ordered holes", LevelType::Bonus_SewChain, "templates/levels/SewChain1",
         [](const Sewing::SewingManager* m) { return dynamic_cast<const Sewing::SewChainManager*>(m) != nullptr; }},
        {"dot to dot", LevelType::Bonus_StarChain, "templates/levels/StarChain1",
         [](const Sewing::SewingManager* m) { return dynamic_cast<const Sewing::StarChainManager*>(m) != nullptr; }},
    };
    tween::TweenManager::Instance().AttachTo(*eng);  // the overlay's fades
    // Added next to the sequences from SetUp, so the bonus types can be chosen by name when the
    // flow asks for one.
    for (const Row& row : rows)
        view->_levelSequences.push_back(LevelsSequence{row.type, {engine::Resources::LoadTemplate(row.level)}});
    ASSERT_NE(engine::Instantiate(engine::Resources::LoadTemplate("templates/ui/LevelUI")), nullptr);
    ASSERT_NE(engine::Instantiate(engine::Resources::LoadTemplate("templates/ui/SwipeTutorial")), nullptr);
    Steps(1);
    Brodix::UI::SimpleTutorial* swipe = Brodix::UI::SimpleTutorial::instance();
    ASSERT_NE(swipe, nullptr);
    ASSERT_FALSE(swipe->_graphics.empty());
    ASSERT_TRUE(swipe->_graphics[0]);
    const ui::Graphic& finger = *swipe->_graphics[0];
    // The overlay fades to and from the opacity the graphic started with, so the later checks
    // compare with this value and not with 1.
    const float shownAlpha = swipe->_startOpacity.at(0);
    ASSERT_GT(shownAlpha, 0.0f);
    // Hints and undo are allowed here, so when the two buttons are hidden below, the bonus level
    // is the reason and not the settings.
    config->showHints = config->showUndo = true;
    config->bonusLevelInterruption = true;
    config->showSimpleTutorialOnBonusLevels = true;
    Init();

    // Raised before use, so the rows run on indexes 2 and 3. Both lie past the first level, which
    // hides its buttons for another reason.
    int index = 1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row a level of its own: a bonus level shares the index of the level it follows.
        SetIndex(++index);
        // Set before moving on, because GoToNextLevel takes the bonus type from this sequence.
        levels->SetBonusSequence({row.type});
        windows->GoToNextLevel(true);
        Steps(2);
        ASSERT_TRUE(row.isModeManager(Sewing::SewingManager::instance())) << "the template's own manager";
        EXPECT_EQ(levels->currLevelType, row.type);
        EXPECT_TRUE(LevelLinks::IsChainBonusLevel());
        EXPECT_FALSE(BrodixTipButton::instance()->gameObject().activeSelf());
        EXPECT_FALSE(BrodixUndoButton::instance()->gameObject().activeSelf());
        EXPECT_FALSE(BrodixRestartButton::instance()->gameObject().activeSelf()) << "a bonus level just entered";
        EXPECT_FLOAT_EQ(finger.color.a, shownAlpha) << "the overlay shows at once under the menu";

        PressPlay();
        Steps(1);
        EXPECT_FLOAT_EQ(finger.color.a, 0.0f) << "hidden on Play";
        // The needle belongs to the level now loaded. The restart further down reloads the level,
        // so this pointer isn't used after that.
        Sewing::ISewingNeedle* head = Sewing::SewingManager::instance()->sewingNeedle();
        ASSERT_NE(head, nullptr);
        // The counters prove that the pointer events really made one drag; without that, an
        // overlay that never reacted could pass for one that stayed hidden.
        int drags = 0, dragEnds = 0;
        head->onBeginDrag().Add([&] { ++drags; });
        head->onEndDrag().Add([&] { ++dragEnds; });
        engine::Input::InjectPointer(0, engine::TouchPhase::Began, {540, 1100});
        Steps(2);
        engine::Input::InjectPointer(0, engine::TouchPhase::Moved, {560, 1150});
        Steps(2);
        // The finger is still down, so the overlay must stay away until the drag ends.
        EXPECT_FLOAT_EQ(finger.color.a, 0.0f);
        engine::Input::InjectPointer(0, engine::TouchPhase::Ended, {560, 1150});
        // Gives the fade time to finish, as the check that follows expects the full opacity again.
        Steps(70);
        EXPECT_EQ(drags, 1);
        EXPECT_EQ(dragEnds, 1);
        EXPECT_NEAR(finger.color.a, shownAlpha, 1e-3) << "a drag's end fades the overlay back in";

        windows->OnRestartPressed();
        Steps(2);
        EXPECT_TRUE(row.isModeManager(Sewing::SewingManager::instance())) << "the restart reloads the bonus level";
        EXPECT_TRUE(levels->isBonusLevel);
        EXPECT_EQ(levels->currLevelType, row.type);
        EXPECT_EQ(Shown(), std::vector<std::string>{"menu"});
        // The restart keeps the index, so the level counts as unchanged and the restart button
        // appears, although the interruption is still on.
        EXPECT_TRUE(BrodixRestartButton::instance()->gameObject().activeSelf()) << "the same level again";
        EXPECT_FALSE(BrodixTipButton::instance()->gameObject().activeSelf());
        EXPECT_FALSE(BrodixUndoButton::instance()->gameObject().activeSelf());
        PressPlay();
        Steps(1);
        // Back to the regular level for the next row.
        windows->GoToNextLevel(false);
        Steps(2);
        EXPECT_FALSE(LevelLinks::IsChainBonusLevel());
    }
    // On a regular level the overlay stays away after a drag.
    PressPlay();
    Steps(1);
    engine::Input::InjectPointer(0, engine::TouchPhase::Began, {540, 1100});
    Steps(2);
    engine::Input::InjectPointer(0, engine::TouchPhase::Ended, {560, 1150});
    Steps(70);
    EXPECT_FLOAT_EQ(finger.color.a, 0.0f);
}

}  // namespace
