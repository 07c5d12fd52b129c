// The in-level buttons on a shipped level with a framework root holding the coins: both undo
// policies' press sequences (interstitial before every third undo; free undos, then coins, then
// a video), free undos without a policy, the hint button's price and label cases, the skip
// button on regular and bonus levels, the pop-up hint's offer and the level host's button
// set-up. Ads are answered by a scripted stand-in for the SDK wrapper.
#include "game/App/Level/BrodixLevelHost.h"
#include "game/App/Level/BrodixPopupHintButton.h"
#include "game/App/Level/BrodixSkipLevelButton.h"
#include "game/App/Level/BrodixTipButton.h"
#include "game/App/Level/BrodixUndoButton.h"
#include "game/App/Level/LevelLinks.h"
#include "game/App/Level/RegisterLevelTypes.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/Host/InLevelButtons.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "game/Sewing/SewingRegistration.h"
#include "game/Sewing/Play/SewingStepManager.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "game/Sewing/Undo/UndoManager.h"
#include "platform/ui/Core/Label.h"
#include "tests/support/FrameworkViewsFixture.h"
#include "toolkit/UI/Effects/FadeText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Brodix::AdPlacement;
using Brodix::LevelLinks;
using Sewing::SewingManager;
using Sewing::SewingStepManager;

// The fixture replaces the LevelLinks functions with lambdas that read its fields and write to its
// two records. A test sets a field such as hints, bonus or videoFinishes, presses a button, and
// then reads ads for the placements asked for and steps for what the hint code did. Level builds
// the playing field, Capture makes snapshots to undo, and the Make functions wire up buttons by
// hand.
class InLevelButtonsTest : public fwviews::FrameworkViewsTest {
protected:
    void SetUp() override {
        fwviews::FrameworkViewsTest::SetUp();
        Sewing::RegisterSewingTypes(reflect::Registry::Default());
        Brodix::RegisterLevelTypes(reflect::Registry::Default());
        // The links and button hooks are static, so anything set before this test is dropped
        // before the new lambdas go in.
        LevelLinks::Reset();
        Sewing::InLevelButtons::Reset();
        // The placement is recorded before the answer, so a video that is not finished also counts
        // in ads. The answer comes inside the call, which lets a test check the effect as soon as
        // the press returns.
        LevelLinks::rewardedShow = [this](services::SdkCallback<bool> done, AdPlacement placement) {
            ads.push_back(placement);
            done.Run(videoFinishes);
        };
        // An interstitial has no result to report, so the action behind it goes on whatever
        // videoFinishes says.
        LevelLinks::interstitialShow = [this](services::SdkCallback<> done, AdPlacement placement) {
            ads.push_back(placement);
            done.Run();
        };
        LevelLinks::hintsCount = [this] { return hints; };
        LevelLinks::tipUsedOnThisLevel = [this] { return tipUsed; };
        // A forced tip leaves the balance alone, as when a video paid for it. An unforced one
        // takes a hint, but never below 0. The two are recorded under different names so that
        // tests can tell them apart.
        LevelLinks::useTip = [this](bool force) {
            if (!force && hints > 0) --hints;
            tipUsed = true;
            steps.push_back(force ? "tip forced" : "tip");
        };
        LevelLinks::setTipUsedOnThisLevel = [this] { tipUsed = true; };
        LevelLinks::hintUsedStep = [this] { steps.push_back("hint restart"); };
        LevelLinks::openStore = [this] { steps.push_back("store"); };
        LevelLinks::isBonusLevel = [this] { return bonus; };
        // The config exists from here on, so tests may change GameConfig with or without building
        // a level.
        Sewing::SewingLevelLoader::CreateShippedConfig();
        StartRoot();
        Steps(1);
    }
    void TearDown() override {
        // The lambdas hold this fixture's pointer, so they are dropped first and cannot be called
        // during the rest of the teardown or by the next test.
        LevelLinks::Reset();
        Sewing::InLevelButtons::Reset();
        fwviews::FrameworkViewsTest::TearDown();
    }
    void SetCoins(double coins) { root->money->SetStartMoney(coins); }
    double Coins() const { return root->money->amount(); }

