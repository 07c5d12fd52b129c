// The skins window on the shipped templates and configs: the cells' looks for each state, the
// announcement glow once per skin, buying and equipping, presses that cannot buy, the tabs,
// and the free-coins button with the SDK answering at once or later.
#include "tests/game_app/StoreFixture.h"

#include "game/App/Store/BrodixSkinsWindow.h"
#include "game/App/Store/SkinTabContents.h"
#include "game/App/BrodixSkin.h"
#include "platform/base/Log.h"
#include "toolkit/ECSGame/ECSUtils.h"

#include <vector>

namespace {

using namespace Brodix;

// These tests drive the skins window from its shipped template by calling the handlers of its
// cells, tabs and coins button directly, then read back the balance, the skin controllers and the
// widgets. Tab 0 holds the thread skins, backed by lineSkinController, and tab 1 the hand skins,
// backed by handSkinController; both pay from the one balance in root->money. Where the balance
// matters it is set before the window opens, because opening already runs a frame in which cells
// take their look and may start to glow.
class SkinsWindowTest : public storetest::StoreTest {
protected:
    BrodixSkinsWindow& OpenSkins() { return Open<BrodixSkinsWindow>("templates/Store/SkinsWindow"); }
    // The cast is unchecked, so it holds only while both tabs' contents are SkinTabContents; a tab
    // number out of range throws from at().
    static SkinTabContents& Page(BrodixSkinsWindow& w, int tab) {
        return static_cast<SkinTabContents&>(*w._tabs.at(tab)->_contents);
    }
    static BrodixSkinItemView& Cell(BrodixSkinsWindow& w, int tab, int i) { return *Page(w, tab).items.at(i); }
    // An unset reference counts as inactive, so only a true result proves that the template has
    // the object wired. It reads the object's own flag, whatever its parents' state.
    static bool Active(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
};

TEST_F(SkinsWindowTest, CellsShowEachSkinsStateAndPrice) {
    // 300 equals the price of skin 2, which tests the boundary: a balance equal to the price is
    // enough, while skin 3 at 500 is out of reach.
    SetCoins(300);
    BrodixSkinsWindow& w = OpenSkins();
    ASSERT_EQ(Page(w, 0).items.size(), 6u);
    ASSERT_EQ(Page(w, 1).items.size(), 4u);
    struct Row {
        int index;
        const char* price;
        bool activated, bought, enough;
        render::Color bg;
    };
    // The expected colours come from the first cell and are compared with the other cells, so the
    // cells must share one palette.
    const BrodixSkinItemView& first = Cell(w, 0, 0);
    // Shipped thread skins: 0 owned and equipped, then priced 150, 300, 500, 800, 1200.
    const std::vector<Row> rows = {
        {0, "0", true, true, true, first._activeBgColor},
        {1, "150", false, false, true, first._inactiveBgColor},
        {2, "300", false, false, true, first._inactiveBgColor},   // exactly the balance
        {3, "500", false, false, false, first._unboughtColor},
        {5, "1200", false, false, false, first._unboughtColor},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        BrodixSkinItemView& c = Cell(w, 0, row.index);
        EXPECT_EQ(c.Index, row.index);
        EXPECT_EQ(c._priceText->text, row.price);
        EXPECT_EQ(c.Activated, row.activated);
        EXPECT_EQ(c.Bought, row.bought);
        EXPECT_EQ(c.EnoughMoney, row.enough);
        EXPECT_EQ(Active(c._activatedParent), row.activated);
        EXPECT_EQ(Active(c._unboughtParent), !row.bought);
        EXPECT_EQ(Active(c._noMoneyParent), !row.enough);
        EXPECT_EQ(c._bgImage->color.r, row.bg.r);
        EXPECT_EQ(c._bgImage->color.g, row.bg.g);
        // The icon is checked against the controller's config at the same index, which ties the
        // order of the cells to the order of the configs.
        EXPECT_EQ(c._image->sprite.texture, root->lineSkinController->GetViewConfig(row.index)->ico.texture);
        EXPECT_EQ(c.burstsPlayed(), 0) << "no burst for skins owned before";
    }
    EXPECT_EQ(w._tabs[0]->Selected, true);
    EXPECT_EQ(w._tabs[1]->Selected, false);
    EXPECT_TRUE(Active(Page(w, 0)._contentsParent));
    EXPECT_FALSE(Active(Page(w, 1)._contentsParent));
    // The 500 on the label is the same amount that one earned video adds to the balance in the
    // free-coins tests.
    EXPECT_EQ(w._getCoinsButton->gameObject().GetComponentInChildren<ui::Label>(true)->text, "Claim 500");
}

TEST_F(SkinsWindowTest, AffordableSkinsGlowOnceEverIncludingWhileTheWindowIsOpen) {
    // 150 is exactly the price of skin 1, so that cell alone has something new to announce; skin 2
    // at 300 must stay quiet.
    SetCoins(150);
    BrodixSkinsWindow& w = OpenSkins();
    EXPECT_EQ(Cell(w, 0, 1).glowsPlayed(), 1);
    EXPECT_TRUE(Cell(w, 0, 1)._becameAvailable->gameObject().activeSelf());
    EXPECT_EQ(Cell(w, 0, 2).glowsPlayed(), 0);
    // The announced mark is kept by the controller, not by the cell, so it can outlast a refresh
    // of the window.
    EXPECT_TRUE(root->lineSkinController->IsShownAvailable(1));
    // The glow fades in and out over two seconds and hides itself.
    Steps(150);
    EXPECT_FALSE(Cell(w, 0, 1)._becameAvailable->gameObject().activeSelf());

    // Coins arriving while the window is open: within a second the next skin glows.
    SetCoins(320);
    Steps(70);
    EXPECT_TRUE(Cell(w, 0, 2).EnoughMoney);
    EXPECT_EQ(Cell(w, 0, 2).glowsPlayed(), 1);
    EXPECT_EQ(Cell(w, 0, 1).glowsPlayed(), 1);

    // Closing and opening again refreshes but never announces a skin twice.
    w.Close();
    Steps(1);
    w.Show();
    Steps(70);
    // The bound is at most one, not exactly one, since skins 3 to 5 cost 500 or more and have had
    // nothing to announce.
    for (int i = 0; i < 6; ++i) EXPECT_LE(Cell(w, 0, i).glowsPlayed(), 1) << i;
}

TEST_F(SkinsWindowTest, BuyingPaysEquipsAndBurstsOnce) {
    SetCoins(300);
    BrodixSkinsWindow& w = OpenSkins();
    int activations = 0;
    root->lineSkinController->SkinActivated.Add([&](int) { ++activations; });

    // Skin 1 costs 150, so one press takes the balance from 300 to 150, marks the skin bought and
    // also equips it, without a second press.
    Cell(w, 0, 1).OnButtonPressed();
    EXPECT_EQ(Coins(), 150);
    EXPECT_TRUE(root->lineSkinController->IsBought(1));
    EXPECT_EQ(root->lineSkinController->activeSkinInd(), 1);
    EXPECT_TRUE(Cell(w, 0, 1).Bought);
    EXPECT_TRUE(Cell(w, 0, 1).Activated);
    EXPECT_FALSE(Cell(w, 0, 0).Activated) << "the skin worn before returns to its bought look";
    // A bought skin that is not worn has the same background as an affordable unbought one; the
    // unbought overlay is what tells them apart.
    EXPECT_EQ(Cell(w, 0, 0)._bgImage->color.r, Cell(w, 0, 0)._inactiveBgColor.r);
    EXPECT_FALSE(Cell(w, 0, 1)._unboughtParent->activeSelf());
    EXPECT_TRUE(Cell(w, 0, 1)._activatedParent->activeSelf());
    EXPECT_EQ(Cell(w, 0, 1).burstsPlayed(), 1);
    EXPECT_EQ(Cell(w, 0, 1).flashesPlayed(), 0);
    const int afterBuy = activations;  // the purchase and the equipping both announce the skin
    EXPECT_GE(afterBuy, 1);

    // The equipped skin: a press does nothing at all.
    Cell(w, 0, 1).OnButtonPressed();
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(activations, afterBuy);
    EXPECT_EQ(Cell(w, 0, 1).burstsPlayed(), 1);

    // An owned skin is equipped again for free.
    Cell(w, 0, 0).OnButtonPressed();
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(root->lineSkinController->activeSkinInd(), 0);
    EXPECT_TRUE(Cell(w, 0, 0).Activated);
    EXPECT_FALSE(Cell(w, 0, 1).Activated);
    // The burst belongs to a purchase, so equipping a skin that is already owned plays none.
    EXPECT_EQ(Cell(w, 0, 0).burstsPlayed(), 0);

    // The hand tab works on its own kind.
    SetCoins(400);
    // This hand skin costs the whole 400, leaving 0. The thread skin worn stays at 0, because each
    // kind keeps its own equipped index.
    Cell(w, 1, 2).OnButtonPressed();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(root->handSkinController->activeSkinInd(), 2);
    EXPECT_EQ(root->lineSkinController->activeSkinInd(), 0);
}

TEST_F(SkinsWindowTest, SkinOutOfReachFlashesAndPulsesTheCoinsButtonWithoutPaying) {
    // One coin short of the 500 price, the closest balance that must still be refused.
    SetCoins(499);
    BrodixSkinsWindow& w = OpenSkins();
    // The capture has to exist before the press, or the logged line would be missed.
    engine::LogCapture log;
    Cell(w, 0, 3).OnButtonPressed();  // 500 coins
    EXPECT_EQ(Coins(), 499);
    EXPECT_FALSE(root->lineSkinController->IsBought(3));
    EXPECT_EQ(root->lineSkinController->activeSkinInd(), 0);
    EXPECT_FALSE(Cell(w, 0, 3).Activated);
    EXPECT_TRUE(Cell(w, 0, 0).Activated);
    EXPECT_EQ(Cell(w, 0, 3).flashesPlayed(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "---button pressed"));
    EXPECT_TRUE(Cell(w, 0, 3)._noMoneyTweenOverlay->gameObject().activeSelf());
    // Six frames land inside the pulse, while the button is visibly enlarged. Forty more let the
    // pulse and the flash both finish, and the scale must come back to 1 or later presses would
    // start from a wrong size.
    Steps(6);
    EXPECT_GT(w._getCoinsButton->transform().localScale().x, 1.05f) << "the coins button pulses";
    Steps(40);
    EXPECT_FLOAT_EQ(w._getCoinsButton->transform().localScale().x, 1.0f);
    EXPECT_FALSE(Cell(w, 0, 3)._noMoneyTweenOverlay->gameObject().activeSelf());
}

TEST_F(SkinsWindowTest, LockedSkinIsNeitherBoughtNorEquipped) {
    namespace ECSUtils = KestruneTools::ECSGame::ECSUtils;
    // 1000 is well above the 300 that skin 2 costs, so the lock alone can be what stops the
    // purchase.
    SetCoins(1000);
    // Saved state: the third thread skin still locked.
    const ecs::Entity e = root->lineSkinController->entity();
    // The skins are copied out before their buffer is removed, then added back in the same order,
    // since a skin's index is its place in the buffer. This is done before the window opens, so
    // the cells are built from the locked state.
    std::vector<BrodixSkin> saved;
    const auto list = root->lineSkinController->skins();
    for (int i = 0; i < list.Length(); ++i) saved.push_back(list.ElementAt(i));
    saved.at(2).locked = true;
    ECSUtils::RemoveBuffer<BrodixSkin>(e);
    auto fresh = ECSUtils::AddBuffer<BrodixSkin>(e);
    for (const BrodixSkin& skin : saved) fresh.Add(skin);

    BrodixSkinsWindow& w = OpenSkins();
    Cell(w, 0, 2).OnButtonPressed();
    EXPECT_EQ(Coins(), 1000);
    EXPECT_FALSE(root->lineSkinController->IsBought(2));
    EXPECT_EQ(root->lineSkinController->activeSkinInd(), 0);
    EXPECT_FALSE(Cell(w, 0, 2).Bought);
    EXPECT_FALSE(Cell(w, 0, 2).Activated);
    EXPECT_TRUE(Cell(w, 0, 0).Activated);
    EXPECT_EQ(Cell(w, 0, 2).flashesPlayed(), 0) << "affordable, only locked";
}

TEST_F(SkinsWindowTest, TabsShowOnePageAtATime) {
    BrodixSkinsWindow& w = OpenSkins();
    StoreTab& line = *w._tabs[0];
    StoreTab& hand = *w._tabs[1];
    int pressed = 0;
    line.TabPressed.Add([&](StoreTab&) { ++pressed; });
    line.OnTabButtonPressed();  // already selected: ignored
    EXPECT_EQ(pressed, 0);
    // One press has to change both tabs: the window deselects the old tab and swaps the pages, so
    // each side is checked for its marker objects, its flag and its contents.
    hand.OnTabButtonPressed();
    EXPECT_TRUE(hand.Selected);
    EXPECT_FALSE(line.Selected);
    EXPECT_TRUE(hand._tabActive->activeSelf());
    EXPECT_FALSE(hand._tabInactive->activeSelf());
    EXPECT_TRUE(line._tabInactive->activeSelf());
    EXPECT_TRUE(Page(w, 1).Shown);
    EXPECT_FALSE(Page(w, 0).Shown);
    EXPECT_TRUE(Page(w, 1)._contentsParent->activeSelf());
    EXPECT_FALSE(Page(w, 0)._contentsParent->activeSelf());
}

TEST_F(SkinsWindowTest, FreeCoinsPayAfterEachEarnedVideoAndTheWindowStaysOpen) {
    SetCoins(0);
    BrodixSkinsWindow& w = OpenSkins();
    // The fixture answers at once, so the reward arrives inside the click and the second click
    // finds the guard clear: 0 + 500 + 500 = 1000.
    w.OnGetClicked();
    w.OnGetClicked();
    EXPECT_EQ(Calls("ShowRewarded"), 2) << "immediate answers clear the guard at once";
    EXPECT_EQ(Coins(), 1000);
    EXPECT_TRUE(w.shown());

    // An unearned video pays nothing but must still release the guard, or the button would stay
    // dead.
    sdk->SetRewardedOutcome(services::RewardedOutcome::NotEarned);
    w.OnGetClicked();
    EXPECT_EQ(Coins(), 1000);
    EXPECT_FALSE(w.buttonPressed());
}

TEST_F(SkinsWindowTest, LateFreeCoinsAnswerAfterTheWindowClosedGrantsNothing) {
    SetCoins(0);
    // In manual mode an answer waits until the test completes it, which leaves room to click
    // again, close or destroy the window in between.
    sdk->SetCompletionMode(services::CompletionMode::Manual);
    BrodixSkinsWindow& w = OpenSkins();
    w.OnGetClicked();
    w.OnGetClicked();
    EXPECT_EQ(Calls("ShowRewarded"), 1) << "the guard holds while the video runs";
    w.Close();
    // A true result shows that the request was still pending after the close, so the unchanged
    // balance comes from the window ignoring the answer.
    ASSERT_TRUE(sdk->CompleteNext());
    Steps(2);
    EXPECT_EQ(Coins(), 0);

    // Shown again: a fresh press pays as usual.
    w.Show();
    // The guard was held when the window closed. If it were still held, this click would request
    // no video and CompleteNext would have nothing to finish.
    w.OnGetClicked();
    ASSERT_TRUE(sdk->CompleteNext());
    EXPECT_EQ(Coins(), 500);

    // Destroyed before the answer: the completion is dropped.
    w.OnGetClicked();
    // The reference w must not be used after this. The step lets the destruction take effect
    // before the pending answer arrives, and the balance is read through root instead.
    engine::Destroy(&w.gameObject());
    Steps(1);
    sdk->CompleteAll();
    EXPECT_EQ(Coins(), 500);
}

}  // namespace
