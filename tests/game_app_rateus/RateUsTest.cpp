// The rate-us counter's gate and its saved record, and the window: stars lit one by one, the
// rate button waiting for the player to come back (an injected focus source), one press per
// showing.
#include "game/App/RateUs/BrodixRateAppController.h"
#include "game/App/RateUs/BrodixRateAppWindow.h"
#include "game/App/RateUs/RegisterRateUsTypes.h"
#include "game/Sewing/Config/GameConfig.h"
#include "platform/base/Log.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/tween/TweenManager.h"
#include "toolkit/ECSGame/ECSGameTypes.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/GameRootT.h"
#include "toolkit/ECSGame/GameTimeController.h"
#include "toolkit/ECSGame/LocationsData.h"
#include "toolkit/UI/Windows.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Core/RectTransform.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Brodix::BrodixRateAppController;
using Brodix::RateUsData;
using Brodix::UI::BrodixRateAppWindow;
using KestruneTools::ECSGame::ECSUtils::GetSingleComponentData;
using KestruneTools::ECSGame::Locations::LocationsData;

// Checks when the rate request is due and how its record changes, working on a default world that
// is thrown away around each test. The gate reads three inputs that the helpers set: the show
// count in RateUsData, the level index in LocationsData and the ads level in GameConfig. A count
// of 0 means not shown yet, a positive one counts showings and -1 means never again. The window
// tests build on this fixture with a real root, so that showing, closing and rating a window
// change the same record.
class RateUsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(0.05f);
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
        // The default world is global, so one left by an earlier test would bring its records
        // along. It is dropped before any controller or component touches it.
        ecs::World::DisposeDefault();
        config = &engine::SceneObject::Create("GameConfig").AddComponent<Brodix::GameConfig>();
    }
    void TearDown() override {
        eng.reset();
        ecs::World::DisposeDefault();
        engine::Time::SetFixedFrameDelta(0);
    }
    ecs::EntityManager& manager() { return ecs::World::Default().GetEntityManager(); }
    // Keeps a single LocationsData in the world: the first call creates the entity and later calls
    // overwrite it. A test that never calls this has no current level at all.
    void SetLevel(int index) {
        const auto with = manager().EntitiesWith(reflect::TypeOf<LocationsData>());
        if (with.empty()) manager().AddComponentData(manager().CreateEntity(), LocationsData{index});
        else manager().SetComponentData(with[0], LocationsData{index});
    }
    static int showTimes() { return GetSingleComponentData<RateUsData>().showTimes; }
    // Needs the record to exist already, so InitDefault, OnInited or a root has to come first.
    void SetShowTimes(int n) { manager().SetComponentData(BrodixRateAppController::entity(), RateUsData{n}); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }

    std::unique_ptr<engine::Engine> eng;
    Brodix::GameConfig* config = nullptr;
    BrodixRateAppController controller;
};

TEST_F(RateUsTest, TheRequestIsDueOnceNeverShownFromTheLevelBeforeTheAds) {
    controller.InitDefault();
    ASSERT_EQ(showTimes(), 0);
    struct Row {
        int showTimes;
        int level;
        int adsLevel;
        bool due;
    };
    // Due means a count of exactly 0 and a level of at least adsLevel - 1: with ads from 3, level
    // 2 passes and level 1 does not. The INT_MIN row would overflow if 1 were subtracted from the
    // ads level, and the INT_MAX row if 1 were added to the level, so neither form works in plain
    // int.
    const std::vector<Row> rows = {
        {0, 2, 3, true},  {0, 1, 3, false}, {0, 9, 3, true},     {1, 9, 3, false},       {-1, 9, 3, false},
        {0, 0, 1, true},  {0, -1, 0, true}, {0, 0, INT_MIN, true}, {0, INT_MAX, INT_MAX, true}, {0, 5, 7, false},
    };
    for (const Row& r : rows) {
        SetShowTimes(r.showTimes);
        SetLevel(r.level);
        config->showAdsAfterLevel = r.adsLevel;
        EXPECT_EQ(controller.IsRateUsToShow(), r.due) << r.showTimes << " " << r.level << " " << r.adsLevel;
    }
}