    // Shipped level 4 (ten holes) with its undo type and price, past its first frame.
    SewingManager& Level(Sewing::UndoType type) {
        engine::SceneObject* level = Sewing::SewingLevelLoader::Build(4);
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
        EXPECT_NE(level, nullptr);
        auto& config = *Brodix::GameConfig::instance();
        // The values are written after Build and before the first frame, so the level starts
        // playing with the test's policy and not the one it shipped with. The same goes for the
        // tutorial switch below.
        config.undoType = type;
        config.undoPrice = 50;
        config.undoPerLevelCount = 3;
        config.undoForRvCount = 5;
        level->GetComponent<SewingManager>()->useTutorial = false;
        Steps(1);
        // Tests that build a second level first destroy the earlier one and step a frame, so that
        // instance() can only mean the new manager.
        return *SewingManager::instance();
    }
    // Captures `n` holes in hole order, as a drag would.
    static void Capture(SewingManager& manager, int n) {
        int done = 0;
        // The count starts at index 1, so holes[0] is left alone. With fewer than n free holes the
        // loop just ends early, which is why tests check the number of snapshots before they rely
        // on it.
        for (std::size_t i = 1; i < manager.holes.size() && done < n; ++i) {
            Sewing::SewingHole& hole = *manager.holes[i];
            // A taken hole does not count towards n, so a second call goes on after the holes of
            // the first.
            if (hole.IsTaken()) continue;
            Sewing::ThreadRope& rope = manager.ActiveLine()->sewingSpine()->rope();
            // The rope is laid as three points: its start, the middle of the way and the hole. It
            // must reach the hole before the needle is applied and the line is told of the
            // capture.
            rope.SetPoints({rope.StartPoint(), (rope.StartPoint() + hole.position()) * 0.5f, hole.position()});
            manager.sewingNeedle1Instance->transform().SetPosition(hole.position());
            manager.sewingNeedle1Instance->Apply(hole);
            manager.LineInHole(hole);
            ++done;
        }
    }
    // One capture leaves one snapshot, and one successful undo takes one away, so this number
    // tells whether a press really undid something.
    static int Snapshots() { return SewingStepManager::instance()->StepsCount(); }

    ui::Label& MakeLabel(engine::SceneObject& parent, const std::string& name) {
        auto& o = engine::SceneObject::Create(name, &parent.transform());
        o.AddComponent<ui::RectTransform>().sizeDelta = {200, 80};
        return o.AddComponent<ui::Label>();
    }
    KestruneTools::UI::FadeText& MakeFade(engine::SceneObject& parent, const std::string& name) {
        auto& label = MakeLabel(parent, name);
        auto& fade = label.gameObject().AddComponent<KestruneTools::UI::FadeText>();
        // The fade text drives the label on its own object, which Floating reads to learn what is
        // shown.
        fade.label = engine::Ref<ui::Label>(&label);
        return fade;
    }
    // The floating labels playing now, by text (the templates hide themselves when played).
    int Floating(const std::string& text) const {
        int count = 0;
        // Both roots are searched, so the count does not depend on which of them a played label is
        // placed under.
        for (engine::SceneObject* top : {scene, &canvas->gameObject()}) {
            for (auto* fade : top->GetComponentsInChildren<KestruneTools::UI::FadeText>()) {
                if (fade->label && fade->label->text == text) ++count;
            }
        }
        return count;
    }
    Brodix::BrodixUndoButton& MakeUndoButton() {
        auto& o = engine::SceneObject::Create("Undo", &canvas->transform());
        // The object is inactive while its parts are wired and is switched on last, so the undo
        // component does not come up with references still empty. MakeTipButton does the same.
        o.SetActive(false);
        o.AddComponent<ui::RectTransform>().sizeDelta = {200, 200};
        auto& button = o.AddComponent<ui::Button>();
        auto& adObject = engine::SceneObject::Create("Ad", &o.transform());
        adObject.AddComponent<ui::RectTransform>();
        auto& ad = adObject.AddComponent<ui::Button>();
        auto& undo = o.AddComponent<Brodix::BrodixUndoButton>();
        undo._button = engine::Ref<ui::Button>(&button);
        undo._adButton = engine::Ref<ui::Button>(&ad);
        undo._countText = engine::Ref<ui::Label>(&MakeLabel(o, "Count"));
        undo._priceText = engine::Ref<ui::Label>(&MakeLabel(o, "Price"));
        undo._coinsLeftText = engine::Ref<ui::Label>(&MakeLabel(o, "CoinsLeft"));
        // The template hangs under the scene and not under the button, so it is not destroyed
        // together with the button.
        undo._priceFadeText = engine::Ref<KestruneTools::UI::FadeText>(&MakeFade(*scene, "PriceFade"));
        o.SetActive(true);
        return undo;
    }
    Brodix::BrodixTipButton& MakeTipButton() {
        auto& o = engine::SceneObject::Create("Hint", &canvas->transform());
        o.SetActive(false);
        o.AddComponent<ui::RectTransform>().sizeDelta = {200, 200};
        auto& button = o.AddComponent<ui::Button>();
        // A face is an empty child object. The tests only ask whether it is active, so it needs no
        // picture.
        auto face = [&](const std::string& name) {
            auto& f = engine::SceneObject::Create(name, &o.transform());
            f.AddComponent<ui::RectTransform>();
            return engine::Ref<engine::SceneObject>(&f);
        };
        auto buttonObject = [&](const std::string& name) {
            auto& f = engine::SceneObject::Create(name, &o.transform());
            f.AddComponent<ui::RectTransform>();
            return engine::Ref<ui::Button>(&f.AddComponent<ui::Button>());
        };
        auto& tip = o.AddComponent<Brodix::BrodixTipButton>();
        tip._button = engine::Ref<ui::Button>(&button);
        tip._availableParent = face("Available");
        tip._unavailableParent = face("Unavailable");
        tip._storeButton = buttonObject("Store");
        tip._adButton = buttonObject("Ad");
        tip._countText = engine::Ref<ui::Label>(&MakeLabel(o, "Count"));
        tip._priceText = engine::Ref<ui::Label>(&MakeLabel(o, "Price"));
        tip._coinsLeftText = engine::Ref<ui::Label>(&MakeLabel(o, "CoinsLeft"));
        tip._countFadeText = engine::Ref<KestruneTools::UI::FadeText>(&MakeFade(*scene, "CountFade"));
        tip._priceFadeText = engine::Ref<KestruneTools::UI::FadeText>(&MakeFade(*scene, "PriceFade"));
        // The store button must start hidden, because in balance mode the tip button shows it but
        // does not hide it again.
        tip._storeButton->gameObject().SetActive(false);
        o.SetActive(true);
        return tip;
    }

