// Hint-pack purchases through the wrapper (product ids both ways, answers through the
// delegate, unknown products and answers with no purchase in progress, the save right after
// the credit), restore results, the no-ads offer across level indices, and the restore and
// privacy buttons.
#include "tests/game_app/SdkWrapperFixture.h"

#include "game/App/BrodixGDPRView.h"
#include "game/App/BrodixNoAdsView.h"
#include "game/App/BrodixRestorePurchaseView.h"
#include "game/App/BrodixRoot.h"
#include "game/App/TipsCount.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene/Application.h"
#include "toolkit/ECSGame/LocationsData.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/ECSGame/SaveFront.h"

#include <unistd.h>

#include <filesystem>

namespace {

using namespace sdkwrappertest;
using services::PurchaseOutcome;

// The tests drive the purchase wrapper over a simulated SDK: each sets an outcome, restore result
// or premium state, makes the call or presses the button, and checks the callback answers, the
// SDK's call log and the captured log. The shop's list comes from `ids` through the tipItemIds
// hook, whose lambda reads the member when called, so a test can change the list while a purchase
// is pending. The no-ads tests instead keep a level index in one entity of a new default world and
// step frames so that the view notices changes.
class PurchaseTest : public SdkWrapperTest {
protected:
    void SetUp() override {
        SdkWrapperTest::SetUp();
        Brodix::BrodixHalcyraLinks::tipItemIds = [this] { return ids; };
    }
    // (success, index) answers the store got.
    std::vector<std::pair<bool, int>> answers;
    // Answers are appended rather than overwritten, so a second answer to one purchase shows up as
    // an extra entry. The callback captures the fixture and must not be called after it is gone.
    services::SdkCallback<bool, int> Recorder() {
        return [this](bool ok, int index) { answers.emplace_back(ok, index); };
    }
    // The id 7 stands at index 2 and again at index 4, which makes the lookup from product id back
    // to index ambiguous on purpose.
    std::vector<std::int64_t> ids{11, 12, 7, 30, 7};
};

// A product id is the bundle prefix followed by the number at the index: index 2 holds 7, giving
// "comkestrunelabbrodix_7". The way back takes the prefix off and searches the list for the
// number.
TEST_F(PurchaseTest, ProductIdRoundTrip) {
    auto& w = ReadyWrapper();
    EXPECT_EQ(w.bundleid, "comkestrunelabbrodix_");
    EXPECT_EQ(w.GetProductIDByInd(2), "comkestrunelabbrodix_7");
    EXPECT_EQ(w.GetTipItemIndexByProductId("comkestrunelabbrodix_7"), 2);
    // Index 4 produces the same product id as index 2, so the round trip does not return to where
    // it began.
    EXPECT_EQ(w.GetTipItemIndexByProductId(w.GetProductIDByInd(4)), 2) << "duplicates map to the first";
    EXPECT_EQ(w.GetTipItemIndexByProductId("comkestrunelabbrodix_30"), 3);
    EXPECT_EQ(w.GetTipItemIndexByProductId("30"), 3) << "the prefix is removed, not required";
    // Repeated prefixes are all taken off: what remains here is 12, found at index 1.
    EXPECT_EQ(w.GetTipItemIndexByProductId("comkestrunelabbrodix_comkestrunelabbrodix_12"), 1);
    EXPECT_EQ(w.GetTipItemIndexByProductId("comkestrunelabbrodix_8"), -1);
    EXPECT_EQ(w.GetTipItemIndexByProductId(""), -1);
    engine::LogCapture log;
    // With five ids the valid indices are 0 to 4, so 5 is the first one past the end. Each bad
    // index gives an empty id and logs one error, which makes the two counted below.
    EXPECT_EQ(w.GetProductIDByInd(5), "");
    EXPECT_EQ(w.GetProductIDByInd(-1), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(PurchaseTest, LocalizedPriceComesFromTheSdk) {
    auto& w = ReadyWrapper();
    EXPECT_EQ(w.GetLocalizedProductPrice(0), "");
    // The price is stored under the full product id, while the wrapper is asked by index: index 0
    // holds 11.
    sdk->SetLocalizedPrice("comkestrunelabbrodix_11", "$0.99");
    EXPECT_EQ(w.GetLocalizedProductPrice(0), "$0.99");
}

// The same sequence runs in each mode: an immediate answer comes inside Purchase, a next-frame one
// during Steps, and a manual one at CompleteAll. A mode that has already answered passes through
// the remaining stages too, where a repeated answer would be recorded.
TEST_F(PurchaseTest, SuccessAndFailureReachTheHandlerOnceInEveryMode) {
    for (auto mode : {services::CompletionMode::Immediate, services::CompletionMode::NextFrame,
                      services::CompletionMode::Manual}) {
        SCOPED_TRACE(static_cast<int>(mode));
        answers.clear();
        sdk->SetCompletionMode(mode);
        auto& w = ReadyWrapper();
        sdk->SetPurchaseOutcome(PurchaseOutcome::Complete);
        w.Purchase(2, Recorder());
        Steps(2);
        sdk->CompleteAll();
        // The outcome changes only after the first purchase has been answered in every mode, so
        // the two results cannot mix.
        sdk->SetPurchaseOutcome(PurchaseOutcome::Fail);
        w.Purchase(3, Recorder());
        Steps(2);
        sdk->CompleteAll();
        // These extra frames give a late duplicate time to arrive before the exact comparison.
        Steps(2);
        EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{true, 2}, {false, 3}}));
        const auto purchases = sdk->callLog().Of("Purchase");
        EXPECT_EQ(purchases.back().name, "comkestrunelabbrodix_30");
    }
}