TEST_F(RateUsTest, TryShowCountsOnceAndRaisesRateShown) {
    controller.InitDefault();
    SetLevel(5);
    int raised = 0;
    controller.RateShown.Add([&] { ++raised; });
    EXPECT_TRUE(controller.TryShowRateUs());
    EXPECT_EQ(showTimes(), 1);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(controller.TryShowRateUs()) << "shown once: never due again";
    EXPECT_EQ(showTimes(), 1);
    EXPECT_EQ(raised, 1);
    // StateAsShown doesn't ask the gate: it counts and raises the event even though the request is
    // no longer due.
    controller.StateAsShown();
    EXPECT_EQ(showTimes(), 2);
    EXPECT_EQ(raised, 2);
}

TEST_F(RateUsTest, NeverAgainStaysNeverAndTheCountStopsAtItsMaximum) {
    controller.InitDefault();
    controller.NeverShowAgain();
    // Plain counting would turn -1 into 0, which is the one value that makes the request due.
    controller.StateAsShown();
    EXPECT_EQ(showTimes(), -1) << "showing the window again must not make the request due";
    SetShowTimes(INT_MAX);
    // One more would overflow the int, so the count has to stay where it is.
    controller.IncrementShown();
    EXPECT_EQ(showTimes(), INT_MAX);
}

TEST_F(RateUsTest, ARecordIsMadeForAFreshWorldAndForASaveWithoutOne) {
    controller.OnInited();  // loaded without the record
    EXPECT_EQ(manager().EntitiesWith(reflect::TypeOf<RateUsData>()).size(), 1u);
    EXPECT_EQ(showTimes(), 0);
    // A value other than the default, so a record replaced by a new one would show up as 0.
    SetShowTimes(3);
    controller.OnInited();  // loaded with it: kept as it is
    EXPECT_EQ(manager().EntitiesWith(reflect::TypeOf<RateUsData>()).size(), 1u);
    EXPECT_EQ(showTimes(), 3);
}

TEST_F(RateUsTest, WithoutACurrentLevelTheRequestIsNotDue) {
    controller.InitDefault();
    // The count is 0 here, so the missing LocationsData alone holds the request back.
    EXPECT_FALSE(controller.IsRateUsToShow());
}

// ---- the window, on a root that has the rate-us controller

class RateRoot : public KestruneTools::ECSGame::GameRootT<RateRoot> {};

// Stands in for the application's focus, so a test can take it away and give it back between two
// steps.
class FakeFocus : public Brodix::UI::IFocusSource {
public:
    bool focused = true;
    bool hasFocus() const override { return focused; }
};

