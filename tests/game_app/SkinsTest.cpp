// The skin kinds on the game's real root: the saved list checked against the configured one,
// the active index kept inside the list, buying and announcing with the player's coins, and the
// prices and percents of the framework's money and progress skins.
#include "game/App/BrodixSkin.h"
#include "game/App/BrodixSkinsData.h"
#include "game/App/HandSkin.h"
#include "game/App/LineSkin.h"
#include "game/App/Skins/BrodixMoneySkinController.h"
#include "game/App/Skins/BrodixProgressSkinController.h"
#include "game/App/Skins/BrodixSkinViewConfigs.h"
#include "platform/base/Random.h"
#include "tests/support/GameRootFixture.h"
#include "toolkit/ECSGame/ECSUtils.h"

#include <climits>
#include <set>
#include <vector>

namespace {

using namespace Brodix;
namespace ECSUtils = KestruneTools::ECSGame::ECSUtils;

// Runs the skin controllers on a real game root and checks the saved skin list, the active index
// and the coins after each operation. A test begins with Start, which places the configs and then
// builds the root; SetSaved can then overwrite the hand kind's list and index as a loaded save
// would, and OnInited makes the controller check them. Purchases are set up by putting an exact
// amount of coins into the money controller. The last two tests leave the hand list empty and look
// at the framework's money and progress skins instead.
BrodixSkinViewConfig Config(std::int64_t id, int price = 100, bool startUnlocked = true, bool startBought = false) {
    BrodixSkinViewConfig c;
    c.id = id;
    c.price = price;
    c.startUnlocked = startUnlocked;
    c.startBought = startBought;
    return c;
}

// The root is built by Start and not during set-up, so the pointers below stay null until a test
// has called it with its configs.
class SkinsTest : public testsupport::GameRootTest {
protected:
    // The scene's configs first (the kinds build their lists from them), then the root.
    void Start(std::vector<BrodixSkinViewConfig> hands) {
        configs = &engine::SceneObject::Create("SkinConfigs").AddComponent<BrodixSkinViewConfigs>();
        configs->handSkins = std::move(hands);
        root = &CreateRoot();
        hand = root->handSkinController;
        money = root->money;
        ASSERT_NE(hand, nullptr);
    }
    // Replaces the hand kind's list on its existing entity and stores the active index unchecked.
    // Nothing is validated here; that happens when the test calls OnInited.
    void SetSaved(const std::vector<BrodixSkin>& saved, int active = 0) {
        const ecs::Entity e = hand->entity();
        ECSUtils::RemoveBuffer<BrodixSkin>(e);
        auto list = ECSUtils::AddBuffer<BrodixSkin>(e);
        for (const BrodixSkin& s : saved) list.Add(s);
        ECSUtils::manager().SetComponentData(e, BrodixSkinsData{active});
    }
    // Returns copies, so a result stays usable after the list is removed or rebuilt;
    // SetSaved(Saved(), active) relies on this.
    std::vector<BrodixSkin> Saved() const {
        std::vector<BrodixSkin> out;
        const auto list = hand->skins();
        for (int i = 0; i < list.Length(); ++i) out.push_back(list.ElementAt(i));
        return out;
    }