TEST_F(PurchaseTest, AnswerWithNoPurchaseInProgressOrForAnotherProductGrantsNothing) {
    auto& w = ReadyWrapper();
    engine::LogCapture log;
    w.OnPurchaseComplete("comkestrunelabbrodix_7");  // nothing was bought
    EXPECT_TRUE(answers.empty());
    sdk->SetCompletionMode(services::CompletionMode::Manual);
    // Manual mode holds back the answer for index 0 (id 11), which keeps that purchase in progress
    // during the mismatched callback below.
    w.Purchase(0, Recorder());
    w.OnPurchaseComplete("comkestrunelabbrodix_12");  // not the product in progress
    EXPECT_TRUE(answers.empty());
    // The refused callback must not have cancelled the purchase: its own answer still reaches the
    // handler.
    sdk->CompleteNext();
    EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{true, 0}}));
    w.OnPurchaseComplete("comkestrunelabbrodix_11");  // a second callback for the same purchase
    w.OnPurchaseFailure("comkestrunelabbrodix_11", "late", "tx");
    EXPECT_EQ(answers.size(), 1u);
    // Four callbacks are refused: one before any purchase, one for the wrong product, and a
    // completion and a failure after the purchase was settled. Each must log its own error.
    int refused = 0;
    for (const auto& e : log.Entries())
        refused += e.level == engine::LogLevel::Error && e.message.find("nothing is granted") != std::string::npos;
    EXPECT_EQ(refused, 4);
}

TEST_F(PurchaseTest, CompletionForAProductTheShopDoesNotSellGrantsNothing) {
    auto& w = ReadyWrapper();
    sdk->SetCompletionMode(services::CompletionMode::Manual);
    w.Purchase(1, Recorder());
    // The index is looked up when the answer arrives, not remembered from the call. Index 1 was id
    // 12, which is no longer in the list, so the handler hears failure with index -1.
    ids = {99};  // the shop's list changed before the answer came
    engine::LogCapture log;
    sdk->CompleteNext();
    EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{false, -1}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not sell"));
}

// The handler is answered inside the call with the index it was given, 9, rather than the -1 used
// for an unknown product, and the SDK never sees a purchase.
TEST_F(PurchaseTest, UnknownItemIndexIsRefusedWithoutAPurchase) {
    auto& w = ReadyWrapper();
    w.Purchase(9, Recorder());
    EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{false, 9}}));
    EXPECT_EQ(Calls("Purchase"), 0);
}