// Adds a root and a hand-built window to the base fixture. These tests use the root's own
// controller through rate, since that is the one the window works with; the inherited controller
// member is left alone.
class RateWindowTest : public RateUsTest {
protected:
    void SetUp() override {
        RateUsTest::SetUp();
        KestruneTools::ECSGame::RegisterECSGameTypes(registry);
        Brodix::RegisterRateUsTypes(registry);
        // The registry is filled and handed over before the root component is added, and the
        // controller can be looked up only after that.
        KestruneTools::ECSGame::GameRoot::SetTypeRegistry(&registry);
        engine::SceneObject::Create("Root").AddComponent<RateRoot>();
        rate = KestruneTools::ECSGame::Controller::Get<BrodixRateAppController>();
        ASSERT_NE(rate, nullptr);
        BrodixRateAppWindow::SetFocusSource(&focus);
        logHandle = engine::Log::AddListener([this](engine::LogLevel, const std::string& l) { log.push_back(l); });
        MakeWindow();
    }
    void TearDown() override {
        // The listener captures this fixture, so it is removed before anything it writes to goes
        // away.
        engine::Log::RemoveListener(logHandle);
        BrodixRateAppWindow::SetFocusSource(nullptr);
        RateUsTest::TearDown();
        // The registry is a member of this fixture, so the static pointer to it is cleared, and
        // only after the engine and its root are gone.
        KestruneTools::ECSGame::GameRoot::SetTypeRegistry(nullptr);
        KestruneTools::ECSGame::GameTimeController::SetUtcClock({});
    }
    void MakeWindow() {
        auto& object = engine::SceneObject::Create("RateWindow");
        // Inactive until Show, so the window is not active while its stars and buttons are still
        // being attached.
        object.SetActive(false);
        window = &object.AddComponent<BrodixRateAppWindow>();
        for (int i = 0; i < 3; ++i) {
            auto& starObject = engine::SceneObject::Create("Star" + std::to_string(i), &object.transform());
            auto& star = starObject.AddComponent<Brodix::UI::RateStar>();
            auto& lit = engine::SceneObject::Create("Lit", &starObject.transform());
            star.ActiveStar = &lit;
            window->stars.emplace_back(&star);
            // Remembered beside the window, so lit() can read each star's state directly, in the
            // order they light up.
            lit_.push_back(&lit);
        }
        window->rateButton = &engine::SceneObject::Create("Rate", &object.transform()).AddComponent<ui::Button>();
        window->closeButton = &engine::SceneObject::Create("Close", &object.transform()).AddComponent<ui::Button>();
    }
    std::vector<bool> lit() const {
        std::vector<bool> out;
        for (auto* l : lit_) out.push_back(l->activeSelf());
        return out;
    }
    bool Logged(const std::string& line) const {
        for (const auto& l : log)
            if (l.find(line) != std::string::npos) return true;
        return false;
    }
    // The list belongs to the application and not to the test, so callers compare with a count
    // taken beforehand.
    int urls() const { return static_cast<int>(engine::Application::openedUrls().size()); }

    reflect::Registry registry;
    BrodixRateAppController* rate = nullptr;
    BrodixRateAppWindow* window = nullptr;
    std::vector<engine::SceneObject*> lit_;
    FakeFocus focus;
    std::vector<std::string> log;
    int logHandle = 0;
};

TEST_F(RateWindowTest, EachShowingCountsAndLightsTheStarsOneByOne) {
    int raised = 0;
    rate->RateShown.Add([&] { ++raised; });
    window->Show();
    EXPECT_TRUE(window->shown());
    EXPECT_EQ(showTimes(), 1);
    EXPECT_EQ(raised, 1);
    // Show itself lights nothing, so a star that is on already would be left over from the
    // template or from an earlier showing.
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, false}));
    eng->Step();  // the end of the frame lights the first star
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false}));
    Steps(3);  // 0.15 s: the second star came 0.1 s after the first
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, false}));
    // 0.3 s since Show: the third star follows the second by another 0.1 s.
    Steps(2);
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, true}));
    // Closing without rating: the request is never due again.
    window->closeButton->onClick.Invoke();
    EXPECT_FALSE(window->shown());
    // A level far past the ads level, so the refusal below comes from the show count and not from
    // the level.
    SetLevel(50);
    EXPECT_FALSE(rate->IsRateUsToShow());
    // Shown again: counted again, stars off and lit anew, the showing's flags cleared.
    window->Show();
    EXPECT_EQ(showTimes(), 2);
    EXPECT_FALSE(window->buttonPressed);
    EXPECT_FALSE(window->Accepted());
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, false}));
}