    BrodixSkinViewConfigs* configs = nullptr;
    BrodixRoot* root = nullptr;
    HandSkinController* hand = nullptr;
    BrodixMoneyController* money = nullptr;
};

bool Same(const BrodixSkin& a, const BrodixSkin& b) {
    return a.id == b.id && a.locked == b.locked && a.bought == b.bought && a.shownAvailable == b.shownAvailable;
}

TEST_F(SkinsTest, FreshKindsFollowTheirConfigs) {
    Start({Config(11, 100, true, true), Config(22, 150, false)});
    const std::vector<BrodixSkin> saved = Saved();
    ASSERT_EQ(saved.size(), 2u);
    // The locked flag is the reverse of startUnlocked, bought follows startBought, and a fresh
    // skin has not been announced yet.
    EXPECT_TRUE(Same(saved[0], BrodixSkin{11, false, true, false}));
    EXPECT_TRUE(Same(saved[1], BrodixSkin{22, true, false, false}));
    EXPECT_EQ(hand->activeSkinInd(), 0);
    // The thread kind has no configs in this scene: an empty list on its own tagged entity.
    EXPECT_EQ(root->lineSkinController->skinsCount(), 0);
    EXPECT_FALSE(ECSUtils::GetSingleEntity<LineSkin>().IsNull());
}

TEST_F(SkinsTest, ValidationRebuildsInConfigOrderKeepingKnownSkins) {
    Start({Config(11), Config(22), Config(33)});
    SetSaved({{22, false, true, true}, {44, false, true, false}}, 1);
    EXPECT_TRUE(hand->NeedsValidation());
    hand->OnInited();
    const std::vector<BrodixSkin> saved = Saved();
    // Skin 22 keeps its bought and shown flags and moves to its config position, 11 and 33 are
    // added fresh, and 44 is dropped because no config names it.
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_TRUE(Same(saved[0], BrodixSkin{11, false, false, false}));
    EXPECT_TRUE(Same(saved[1], BrodixSkin{22, false, true, true}));
    EXPECT_TRUE(Same(saved[2], BrodixSkin{33, false, false, false}));
    // The position is kept, not the skin: index 1 pointed at 44 before the rebuild and points at
    // 22 after it.
    EXPECT_EQ(hand->activeSkinInd(), 1);  // inside the list: left as it was
}

TEST_F(SkinsTest, ListEqualToTheConfigsIsLeftUntouched) {
    Start({Config(11), Config(22)});
    // The ids match the configs in order but the flags do not: skin 11 is locked although its
    // config starts unlocked. Such differences are the player's progress and must not trigger a
    // rebuild.
    const std::vector<BrodixSkin> mine{{11, true, false, true}, {22, false, true, false}};
    SetSaved(mine, 1);
    EXPECT_FALSE(hand->NeedsValidation());
    hand->OnInited();
    const std::vector<BrodixSkin> saved = Saved();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_TRUE(Same(saved[0], mine[0]));
    EXPECT_TRUE(Same(saved[1], mine[1]));
}

TEST_F(SkinsTest, SavedActiveIndexOutsideTheListBecomesZero) {
    Start({Config(11), Config(22), Config(33)});
    // With three skins the valid indices are 0 to 2, so 3 is the first one past the end. The ids
    // still match the configs, so the index is corrected even when the list needs no rebuild.
    for (const int active : {3, 7, -1, INT_MIN}) {
        SetSaved(Saved(), active);
        hand->OnInited();
        EXPECT_EQ(hand->activeSkinInd(), 0) << active;
        EXPECT_EQ(hand->GetSkinInd(), 0);
    }
}

TEST_F(SkinsTest, TagWithoutItsListIsCompletedInPlace) {
    Start({Config(11)});
    const ecs::Entity e = hand->entity();
    ECSUtils::RemoveBuffer<BrodixSkin>(e);
    hand->OnInited();
    // Still one tagged entity: the missing list is added to the old one instead of a second entity
    // being created.
    EXPECT_EQ(ECSUtils::manager().EntitiesWith(reflect::TypeOf<HandSkin>()).size(), 1u);
    EXPECT_EQ(hand->entity(), e);
    EXPECT_EQ(hand->skinsCount(), 1);
}

TEST_F(SkinsTest, BuyingRefusesWithoutPayingAndPaysWhenItCan) {
    Start({Config(1, 100, false), Config(2, 100, true, true), Config(3, 100), Config(4, 100)});
    struct Row {
        const char* name;
        int index;
        double coins;
        bool bought;
    };
    // Each row breaks one condition of buying and leaves the others met where it can; 99 coins
    // against a price of 100 tests the edge just below the price.
    const Row refused[] = {
        {"locked", 0, 500, false},
        {"already bought", 1, 500, false},
        {"one coin too few", 2, 99, false},
        {"outside the list", 9, 500, false},
        {"negative index", -1, 500, false},
    };
    std::vector<int> activated;
    hand->SkinActivated.Add([&](int i) { activated.push_back(i); });
    for (const Row& r : refused) {
        money->SetStartMoney(r.coins);
        EXPECT_FALSE(hand->BuySkin(r.index)) << r.name;
        // An unchanged balance shows that the refusal comes before any coins are taken.
        EXPECT_DOUBLE_EQ(money->exactAmount(), r.coins) << r.name;
    }
    EXPECT_TRUE(activated.empty());

    money->SetStartMoney(100);  // exactly the price
    EXPECT_TRUE(hand->BuySkin(2));
    EXPECT_DOUBLE_EQ(money->exactAmount(), 0);
    EXPECT_TRUE(hand->IsBought(2));
    EXPECT_EQ(hand->activeSkinInd(), 2);
    // One purchase raises SkinActivated once, with the index of the bought skin, which also
    // becomes the active one.
    EXPECT_EQ(activated, std::vector<int>{2});

    // TryBuy answers true for an owned skin that BuySkin refuses, and takes nothing.
    money->SetStartMoney(300);
    EXPECT_TRUE(hand->TryBuy(1));
    EXPECT_DOUBLE_EQ(money->exactAmount(), 300);
    EXPECT_FALSE(hand->TryBuy(0));  // locked
    // Unlocking activates.
    hand->UnlockSkin(0);
    EXPECT_FALSE(hand->IsLocked(0));
    // The index moves from 2 to 0 although skin 0 was never bought.
    EXPECT_EQ(hand->activeSkinInd(), 0);
}

TEST_F(SkinsTest, AnnouncingTheFirstAffordableSkinOnce) {
    Start({Config(1, 100), Config(2, 150)});
    money->SetStartMoney(100);
    // Exactly 100 coins already make the skin priced 100 affordable.
    ASSERT_NE(hand->GetFirstToShowAvailable(), nullptr);
    EXPECT_EQ(hand->GetFirstToShowAvailable()->id, 1);
    EXPECT_TRUE(hand->AnyNotShownAvailable());
    EXPECT_TRUE(hand->HasSkinsToBuy());
    EXPECT_TRUE(hand->TryShowAvailable(0));
    EXPECT_TRUE(hand->IsShownAvailable(0));
    EXPECT_EQ(hand->GetFirstToShowAvailable(), nullptr);
    EXPECT_FALSE(hand->AnyNotShownAvailable());
    // The second attempt fails only because the skin is already marked as shown; the coins have
    // not changed.
    EXPECT_FALSE(hand->TryShowAvailable(0));
    EXPECT_FALSE(hand->TryShowAvailable(1));  // 150 is beyond 100 coins
    EXPECT_TRUE(hand->HasSkinsToBuy());       // skin 0 is still not bought
    money->SetStartMoney(99);
    // At 99 coins neither skin is affordable, so having unbought skins alone is not enough.
    EXPECT_FALSE(hand->HasSkinsToBuy());
}

TEST_F(SkinsTest, MoneySkinPricesDoubleWithEachUnlockedSkin) {
    Start({});
    auto* moneySkins = root->Get<BrodixMoneySkinController>();
    ASSERT_NE(moneySkins, nullptr);
    struct Row {
        int unlocked;
        int price;
    };
    // From one unlocked skin on, the price is 100 times 2 to that count: 24 gives 100 * 16777216 =
    // 1677721600. At 25 it would be 3355443200, beyond an int, so the price stays at INT_MAX from
    // there. Zero and negative counts cost nothing.
    for (const Row& r : std::vector<Row>{{0, 0}, {1, 200}, {2, 400}, {3, 800}, {4, 1600}, {24, 1677721600},
                                         {25, INT_MAX}, {200, INT_MAX}, {-3, 0}})
        EXPECT_EQ(moneySkins->GetSkinPrice(r.unlocked), r.price) << r.unlocked;
    // The controller exists even without a config, but it has no current skin and an empty list.
    EXPECT_EQ(root->moneySkin, nullptr);
    EXPECT_EQ(moneySkins->skinsCount(), 0);  // no money-skins config in this scene
}

TEST_F(SkinsTest, ProgressPercentIsDrawnFromTwentyToFortyBothIncluded) {
    Start({});
    auto* progress = root->Get<BrodixProgressSkinController>();
    ASSERT_NE(progress, nullptr);
    // A fixed seed makes the 2000 draws the same on each run, so the check on the values seen
    // cannot fail by chance now and then.
    engine::Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int p = progress->GetPercentsPerLevel();
        ASSERT_GE(p, 20);
        ASSERT_LE(p, 40);
        seen.insert(p);
    }
    // From 20 to 40 with both ends there are 40 - 20 + 1 = 21 values; leaving out either end would
    // give 20.
    EXPECT_EQ(seen.size(), 21u);
}

}  // namespace