TEST_F(PurchaseTest, CompletedHintPackIsSavedAtOnce) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const fs::path dir = fs::temp_directory_path() / ("purchase-save-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The path, the save state and the world are all replaced before the root is created, so the
    // root starts with an empty folder and nothing left by an earlier test.
    engine::Application::SetDataPath(dir.string());
    KestruneTools::ECSGame::SaveFront::ResetState();
    ecs::World::DisposeDefault();
    engine::SceneObject::Create("BrodixRoot").AddComponent<Brodix::BrodixRoot>();
    auto& w = ReadyWrapper();
    auto& m = ecs::World::Default().GetEntityManager();
    // Finds the entity that holds the hint count, or creates one with 0. The purchase handler
    // calls it again instead of keeping the entity, and so works on whichever one exists when the
    // answer comes.
    auto tipsEntity = [&] {
        const auto all = m.GetEntitiesWith<::TipsCount>();
        if (!all.empty()) return all.front();
        const ecs::Entity e = m.CreateEntity();
        m.AddComponentData(e, ::TipsCount{0});
        return e;
    };
    // Whatever count the root has set up is taken as the base, so the test checks the gain of 25
    // and not a fixed total.
    const int before = m.GetComponentData<::TipsCount>(tipsEntity()).count;
    sdk->SetCompletionMode(services::CompletionMode::NextFrame);
    // The store's hints tab: credit the pack's hints on success.
    w.Purchase(3, [&](bool ok, int) {
        if (!ok) return;
        const ecs::Entity e = tipsEntity();
        m.SetComponentData(e, ::TipsCount{m.GetComponentData<::TipsCount>(e).count + 25});
    });
    Steps(1);  // the answer arrives; no autosave comes in between
    // What a crash right now would leave: the saved file.
    ecs::World::DisposeDefault();
    // The world in memory has been thrown away, so the count read below can only come from the
    // file. The entity manager is fetched again because the earlier reference belonged to the
    // disposed world.
    ASSERT_TRUE(KestruneTools::ECSGame::SaveFront::TryLoadWorld({}));
    auto& loaded = ecs::World::Default().GetEntityManager();
    const auto all = loaded.GetEntitiesWith<::TipsCount>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(loaded.GetComponentData<::TipsCount>(all.front()).count, before + 25);
    eng.reset();
    ecs::World::DisposeDefault();
    fs::remove_all(dir);
}

// --- Restore ---

TEST_F(PurchaseTest, RestoreAnswersAreLoggedByName) {
    auto& w = ReadyWrapper();
    struct Row {
        services::RestoreResult result;
        engine::LogLevel level;
        const char* line;
    };
    using R = services::RestoreResult;
    // Only Success is logged as information; even a cancelled restore or one with nothing to
    // restore counts as an error.
    for (const Row& row : {Row{R::Failed, engine::LogLevel::Error, "IAP restore button error: Failed"},
                           Row{R::Cancelled, engine::LogLevel::Error, "IAP restore button error: Cancelled"},
                           Row{R::NothingToRestore, engine::LogLevel::Error, "IAP restore button error: NothingToRestore"},
                           Row{R::StoreUnavailable, engine::LogLevel::Error, "IAP restore button error: StoreUnavailable"},
                           Row{R::Success, engine::LogLevel::Info, "IAP restore button success: Success"},
                           Row{R::PurchaseModuleMissing, engine::LogLevel::Error,
                               "IAP restore button error: PurchaseModuleMissing"}}) {
        sdk->SetRestoreResult(row.result);
        // A new capture for each row keeps a line logged by an earlier row from satisfying the
        // check.
        engine::LogCapture log;
        w.RestorePurchases();
        EXPECT_TRUE(log.Contains(row.level, row.line)) << row.line;
    }
    engine::LogCapture log;
    // A result outside the named ones must produce neither the success line nor the error line.
    sdk->SetRestoreResult(static_cast<R>(9));
    w.RestorePurchases();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "IAP restore"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "IAP restore"));
}

// --- No-ads offer ---

class NoAdsViewTest : public SdkWrapperTest {
protected:
    // The default world is replaced before the level entity is created, since an entity belongs to
    // the world that made it. SetLevel later overwrites the component on this same entity.
    void SetUp() override {
        SdkWrapperTest::SetUp();
        ecs::World::DisposeDefault();
        auto& m = ecs::World::Default().GetEntityManager();
        locations = m.CreateEntity();
        m.AddComponentData(locations, KestruneTools::ECSGame::Locations::LocationsData{0});
        sdk->FinishInit();
    }
    void TearDown() override {
        SdkWrapperTest::TearDown();
        ecs::World::DisposeDefault();
    }
    void SetLevel(int index) {
        ecs::World::Default().GetEntityManager().SetComponentData(
            locations, KestruneTools::ECSGame::Locations::LocationsData{index});
    }
    // The offer is a child of the view's object, so destroying the holder removes both. `offer`
    // points to the latest one and must not be used after that. The view gets its `parent` before
    // any frame runs.
    engine::SceneObject& CreateView() {
        auto& holder = engine::SceneObject::Create("NoAds");
        offer = &engine::SceneObject::Create("Offer", &holder.transform());
        holder.AddComponent<Brodix::BrodixNoAdsView>().parent = offer;
        return holder;
    }
    ecs::Entity locations;
    engine::SceneObject* offer = nullptr;
};

