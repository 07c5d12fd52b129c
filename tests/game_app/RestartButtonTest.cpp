// The in-level restart button of the shipped level interface on the real root and SDK wrapper:
// the free restart per level, the paid restarts and their coins, the interstitial before each
// unpriced restart (one restart per interstitial, none for a destroyed button), the looks for
// each price case, the hint's place beside the spark, the dimmed icons and the coins button.
#include "game/App/Level/BrodixRestartButton.h"
#include "platform/ui/Core/Graphic.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Core/RectTransform.h"
#include "tests/game_app/ResultWindowsFixture.h"
#include "tests/support/ErrorLog.h"

#include <tuple>

namespace {

using namespace resultwindowstest;
using Brodix::BrodixRestartButton;
using services::CompletionMode;

// The tests load the shipped level interface over the fixture's root and SDK wrapper, put price,
// coins and free restarts in place together, then click. With a price, a click uses up a free
// restart first and coins after that; without one, it waits for an interstitial. The restart
// itself is not performed: the fixture's hook adds "restart" to `steps`, and the tests count those
// entries. The view is refreshed by hand after the fields are written, except where a test checks
// that it follows the coins unaided.
class RestartButtonTest : public ResultWindowsTest {
protected:
    void SetUp() override {
        ResultWindowsTest::SetUp();
        hud = engine::Instantiate(engine::Resources::LoadTemplate("templates/ui/LevelUI"));
        ASSERT_NE(hud, nullptr);
        // The frames let the new interface start before its button is fetched through instance().
        Steps(2);
        button = BrodixRestartButton::instance();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->_button && button->_availableParent && button->_unavailableParent && button->_priceText &&
                    button->_coinsLeftText && button->_adButton && button->_priceFadeText && button->_hint &&
                    button->_spark && !button->_icons.empty());
        // Each test begins with a pressable button, whatever state the template starts in.
        button->SetInteractable(true);
    }
    // UpdateView comes last because the free count is a plain field written from outside, and the
    // looks depend on all three values.
    void Set(int price, double coins, int free) {
        config->restartPrice = price;
        SetCoins(coins);
        button->freeRestartsCount = free;
        button->UpdateView();
    }
    int Restarts() const { return static_cast<int>(std::count(steps.begin(), steps.end(), "restart")); }
    // Floating texts now under the interface showing `text`.
    int Fades(const std::string& text) const {
        // Inactive children are searched too and then filtered by their state in the hierarchy, so
        // a label under a hidden parent is not counted.
        int n = 0;
        for (ui::Label* l : hud->GetComponentsInChildren<ui::Label>(true))
            if (l->text == text && l->gameObject().activeInHierarchy()) ++n;
        return n;
    }
    bool BadgeShown() const { return button->_priceText->transform().parent()->gameObject().activeSelf(); }

    engine::SceneObject* hud = nullptr;
    BrodixRestartButton* button = nullptr;
};

// The first three fields set the state before one click; the rest are what it must leave behind.
struct PaidCase {
    int price;
    double coins;
    int free;
    bool restarts;
    double coinsAfter;
    int freeAfter;
    bool fade;  // "-<price>" floats up
};

TEST_F(RestartButtonTest, PricedRestartsUseTheFreeOneThenCostTheirPrice) {
    // A free restart is used even when the coins fall short: 3 coins at price 5 stay 3. Without
    // one, exactly 5 coins are enough and leave 0, while 99.5 do not pay 100, so the amount is not
    // rounded up. The last row checks that 1 coin is taken exactly from 1e12.
    const PaidCase cases[] = {
        {5, 3, 1, true, 3, 0, false},         {5, 0, 1, true, 0, 0, false},     {5, 3, 0, false, 3, 0, false},
        {5, 5, 0, true, 0, 0, true},          {100, 250, 0, true, 150, 0, true}, {100, 99.5, 0, false, 99.5, 0, false},
        {1, 1e12, 0, true, 1e12 - 1, 0, true},
    };
    for (const PaidCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.price << " " << c.coins << " " << c.free);
        steps.clear();
        Set(c.price, c.coins, c.free);
        // Texts from earlier rows may still be floating, so only the increase is checked.
        const int fadesBefore = Fades("-" + std::to_string(c.price));
        button->Click();
        EXPECT_EQ(Restarts(), c.restarts ? 1 : 0);
        EXPECT_DOUBLE_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(button->freeRestartsCount, c.freeAfter);
        EXPECT_EQ(Fades("-" + std::to_string(c.price)) - fadesBefore, c.fade ? 1 : 0);
        EXPECT_EQ(Calls("ShowInterstitial"), 0) << "a priced restart shows no ad";
    }
}

TEST_F(RestartButtonTest, FreeFirstThenNothingWithoutTheCoinsThenThePrice) {
    Set(5, 3, 1);
    button->Click();
    EXPECT_EQ(Restarts(), 1) << "the first restart of a level is free";
    button->Click();
    EXPECT_EQ(Restarts(), 1) << "3 coins do not pay 5";
    EXPECT_DOUBLE_EQ(Coins(), 3);
    // Only the coins change here, so the click must read the current amount; the free restart
    // stays used up from the first click.
    SetCoins(5);
    button->Click();
    EXPECT_EQ(Restarts(), 2);
    EXPECT_DOUBLE_EQ(Coins(), 0);
    EXPECT_EQ(Fades("-5"), 1);
}

