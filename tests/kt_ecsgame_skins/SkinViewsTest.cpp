// The skins window on a real root: tab states, buying a random skin, item presses, the
// progress fills and the scroll arrows.
#include "tests/support/FrameworkViewsFixture.h"
#include "toolkit/ECSGame/Skins/MoneySkinItemView.h"
#include "toolkit/ECSGame/Skins/ProgressSkinItemView.h"
#include "toolkit/ECSGame/Skins/RegisterSkinViews.h"
#include "toolkit/ECSGame/Skins/SkinsWindow.h"

#include <gtest/gtest.h>

namespace {

using namespace fwviews;

// Builds the skins window, its tab and its items in code and checks them against the skins and
// money of a live root. A test calls AddWindow, then StartRoot with the unlocked flags of the coin
// skins and, where needed, the star skins, and then Open, after which the tab's shown items can be
// indexed. Purchases and item presses go through the real buttons, so the root's state and the
// visible marks are checked together. The progress items and the scroll arrows are built directly
// on the canvas without the window.
class SkinViewsTest : public FrameworkViewsTest {
protected:
    void RegisterViews(reflect::Registry& reg) override { RegisterSkinViews(reg); }

    // An item: icon, button, and the selection, unlocked and locked marks.
    template <class Item>
    static Item& MakeItem(engine::Transform& parent, const std::string& name) {
        engine::SceneObject& o = engine::SceneObject::Create(name, &parent);
        o.AddComponent<ui::RectTransform>();
        // The object is off while the component is added and wired, and goes on only when the
        // icon, button and marks are all set.
        o.SetActive(false);
        auto& button = o.AddComponent<ui::Button>();
        auto& ico = engine::SceneObject::Create("Ico", &o.transform()).AddComponent<ui::Image>();
        Item& item = o.AddComponent<Item>();
        item.ico = &ico;
        item.activateButton = &button;
        item.selectionParent = &engine::SceneObject::Create("Selected", &o.transform());
        item.unlockedParent = &engine::SceneObject::Create("Unlocked", &o.transform());
        item.lockedParent = &engine::SceneObject::Create("Locked", &o.transform());
        o.SetActive(true);
        return item;
    }

    SkinsWindow& AddWindow() {
        engine::SceneObject& w = engine::SceneObject::Create("SkinsWindow", &managerObject->transform());
        w.AddComponent<ui::RectTransform>();
        // The window is left off on return. Switching the tab object on further down therefore
        // does not make it active in the hierarchy; that waits for Open.
        w.SetActive(false);
        engine::SceneObject& tabObject = engine::SceneObject::Create("MoneyTab", &w.transform());
        engine::SceneObject& slots = engine::SceneObject::Create("Slots", &tabObject.transform());
        // This single item is the template. The tab shows one item per skin, so three skins give
        // three entries in shownItems.
        MoneySkinItemView& item = MakeItem<MoneySkinItemView>(slots.transform(), "Item");
        unlockButton = &engine::SceneObject::Create("Unlock", &tabObject.transform()).AddComponent<ui::Button>();
        price = &engine::SceneObject::Create("Price", &unlockButton->transform()).AddComponent<ui::Label>();
        // The tab gets the same treatment as the items: off until its slots, template, button and
        // price label are assigned.
        tabObject.SetActive(false);
        tab = &tabObject.AddComponent<MoneySkinTabView>();
        tab->slotsParent = &slots.transform();
        tab->slotTemplate = &item;
        tab->unlockButton = unlockButton;
        tab->unlockPriceText = price;
        tabObject.SetActive(true);
        window = &w.AddComponent<SkinsWindow>();
        window->header = &engine::SceneObject::Create("Header", &w.transform()).AddComponent<ui::Label>();
        window->hint = &engine::SceneObject::Create("Hint", &w.transform()).AddComponent<ui::Label>();
        window->moneyTab = tab;
        return *window;
    }
    // The window's creation step runs when it is first shown (its references set by then).
    void Open() {
        SkinsWindow::Show();
        Steps(1);
    }
    // The cast holds because the tab's template is a MoneySkinItemView. Call it only after Open,
    // when shownItems has been filled, and with an index inside the list.
    MoneySkinItemView& Item(int i) { return static_cast<MoneySkinItemView&>(*tab->shownItems[i]); }