    // Placements in the order they were asked for, finished or not.
    std::vector<AdPlacement> ads;
    // What the hint links did, in order. One used hint leaves two entries: the tip and then the
    // restart.
    std::vector<std::string> steps;
    // The answer given to rewarded videos from now on; a test may change it between two presses.
    bool videoFinishes = true;
    int hints = 0;
    bool tipUsed = false;
    bool bonus = false;
};

TEST_F(InLevelButtonsTest, InterstitialPolicyShowsAnAdBeforeEveryThirdUndo) {
    SewingManager& manager = Level(Sewing::UndoType::UNDO_FSeach3Undo);
    auto& undo = MakeUndoButton();
    Steps(1);
    Capture(manager, 4);
    ASSERT_EQ(Snapshots(), 4);
    Brodix::UndoManager* policy = Brodix::UndoManager::instance();
    ASSERT_NE(policy, nullptr);
    EXPECT_EQ(policy->UndosCount(), 2);
    struct Press {
        int snapshotsAfter;
        int quotaAfter;
        std::size_t adsAfter;
    };
    // The quota starts at 2. Two presses bring it to 1 and 0 without an ad. The third finds it at
    // 0, shows the ad, still undoes, and leaves it at 2 again. The fourth brings it to 1 with no
    // new ad.
    const Press presses[] = {{3, 1, 0}, {2, 0, 0}, {1, 2, 1}, {0, 1, 1}};
    for (const Press& p : presses) {
        undo.Click();
        EXPECT_EQ(Snapshots(), p.snapshotsAfter);
        EXPECT_EQ(policy->UndosCount(), p.quotaAfter);
        // This stops the test on failure, because ads[0] is read after the loop.
        ASSERT_EQ(ads.size(), p.adsAfter);
    }
    EXPECT_EQ(ads[0], AdPlacement::core_undo_fs);
    // No snapshot left: the press only pulses, nothing is shown.
    undo.Click();
    EXPECT_EQ(ads.size(), 1u);
    EXPECT_EQ(policy->UndosCount(), 1);
    EXPECT_FALSE(undo._button->interactable);
}

