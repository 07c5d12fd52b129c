// The hint store and the small shop windows on the shipped templates: the hint-pack cells'
// price and count texts, buying a pack with the SDK answering at once or later, success for a
// product that matches no pack, the fader and the hint button's sparkle; the get-coins window's
// video with answers at once, later, after the window closed and after it was destroyed; the
// new-skin window.
#include "tests/game_app/StoreFixture.h"

#include "game/App/Skins/BrodixSkinViewConfigs.h"
#include "game/App/Store/BrodixStoreWindow.h"
#include "game/App/Store/GetCoinsWindow.h"
#include "game/App/Store/NewSkinWindow.h"

#include <string>
#include <vector>

namespace {

using namespace Brodix;
using services::CompletionMode;
using services::PurchaseOutcome;

// Adds only the window's template path to the shared store fixture. The simulated sdk, Tips(),
// Steps() and Open<>() are inherited, so a test sets the SDK's answer there before it presses a
// cell.
class StoreWindowTest : public storetest::StoreTest {
protected:
    BrodixStoreWindow& OpenStore() { return Open<BrodixStoreWindow>("templates/Store/StoreWindow"); }
};

TEST_F(StoreWindowTest, HintPackTextsFormatTheirPriceAndCount) {
    struct Row {
        float price;
        int tips;
        std::string localized, wantPrice, wantCount;
    };
    // An empty localized string selects the dollar text built from price, where 5.0 prints as "$5"
    // without decimals. A localized string wins over the price, so 2.99 never appears in the last
    // row. The count keeps the plural even for 1.
    const std::vector<Row> rows = {
        {1.99f, 3, "", "$1.99", "3 HINTS"},
        {0.99f, 10, "", "$0.99", "10 HINTS"},
        {5.0f, 25, "", "$5", "25 HINTS"},
        {2.99f, 1, "2,99 \xe2\x82\xac", "2,99 \xe2\x82\xac", "1 HINTS"},
    };
    for (const Row& r : rows) {
        BrodixTipsItemViewConfig c;
        c.price = r.price;
        c.tips = r.tips;
        EXPECT_EQ(BrodixTipItemView::PriceText(c, r.localized), r.wantPrice);
        EXPECT_EQ(BrodixTipItemView::CountText(c), r.wantCount);
    }
}

TEST_F(StoreWindowTest, CellsShowTheStoresPriceOrTheConfiguredOne) {
    // Only the middle pack's product gets a localized price, so cells 0 and 2 must fall back to
    // their configured dollars.
    sdk->SetLocalizedPrice("comkestrunelabbrodix_302", "3,49 \xe2\x82\xac");
    BrodixStoreWindow& w = OpenStore();
    const auto& cells = w._contents->items;
    ASSERT_EQ(cells.size(), 3u);
    const std::vector<std::pair<std::string, std::string>> want = {
        {"$0.99", "3 HINTS"}, {"3,49 \xe2\x82\xac", "10 HINTS"}, {"$5.99", "25 HINTS"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cells[i]->Index, i);
        EXPECT_EQ(cells[i]->_priceText->text, want[i].first) << i;
        EXPECT_EQ(cells[i]->_countText->text, want[i].second) << i;
        EXPECT_NE(cells[i]->_image->sprite.texture, nullptr) << i;
    }
    EXPECT_FALSE(w.fader->activeSelf());
}

// All four rows run on one open window, so each row also proves that the purchase before it,
// failed or not, left the store usable.
TEST_F(StoreWindowTest, BuyingAPackGrantsItsHintsOnlyOnSuccessAndAlwaysLiftsTheFader) {
    struct Row {
        CompletionMode mode;
        PurchaseOutcome outcome;
        int wantTips;  // added by buying pack 1 (10 hints)
    };
    const std::vector<Row> rows = {
        {CompletionMode::Immediate, PurchaseOutcome::Complete, 10},
        {CompletionMode::Immediate, PurchaseOutcome::Fail, 0},
        {CompletionMode::Manual, PurchaseOutcome::Complete, 10},
        {CompletionMode::Manual, PurchaseOutcome::Fail, 0},
    };
    int sparks = 0;
    StoreLinks::sparkTipButton = [&] { ++sparks; };
    BrodixStoreWindow& w = OpenStore();
    for (const Row& r : rows) {
        // The trace number packs both enums, with the mode in the tens and the outcome in the
        // units.
        SCOPED_TRACE(static_cast<int>(r.mode) * 10 + static_cast<int>(r.outcome));
        sdk->SetCompletionMode(r.mode);
        sdk->SetPurchaseOutcome(r.outcome);
        // Hints and sparkles pile up across the rows, so each row compares against values taken
        // just before its own press.
        const int tips = Tips();
        const int sparked = sparks;
        w._contents->items[1]->OnButtonPressed();
        // In Immediate mode the answer arrives inside OnButtonPressed and the fader is already
        // down again. Only a held answer lets the blocked state be seen.
        if (r.mode == CompletionMode::Manual) {
            EXPECT_TRUE(w.fader->activeSelf()) << "the store is blocked while the purchase runs";
            EXPECT_EQ(Tips(), tips);
            Steps(2);
            // The purchase must still be pending after two steps; a false here would mean that
            // nothing was waiting to be answered.
            ASSERT_TRUE(sdk->CompleteNext());
        }
        EXPECT_EQ(Tips(), tips + r.wantTips);
        EXPECT_FALSE(w.fader->activeSelf());
        // One sparkle per answer, for failed purchases too.
        EXPECT_EQ(sparks, sparked + 1);
    }
}

TEST_F(StoreWindowTest, SuccessForAProductOfNoPackGrantsNothing) {
    BrodixStoreWindow& w = OpenStore();
    const int tips = Tips();
    w._contents->OnIAPChanged.Invoke(true);
    // Three packs have the indices 0 to 2, so -1 and 3 lie just outside either end.
    w._contents->OnSuccess(true, -1);
    w._contents->OnSuccess(true, 3);
    EXPECT_EQ(Tips(), tips);
    EXPECT_FALSE(w.fader->activeSelf());
    // The last valid index does grant its 25 hints, which shows that the calls above were refused
    // for their index alone.
    w._contents->OnSuccess(true, 2);
    EXPECT_EQ(Tips(), tips + 25);
}

TEST_F(StoreWindowTest, StoreDestroyedBeforeTheAnswerDropsIt) {
    sdk->SetCompletionMode(CompletionMode::Manual);
    BrodixStoreWindow& w = OpenStore();
    const int tips = Tips();
    w._contents->items[0]->OnButtonPressed();
    // A step passes after Destroy, so the answer comes when the window is gone. From here on w
    // must not be touched; the check reads the hints through the fixture.
    engine::Destroy(&w.gameObject());
    Steps(1);
    sdk->CompleteAll();
    EXPECT_EQ(Tips(), tips);
}

// The canvas holds no payout effect unless a test places one, and that decides whether coins
// arrive over time or at once.
class GetCoinsWindowTest : public storetest::StoreTest {
protected:
    GetCoinsWindow& OpenGetCoins() { return Open<GetCoinsWindow>("templates/Store/GetCoinsWindow"); }
};

// The reward is 500: 10 coins become 510, but only after the steps have let the effect finish.
TEST_F(GetCoinsWindowTest, EarnedVideoPaysOnceThroughTheCoinPayoutAndCloses) {
    SetCoins(10);
    ASSERT_NE(Place("templates/ui/CoinPayout", &canvas->transform()), nullptr);
    Steps(1);
    GetCoinsWindow& w = OpenGetCoins();
    w.OnGetClicked();
    EXPECT_TRUE(w.GetPressed);
    EXPECT_FALSE(w.shown());
    EXPECT_EQ(Calls("ShowRewarded"), 1);
    EXPECT_LT(Coins(), 510) << "the coins are credited as they land";
    Steps(240);
    EXPECT_EQ(Coins(), 510);

    // Shown again: the result flag and the guard start cleared.
    w.Show();
    EXPECT_FALSE(w.GetPressed);
    EXPECT_FALSE(w.buttonPressed());
}

TEST_F(GetCoinsWindowTest, WithoutAPayoutEffectTheCoinsAreCreditedAtOnce) {
    SetCoins(10);
    GetCoinsWindow& w = OpenGetCoins();
    w.OnGetClicked();
    // No steps are run here, so the full 510 must be there when OnGetClicked returns.
    EXPECT_EQ(Coins(), 510);
}

TEST_F(GetCoinsWindowTest, UnearnedVideoLeavesTheWindowOpenForAnotherTry) {
    SetCoins(0);
    sdk->SetRewardedOutcome(services::RewardedOutcome::NotEarned);
    GetCoinsWindow& w = OpenGetCoins();
    w.OnGetClicked();
    EXPECT_TRUE(w.shown());
    EXPECT_FALSE(w.GetPressed);
    EXPECT_EQ(Coins(), 0);
    sdk->SetRewardedOutcome(services::RewardedOutcome::Earned);
    // The unearned answer must also have released the button guard, or this second click would be
    // swallowed and the count of ShowRewarded calls would stay at 1.
    w.OnGetClicked();
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Calls("ShowRewarded"), 2);
}