TEST_F(RateWindowTest, RatingWithTheFocusKeptClosesOneSecondLaterForGood) {
    window->Show();
    Steps(2);
    const int before = urls();
    int closed = 0;
    window->SubscribeOnClosed([&] { ++closed; });
    window->rateButton->onClick.Invoke();
    EXPECT_TRUE(window->Accepted());
    EXPECT_EQ(urls(), before + 1) << "the store page opened";
    // The window closes 1 s after the press: 19 steps stop just short of it and the next two reach
    // 1.05 s.
    Steps(19);  // 0.95 s
    EXPECT_TRUE(window->shown());
    Steps(2);
    EXPECT_FALSE(window->shown());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(showTimes(), -1);
    EXPECT_TRUE(Logged("Application focused after a RateApp"));
    // The focus was never lost, so the waiting branch must not have been entered.
    EXPECT_FALSE(Logged("RateApp Awaiting Focus"));
}

TEST_F(RateWindowTest, RatingWaitsForThePlayerToComeBack) {
    window->Show();
    eng->Step();
    window->Rate();
    // Taken away after the press but before the next step, so the wait finds the focus already
    // gone.
    focus.focused = false;  // the store took the focus
    // Three seconds, well beyond the one-second close. The window stays and the count is still 1,
    // because -1 is written only once the player is back.
    Steps(60);
    EXPECT_TRUE(window->shown());
    EXPECT_EQ(showTimes(), 1);
    EXPECT_TRUE(Logged("RateApp Awaiting Focus"));
    focus.focused = true;
    // Two frames are enough: the second of delay has long passed, so it isn't counted again from
    // the return.
    Steps(2);
    EXPECT_FALSE(window->shown());
    EXPECT_EQ(showTimes(), -1);
}

TEST_F(RateWindowTest, OnlyTheFirstPressOfAShowingCounts) {
    struct Row {
        const char* name;
        bool closeFirst;  // the close button before the rate presses
    };
    // Both rows use the same window, so the second also checks that Show clears the press flag
    // left by the first.
    for (const Row& r : {Row{"rate twice", false}, Row{"close, then rate", true}}) {
        window->Show();
        eng->Step();
        const int before = urls();
        if (r.closeFirst) window->CloseButtonPressed();
        window->Rate();
        window->Rate();
        // Two calls open one page at most, and none when the close button took the showing's
        // single press.
        EXPECT_EQ(urls(), before + (r.closeFirst ? 0 : 1)) << r.name;
        EXPECT_EQ(window->Accepted(), !r.closeFirst) << r.name;
        Steps(30);
        EXPECT_FALSE(window->shown()) << r.name;
        // Closing leaves the 1 counted by Show; rating replaces it with -1.
        EXPECT_EQ(showTimes(), r.closeFirst ? 1 : -1) << r.name;
        // Back to 0 for the next row. After the first row's -1, a showing would leave the count at
        // -1 and the expected 1 would fail.
        SetShowTimes(0);
    }
}

TEST_F(RateWindowTest, TheFlowsGateShowsTheTemplatesWindowOnlyWhenDue) {
    auto& canvas = engine::SceneObject::Create("Canvas");
    canvas.AddComponent<ui::Canvas>();
    auto& managerObject = engine::SceneObject::Create("Windows", &canvas.transform());
    managerObject.AddComponent<ui::RectTransform>();
    managerObject.AddComponent<KestruneTools::UI::Windows>();
    // The config keeps its default ads level here. Level 0 refused and level 2 accepted fit a
    // default of 2 or 3, so another default would need other levels in this test.
    SetLevel(0);
    EXPECT_EQ(BrodixRateAppWindow::ShowIfDue(), nullptr) << "too early";
    SetLevel(2);
    BrodixRateAppWindow* shown = BrodixRateAppWindow::ShowIfDue();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, window) << "the template's copy, under the manager";
    EXPECT_TRUE(shown->shown());
    // The hand-built window has three stars, so five show that this one came from the shipped
    // template.
    EXPECT_EQ(shown->stars.size(), 5u);
    EXPECT_EQ(showTimes(), 1) << "the showing counted once";
    shown->CloseButtonPressed();
    // The level still passes the gate, so the count of 1 is what stops a second window.
    EXPECT_EQ(BrodixRateAppWindow::ShowIfDue(), nullptr) << "never due again";
}

}  // namespace