// Seven captures are more than the policy will undo without a video: three free undos and, with
// 120 coins at 50 each, two paid ones.
TEST_F(InLevelButtonsTest, PerLevelPolicyGivesFreeUndosThenCoinUndosThenAVideo) {
    SewingManager& manager = Level(Sewing::UndoType::UNDO_3UndoPerLevel);
    auto& undo = MakeUndoButton();
    SetCoins(120);
    Steps(1);
    Capture(manager, 7);
    ASSERT_EQ(Snapshots(), 7);
    Brodix::UndoManager* policy = Brodix::UndoManager::instance();
    ASSERT_NE(policy, nullptr);
    EXPECT_EQ(policy->UndosCount(), 3);
    EXPECT_EQ(undo._countText->text, "3");
    struct Press {
        int snapshotsAfter;
        double coinsAfter;
        int floatingPrices;
    };
    // The first three presses are free and leave 120 coins. The next two cost 50 each, giving 70
    // and then 20. The sixth can pay for nothing, so snapshots, coins and labels stay as they
    // were.
    const Press presses[] = {{6, 120, 0}, {5, 120, 0}, {4, 120, 0}, {3, 70, 1}, {2, 20, 2}, {2, 20, 2}};
    for (const Press& p : presses) {
        undo.Click();
        EXPECT_EQ(Snapshots(), p.snapshotsAfter);
        EXPECT_DOUBLE_EQ(Coins(), p.coinsAfter);
        // No frame passes between the presses, so earlier price labels are still there and the
        // count adds up to 2.
        EXPECT_EQ(Floating("-50"), p.floatingPrices);
    }
    EXPECT_TRUE(ads.empty()) << "coins and free undos need no ad";
    // 20 coins do not cover the price: the video button is the way.
    EXPECT_TRUE(undo._adButton->gameObject().activeSelf());
    EXPECT_FALSE(undo._priceText->gameObject().activeSelf());
    videoFinishes = false;
    undo.OnAdButtonClicked();
    EXPECT_EQ(Snapshots(), 2) << "a video not finished grants nothing";
    videoFinishes = true;
    // A finished video grants undoForRvCount, here 5, and also undoes one step at once. That step
    // is not taken from the grant: snapshots go from 2 to 1 while the count shows 5.
    undo.OnAdButtonClicked();
    EXPECT_EQ(Snapshots(), 1);
    EXPECT_EQ(policy->UndosCount(), 5);
    // Both videos are listed, the unfinished one included.
    EXPECT_EQ(ads, std::vector<AdPlacement>({AdPlacement::core_undo_rv, AdPlacement::core_undo_rv}));
    EXPECT_EQ(undo._countText->text, "5");
    EXPECT_TRUE(undo._countText->gameObject().activeSelf());
}

TEST_F(InLevelButtonsTest, WithoutAPolicyUndoIsFreeAndNoEarlierPolicyIsRead) {
    // A level with a policy, replaced by one whose undo type names none.
    Level(Sewing::UndoType::UNDO_3UndoPerLevel);
    ASSERT_NE(Brodix::UndoManager::instance(), nullptr);
    // Destroy takes effect with the next frame, so the Steps call must come before the check that
    // the policy is gone.
    engine::Destroy(&SewingManager::instance()->gameObject());
    Steps(1);
    EXPECT_EQ(Brodix::UndoManager::instance(), nullptr);
    SewingManager& manager = Level(static_cast<Sewing::UndoType>(2));
    EXPECT_EQ(Brodix::UndoManager::instance(), nullptr);
    auto& undo = MakeUndoButton();
    SetCoins(0);
    Steps(1);
    Capture(manager, 5);
    // Five presses undo five captures with no coins and no video, so nothing limits undo here
    // except the snapshots.
    for (int i = 0; i < 5; ++i) undo.Click();
    EXPECT_EQ(Snapshots(), 0);
    EXPECT_TRUE(ads.empty());
    EXPECT_DOUBLE_EQ(Coins(), 0);
}