    SkinsWindow* window = nullptr;
    MoneySkinTabView* tab = nullptr;
    ui::Button* unlockButton = nullptr;
    ui::Label* price = nullptr;
};

TEST_F(SkinViewsTest, MoneyTabShowsLocksSelectionAndThePrice) {
    AddWindow();
    // The flags are the unlocked states by index: skin 0 is owned, skins 1 and 2 are locked.
    FwRoot& r = StartRoot({true, false, false});
    r.money->SetStartMoney(150);
    Open();
    EXPECT_EQ(window->header->text, "Skins");
    EXPECT_EQ(window->hint->text, "Unlock random skin.");
    EXPECT_EQ(window->activeTabIndex, 0);
    ASSERT_EQ(tab->shownItems.size(), 3u);
    // One row per skin. The unlocked and locked marks are opposites, and only the owned skin
    // carries the selection.
    const struct {
        bool selected, unlocked, locked;
    } want[] = {{true, true, false}, {false, false, true}, {false, false, true}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Item(i).skinInd, i);
        EXPECT_EQ(Item(i).selectionParent->activeSelf(), want[i].selected) << i;
        EXPECT_EQ(Item(i).unlockedParent->activeSelf(), want[i].unlocked) << i;
        EXPECT_EQ(Item(i).lockedParent->activeSelf(), want[i].locked) << i;
    }
    EXPECT_TRUE(unlockButton->gameObject().activeSelf()) << "visible: the tab is active and skins are locked";
    EXPECT_FALSE(unlockButton->interactable) << "150 coins do not buy a 200 skin";
    EXPECT_EQ(price->text, "200");

    // With the money the button buys one of the locked skins and the tab refreshes at once.
    r.money->SetStartMoney(250);
    // The button takes up the new amount during a frame, so one step must pass before it is read.
    Steps(1);
    EXPECT_TRUE(unlockButton->interactable);
    unlockButton->Press();
    // 250 - 200 = 50, so the price is taken once.
    EXPECT_EQ(r.money->amount(), 50);
    // Buying also selects the new skin, so the active index tells which one the random choice hit.
    // Either locked skin is accepted.
    const int bought = r.coinSkins->activeSkinInd();
    ASSERT_TRUE(bought == 1 || bought == 2);
    EXPECT_TRUE(Item(bought).selectionParent->activeSelf());
    EXPECT_TRUE(Item(bought).unlockedParent->activeSelf());
    EXPECT_FALSE(Item(0).selectionParent->activeSelf());

    // Pressing an item selects it and refreshes the window.
    Item(0).activateButton->Press();
    EXPECT_EQ(r.coinSkins->activeSkinInd(), 0);
    EXPECT_TRUE(Item(0).selectionParent->activeSelf());

    // Everything unlocked: the buy button hides.
    r.coinSkins->UnlockSkin(3 - bought);
    // The skin was unlocked on the skins object and not through the window, so the tab is
    // refreshed by hand.
    tab->UpdateView();
    EXPECT_FALSE(unlockButton->gameObject().activeSelf());
}

TEST_F(SkinViewsTest, AnItemOutsideTheListAddressesNoSkin) {
    AddWindow();
    FwRoot& r = StartRoot({true, false});
    Open();
    SkinViewConfig stranger;
    // The item showed skin 1 until now. Showing a config that is not in the list must replace that
    // index with -1 and not leave the old one behind.
    Item(1).Show(&stranger);
    EXPECT_EQ(Item(1).skinInd, -1);
    EXPECT_TRUE(Item(1).locked());
    EXPECT_FALSE(Item(1).selected());
    // The press still reaches the item's handler, which must not pass -1 on as a selection; skin 0
    // stays active.
    Item(1).activateButton->Press();
    EXPECT_EQ(r.coinSkins->activeSkinInd(), 0) << "skin -1 is never selected";
}

TEST_F(SkinViewsTest, ClosingReturnsThroughTheHandedInWay) {
    AddWindow();
    StartRoot();
    static int returned = 0;
    // The static is initialised once per process, so it is set back here for the case that the
    // test is repeated in the same run.
    returned = 0;
    SkinsWindow::SetReturnToMenu([] { ++returned; });
    Open();
    window->OnClosePressed();
    EXPECT_FALSE(window->shown());
    EXPECT_EQ(returned, 1);
    // The handler is static and outlives the fixture, so it is cleared to keep it out of later
    // tests.
    SkinsWindow::SetReturnToMenu(nullptr);
}