TEST_F(NoAdsViewTest, OfferShowsFromTheFirstAdLevelWhileNoAdsIsNotOwned) {
    // The threshold is index 3: levels 0, 1 and 2 keep the offer hidden, 3 and 4 show it. Each
    // level gets a new view, so the result comes from its start and not from a later check.
    for (int level = 0; level <= 4; ++level) {
        SetLevel(level);
        auto& view = CreateView();
        Steps(1);
        EXPECT_EQ(offer->activeSelf(), level >= 3) << "level index " << level;
        engine::Destroy(&view);
        Steps(1);
    }
}

TEST_F(NoAdsViewTest, OfferAppearsWhenTheLevelIsReachedAndGoesWithinASecondOfThePurchase) {
    SetLevel(2);
    CreateView();
    Steps(1);
    EXPECT_FALSE(offer->activeSelf());
    SetLevel(3);
    Steps(2);  // the check runs once a second (two frames)
    EXPECT_TRUE(offer->activeSelf());
    sdk->SetPremium(true);
    Steps(2);
    EXPECT_FALSE(offer->activeSelf());
    sdk->SetPremium(false);  // the check has ended for good
    // Four frames cover two check periods, so a check still running would have shown the offer
    // again at level 3.
    Steps(4);
    EXPECT_FALSE(offer->activeSelf());
}

TEST_F(NoAdsViewTest, PremiumAtStartHidesTheOfferAtOnce) {
    sdk->SetPremium(true);
    // Index 8 is well past the first ad level, so only the premium state can keep the offer
    // hidden.
    SetLevel(8);
    CreateView();
    Steps(1);
    EXPECT_FALSE(offer->activeSelf());
}

}  // namespace

// --- Restore and privacy buttons ---

namespace {

ui::Button& MakeButton(const char* name) {
    auto& canvas = engine::SceneObject::Create(std::string(name) + "Canvas").AddComponent<ui::Canvas>();
    auto& r = engine::SceneObject::Create(name, &canvas.transform()).AddComponent<ui::RectTransform>();
    r.sizeDelta = {300, 120};
    r.gameObject().AddComponent<ui::Image>();
    return r.gameObject().AddComponent<ui::Button>();
}

TEST_F(SdkWrapperTest, PrivacyButtonOpensTheConsentScreen) {
    ui::Button& button = MakeButton("Privacy");
    auto& holder = engine::SceneObject::Create("GDPR");
    // The object is inactive while the view is added, so `privacyPolicy` is already set when the
    // view first becomes active.
    holder.SetActive(false);
    holder.AddComponent<Brodix::BrodixGDPRView>().privacyPolicy = &button;
    holder.SetActive(true);
    Steps(1);
    EXPECT_EQ(sdk->consentScreensOpened(), 0);
    button.Press();
    EXPECT_EQ(sdk->consentScreensOpened(), 1);
    EXPECT_EQ(Calls("ShowConsentSettings"), 1);
}

TEST_F(SdkWrapperTest, RestoreButtonHidesItselfAndRestoresWhenPressed) {
    ReadyWrapper();
    ui::Button& button = MakeButton("Restore");
    auto& view = button.gameObject().AddComponent<Brodix::BrodixRestorePurchaseView>();
    view.button = &button;
    EXPECT_FALSE(button.gameObject().activeSelf()) << "hidden unless something shows it";
    button.gameObject().SetActive(true);
    // The press is connected to OnClick here, and exactly one restore call is expected, so a view
    // that also subscribed to its own button would fail the test.
    button.onClick.Add(engine::Ref<Brodix::BrodixRestorePurchaseView>(&view), [&view] { view.OnClick(); });
    Steps(1);
    engine::LogCapture log;
    button.Press();
    EXPECT_EQ(Calls("RestorePurchases"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "IAP restore button success: Success"));
}

}  // namespace