TEST_F(GetCoinsWindowTest, DeferredAnswerAfterTheWindowClosedChangesNothing) {
    SetCoins(0);
    sdk->SetCompletionMode(CompletionMode::Manual);
    GetCoinsWindow& w = OpenGetCoins();
    w.OnGetClicked();
    // The guard holds while the first video is pending, so this click asks for no second one.
    w.OnGetClicked();
    w.OnNoThanksClicked();
    EXPECT_EQ(Calls("ShowRewarded"), 1);
    EXPECT_TRUE(w.shown()) << "no-thanks waits for the video as well";
    w.SetShown(false);  // hidden by another window while the video ran
    // The answer is still delivered after the window was hidden, and it must be ignored: no coins
    // and no GetPressed.
    ASSERT_TRUE(sdk->CompleteNext());
    Steps(2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(w.GetPressed);

    // Shown anew before a late answer: the answer belongs to the earlier showing.
    w.Show();
    w.OnGetClicked();
    w.Close();
    // Show clears the guard, so the new showing looks ready while the old video is still pending.
    // Its answer must neither pay nor close this showing.
    w.Show();
    ASSERT_TRUE(sdk->CompleteNext());
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(w.shown());

    // Destroyed before the answer.
    w.OnGetClicked();
    engine::Destroy(&w.gameObject());
    Steps(1);
    sdk->CompleteAll();
    EXPECT_EQ(Coins(), 0);
}

TEST_F(GetCoinsWindowTest, NoThanksCloses) {
    GetCoinsWindow& w = OpenGetCoins();
    // With no video pending the button closes the window at once.
    w.OnNoThanksClicked();
    EXPECT_FALSE(w.shown());
    EXPECT_FALSE(w.GetPressed);
    EXPECT_EQ(Calls("ShowRewarded"), 0);
}

// Borrows this fixture only for the shared Open<>() and root.
TEST_F(GetCoinsWindowTest, NewSkinWindowShowsTheSkinAndLeadsOn) {
    NewSkinWindow& w = Open<NewSkinWindow>("templates/Store/NewSkinWindow");
    const BrodixSkinViewConfig* blue = root->lineSkinController->GetViewConfig(1);
    ASSERT_NE(blue, nullptr);
    w.SetSkin(*blue);
    // Compares texture pointers, so the window has to show the config's own icon and not merely a
    // similar picture.
    EXPECT_EQ(w._skinImage->sprite.texture, blue->ico.texture);
    w.OnTryButtonPressed();
    EXPECT_FALSE(w.shown());
}

}  // namespace