TEST_F(SkinViewsTest, ProgressItemsFillByProgress) {
    // The second list holds the star skins: only index 1 is unlocked, which makes index 0 the
    // first one to work towards.
    StartRoot({true}, {false, true, false});
    StarSkins& skins = *root->starSkins;
    EXPECT_EQ(skins.skinIndToUnlock(), 0);
    // 40 points show as a fill of 0.4, so a whole skin takes 100.
    skins.GiveProgress(40);
    engine::SceneObject& holder = engine::SceneObject::Create("Holder", &canvas->transform());
    std::vector<ProgressSkinItemView*> items;
    for (int i = 0; i < 3; ++i) {
        auto& item = MakeItem<ProgressSkinItemView>(holder.transform(), "P" + std::to_string(i));
        // MakeItem does not know this field, so it is set here, before Show fills the image.
        item.icoFilled = &engine::SceneObject::Create("Filled", &item.transform()).AddComponent<ui::Image>();
        item.Show(&starConfig->items[i]);
        items.push_back(&item);
    }
    EXPECT_FLOAT_EQ(items[0]->icoFilled->fillAmount, 0.4f) << "the skin being unlocked";
    EXPECT_FLOAT_EQ(items[1]->icoFilled->fillAmount, 1.0f) << "unlocked";
    EXPECT_FLOAT_EQ(items[2]->icoFilled->fillAmount, 0.0f) << "locked";
    // The total given is now 40 + 500 = 540, far over the 100 needed, yet the fill must stop at 1.
    skins.GiveProgress(500);
    items[0]->UpdateView();
    EXPECT_FLOAT_EQ(items[0]->icoFilled->fillAmount, 1.0f) << "clamped";
    // The static form outside the list only fills.
    ui::Image& ico = engine::SceneObject::Create("I", &holder.transform()).AddComponent<ui::Image>();
    ui::Image& filled = engine::SceneObject::Create("F", &holder.transform()).AddComponent<ui::Image>();
    // Index -1 stands for no skin in the list, so the given 0.25 goes to the image as it is.
    ProgressSkinItemView::Show(&ico, &filled, -1, 0.25f);
    EXPECT_FLOAT_EQ(filled.fillAmount, 0.25f);
}

TEST_F(SkinViewsTest, ScrollArrowsFollowThePosition) {
    StartRoot();
    engine::SceneObject& viewObject = engine::SceneObject::Create("Scroll", &canvas->transform());
    // The view is 400 wide and the content 1200, which leaves 800 to scroll. With content no wider
    // than the view there would be no position to set.
    viewObject.AddComponent<ui::RectTransform>().sizeDelta = {400, 200};
    auto& scroll = viewObject.AddComponent<ui::ScrollRect>();
    ui::RectTransform& content =
        MakeRect(*viewObject.GetComponent<ui::RectTransform>(), "Content", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1200, 0});
    scroll.content = &content;
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.movementType = ui::MovementType::Clamped;
    auto& arrows = viewObject.AddComponent<ScrollArrowsView>();
    arrows.scrollRect = &scroll;
    arrows.arrowLeft = &engine::SceneObject::Create("Left", &canvas->transform()).AddComponent<ui::Button>();
    arrows.arrowRight = &engine::SceneObject::Create("Right", &canvas->transform()).AddComponent<ui::Button>();
    const struct {
        float position;
        bool left, right;
    } cases[] = {{0, false, true}, {0.5f, true, true}, {1, true, false}, {0.3f, false, true}, {0.7f, true, false}};
    for (const auto& c : cases) {
        scroll.SetHorizontalNormalizedPosition(c.position);
        arrows.UpdateArrows();
        // The position is read back to show that UpdateArrows changes the buttons only and does
        // not move the content.
        EXPECT_NEAR(scroll.horizontalNormalizedPosition(), c.position, 1e-4);
        EXPECT_EQ(arrows.arrowLeft->interactable, c.left) << c.position;
        EXPECT_EQ(arrows.arrowRight->interactable, c.right) << c.position;
    }
    // Disabling the arrows view also disables the scroll rect and hides the arrows, instead of
    // only greying them out.
    arrows.SetEnabled(false);
    EXPECT_FALSE(scroll.enabled());
    EXPECT_FALSE(arrows.arrowLeft->gameObject().activeSelf());
}

}  // namespace