class UnpricedRestartTest : public RestartButtonTest, public ::testing::WithParamInterface<CompletionMode> {};

// With immediate answers each click finishes its own interstitial, giving two ads and two
// restarts. With a manual answer the second click falls while the first is pending and is dropped,
// giving one of each.
TEST_P(UnpricedRestartTest, EachRestartFollowsItsInterstitialOnce) {
    sdk->SetCompletionMode(GetParam());
    Set(0, 10, 1);
    button->Click();
    button->Click();  // while the interstitial is up
    if (GetParam() == CompletionMode::Manual) {
        EXPECT_EQ(Restarts(), 0) << "the restart waits for the interstitial";
        EXPECT_TRUE(button->restartPending());
        sdk->CompleteAll();
    }
    Steps(2);
    EXPECT_EQ(Calls("ShowInterstitial"), GetParam() == CompletionMode::Manual ? 1 : 2);
    EXPECT_EQ(LastPlacement("ShowInterstitial"), "core_restart_fs");
    EXPECT_EQ(Restarts(), GetParam() == CompletionMode::Manual ? 1 : 2);
    EXPECT_EQ(button->freeRestartsCount, 1) << "an unpriced restart leaves the free one";
    EXPECT_DOUBLE_EQ(Coins(), 10);
    EXPECT_FALSE(button->restartPending());
}

TEST_P(UnpricedRestartTest, ADestroyedButtonNeverRestartsOnALateAnswer) {
    sdk->SetCompletionMode(GetParam());
    if (GetParam() != CompletionMode::Manual) GTEST_SKIP() << "only a pending answer can come late";
    Set(0, 10, 1);
    button->Click();
    // The interface is destroyed at once, before the answer is released, so the callback runs when
    // its button no longer exists.
    engine::DestroyImmediate(hud);
    sdk->CompleteAll();
    Steps(2);
    EXPECT_EQ(Restarts(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, UnpricedRestartTest, ::testing::Values(CompletionMode::Immediate, CompletionMode::Manual));

// The available look needs a price of 0 or less, or coins that cover it; a free restart does not
// change it, as {5, 3, 1} shows. The badge appears only with a positive price and no free restart
// left, whether or not the coins suffice.
TEST_F(RestartButtonTest, LooksForEachPriceCase) {
    struct Case {
        int price;
        double coins;
        int free;
        bool available;
        bool badge;
    } cases[] = {
        {0, 10, 1, true, false}, {0, 0, 0, true, false}, {-3, 0, 0, true, false}, {5, 10, 1, true, false},
        {5, 10, 0, true, true},  {5, 3, 0, false, true},  {5, 3, 1, false, false}, {5, 5, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.price << " " << c.coins << " " << c.free);
        Set(c.price, c.coins, c.free);
        EXPECT_EQ(button->_availableParent->activeSelf(), c.available);
        EXPECT_EQ(button->_unavailableParent->activeSelf(), !c.available);
        EXPECT_EQ(BadgeShown(), c.badge);
        if (c.price > 0) {
            EXPECT_EQ(button->_priceText->text, std::to_string(c.price));
            // The coins are shown as a whole number with the fraction cut off.
            EXPECT_EQ(button->_coinsLeftText->text, "/" + std::to_string(static_cast<int>(c.coins)));
        }
    }
    // The view follows the coins by itself.
    Set(5, 3, 0);
    // UpdateView is not called after this change, so one frame must be enough for the button to
    // notice that 7 coins now pay 5.
    SetCoins(7);
    Steps(1);
    EXPECT_TRUE(button->_availableParent->activeSelf());
    EXPECT_EQ(button->_coinsLeftText->text, "/7");
}

TEST_F(RestartButtonTest, TheHintMovesDownBesideAShownPriceBadge) {
    const glm::vec2 start = button->_hint->anchoredPosition;
    struct Case {
        int price;
        double coins;
        int free;
        float down;
    } cases[] = {{0, 10, 0, 0}, {5, 10, 1, 0}, {5, 10, 0, 70}, {5, 3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.price << " " << c.coins << " " << c.free);
        Set(c.price, c.coins, c.free);
        button->ShowSpark(true);
        EXPECT_EQ(button->_hint->anchoredPosition, start - glm::vec2(0, c.down));
        EXPECT_TRUE(button->_spark->gameObject().activeSelf());
        button->ShowSpark(false);
    }
}

TEST_F(RestartButtonTest, DimmedIconsWhileNotPressableAndTheCoinsButtonOnlyWhilePressable) {
    button->SetInteractable(false);
    for (const auto& icon : button->_icons) EXPECT_FLOAT_EQ(icon->color.a, 0.3f);
    // The value 0.5 is a marker: a repeated call that dimmed the icons again would set it back to
    // 0.3.
    button->_icons[0]->color.a = 0.5f;
    button->SetInteractable(false);  // no change of state: the icons are left alone
    EXPECT_FLOAT_EQ(button->_icons[0]->color.a, 0.5f);
    button->OnAdButtonClicked();
    EXPECT_TRUE(steps.empty());
    button->SetInteractable(true);
    // The change back to pressable restores full opacity on every icon, the marked one included.
    for (const auto& icon : button->_icons) EXPECT_FLOAT_EQ(icon->color.a, 1.0f);
    button->OnAdButtonClicked();
    // Comparing the whole list shows that the earlier click, made while not pressable, left
    // nothing behind.
    EXPECT_EQ(steps, std::vector<std::string>{"get coins"});
}

}  // namespace