// A hintPrice of -1 makes the button spend the hint balance, and a positive price makes it spend
// coins. Each row starts with a new button and checks the action, the coins, the floating label
// and the store button together.
TEST_F(InLevelButtonsTest, HintButtonPriceAndLabelCases) {
    struct Row {
        const char* name;
        int price;
        int hints;
        double coins;
        bool executes;
        const char* floating;  // the label that floats up, "" for none
        double coinsAfter;
        bool storeShownAfter;
    };
    // The two coin rows that succeed differ in what is left. From 40 coins 10 remain, less than
    // another hint costs, and no label floats. From 70 coins 40 remain, enough for one more, and
    // "-30" floats up.
    const Row rows[] = {
        {"from the balance", -1, 2, 0, true, "-1", 0, false},
        {"an empty balance only pulses and shows the store", -1, 0, 0, false, "", 0, true},
        {"30 coins of 40 leave 10: no label", 30, 0, 40, true, "", 10, false},
        {"30 coins of 70 show -30", 30, 0, 70, true, "-30", 40, false},
        {"too few coins do nothing", 30, 0, 20, false, "", 20, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Brodix::GameConfig::instance()->hintPrice = row.price;
        hints = row.hints;
        tipUsed = false;
        steps.clear();
        SetCoins(row.coins);
        auto& tip = MakeTipButton();
        Steps(1);
        tip.Click();
        Steps(1);
        // The restart is the last thing a used hint records, so finding it at the end of steps
        // means the whole action ran.
        EXPECT_EQ(!steps.empty() && steps.back() == "hint restart", row.executes);
        EXPECT_DOUBLE_EQ(Coins(), row.coinsAfter);
        if (*row.floating) {
            EXPECT_EQ(Floating(row.floating), 1);
        }
        // The sum over both possible labels shows that a row does not also float the label of the
        // other price mode.
        EXPECT_EQ(Floating("-1") + Floating("-30"), *row.floating ? 1 : 0);
        EXPECT_EQ(tip._storeButton->gameObject().activeSelf(), row.storeShownAfter);
        engine::DestroyImmediate(&tip.gameObject());
        for (engine::SceneObject* top : {scene, &canvas->gameObject()}) {
            // The fade objects hang under the scene, so they outlive the button destroyed above,
            // and the next row would count them. Destroy waits for the frame below, so the lists
            // being walked stay valid.
            for (auto* fade : top->GetComponentsInChildren<KestruneTools::UI::FadeText>()) engine::Destroy(&fade->gameObject());
        }
        Steps(1);
    }
}

// The button follows the balance and the coins by itself: after most changes here one frame is
// stepped, with no press, before the faces are read.
TEST_F(InLevelButtonsTest, HintButtonFacesFollowTheBalanceAndTheCoins) {
    auto& config = *Brodix::GameConfig::instance();
    config.hintPrice = -1;
    hints = 2;
    auto& tip = MakeTipButton();
    Steps(1);
    EXPECT_TRUE(tip._availableParent->activeSelf());
    EXPECT_EQ(tip._countText->text, "2");
    EXPECT_FALSE(tip._storeButton->gameObject().activeSelf());
    hints = 0;
    Steps(1);
    EXPECT_TRUE(tip._unavailableParent->activeSelf());
    EXPECT_TRUE(tip._storeButton->gameObject().activeSelf());
    hints = 3;  // bought in the store
    Steps(1);
    EXPECT_EQ(tip._countText->text, "3");
    EXPECT_TRUE(tip._storeButton->gameObject().activeSelf()) << "the balance branch never hides the store again";

    config.hintPrice = 30;
    SetCoins(12340);
    // The price has changed under a live button, so the view is refreshed directly and not by
    // stepping a frame.
    tip.UpdateView();
    EXPECT_TRUE(tip._availableParent->activeSelf());
    EXPECT_EQ(tip._priceText->text, "30");
    // Large amounts are shortened: 12340 coins are shown as 12.34K, after the slash that parts
    // them from the price.
    EXPECT_EQ(tip._coinsLeftText->text, "/12.34K");
    EXPECT_FALSE(tip._adButton->gameObject().activeSelf());
    SetCoins(10);
    Steps(1);
    EXPECT_TRUE(tip._unavailableParent->activeSelf());
    // Ten coins do not reach the price of 30, so the video is offered in place of the purchase.
    EXPECT_TRUE(tip._adButton->gameObject().activeSelf());
    // The video button: a finished video uses the hint without coins.
    tip.OnAdButtonClick();
    EXPECT_EQ(ads, std::vector<AdPlacement>({AdPlacement::core_hint_rv}));
    EXPECT_EQ(steps.back(), "hint restart");
    EXPECT_DOUBLE_EQ(Coins(), 10);
}

TEST_F(InLevelButtonsTest, SkipCostsAVideoOnRegularLevelsAndNothingOnBonusLevels) {
    struct Row {
        bool bonus;
        bool video;
        std::size_t ads;
        bool skipped;
    };
    // In the bonus row the video would not finish, yet the level is skipped, because no video is
    // asked for there. The second regular row shows that an unfinished video is recorded but skips
    // nothing.
    const Row rows[] = {{false, true, 1, true}, {false, false, 1, false}, {true, false, 0, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bonus ? "bonus" : "regular");
        ads.clear();
        // The bonus flag must be set before the button is switched on, since the badge is checked
        // right after that with no frame between.
        bonus = row.bonus;
        videoFinishes = row.video;
        Level(Sewing::UndoType::UNDO_FSeach3Undo);
        auto& o = engine::SceneObject::Create("Skip", &canvas->transform());
        o.SetActive(false);
        o.AddComponent<ui::RectTransform>();
        auto& badge = engine::SceneObject::Create("Badge", &o.transform());
        auto& skip = o.AddComponent<Brodix::BrodixSkipLevelButton>();
        skip._button = engine::Ref<ui::Button>(&o.AddComponent<ui::Button>());
        skip._AdIcon = engine::Ref<engine::SceneObject>(&badge);
        o.SetActive(true);
        EXPECT_EQ(badge.activeSelf(), !row.bonus);
        skip.Click();
        EXPECT_EQ(ads.size(), row.ads);
        EXPECT_EQ(SewingManager::instance()->isFinished, row.skipped);
        if (row.skipped) {
            EXPECT_TRUE(Brodix::GameManager::instance()->skipUsed);
        }
        // The finished level and the button are destroyed, and a frame passes, so the next row
        // starts from a new manager that is not finished.
        engine::Destroy(&SewingManager::instance()->gameObject());
        engine::Destroy(&o);
        Steps(1);
    }
}

TEST_F(InLevelButtonsTest, PopupHintOfferShrinksAwayAfterItsDurationOrADeclinedVideo) {
    Brodix::GameConfig::instance()->popupHintDuration = 7;
    auto& o = engine::SceneObject::Create("Popup", &canvas->transform());
    o.AddComponent<ui::RectTransform>();
    auto& popup = o.AddComponent<Brodix::BrodixPopupHintButton>();
    popup._button = engine::Ref<ui::Button>(&o.AddComponent<ui::Button>());
    // The object was active when the component was added, and no frame has passed, so the
    // component has hidden it on its own.
    EXPECT_FALSE(o.activeSelf()) << "hidden until offered";
    popup.ShowUsed(false);
    EXPECT_TRUE(popup.isTicking());
    // The duration is measured in game time. The loop that follows also stops at 10 seconds, so an
    // offer that never ends fails the check below and does not hang the test.
    const float start = engine::Time::time();
    while (popup.isTicking() && engine::Time::time() - start < 10.0f) Steps(1);
    // The offer can only end on a frame, so a tenth of a second of slack is allowed around the 7.
    EXPECT_NEAR(engine::Time::time() - start, 7.0f, 0.1f);
    // The object stays active while it shrinks after the ticking has ended, so frames are needed
    // before it is hidden.
    Steps(60);
    EXPECT_FALSE(o.activeSelf());

    popup.ShowUsed(false);
    videoFinishes = false;
    popup.Click();
    // A declined video ends the offer at once, without waiting for the duration, and uses no hint.
    EXPECT_FALSE(popup.isTicking());
    EXPECT_EQ(ads, std::vector<AdPlacement>({AdPlacement::core_pupup_hint_rv}));
    EXPECT_TRUE(steps.empty());
    Steps(60);
    EXPECT_FALSE(o.activeSelf());

    videoFinishes = true;
    popup.ShowUsed(false);
    popup.Click();
    // The tip is forced because the video paid for it, so the hint balance is not touched. The
    // same popup object can be offered again after it was hidden.
    EXPECT_EQ(steps, std::vector<std::string>({"tip forced", "hint restart"}));
    // Once a hint is used, the used face re-applies it without a video.
    popup.ShowUsed(true);
    popup.Click();
    // The two ads are the declined and the finished video. The last press adds two more entries to
    // steps but no third ad.
    EXPECT_EQ(ads.size(), 2u);
    EXPECT_EQ(steps.size(), 4u);
}

}  // namespace
