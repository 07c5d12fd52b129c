// The framework's "ECS" items and vibration test on the game's real root: location buttons,
// the game speed while the panel pauses time, money multiplied from 0, the world reset, the
// save mailed to a real SMTP server on loopback (and the error without a save), vibration on a
// desktop without a vibrator, and the obsolete fixed-layout view's next-location action.
#include "GameTabsFixture.h"

#include "game/App/Money/BrodixMoneyController.h"
#include "platform/base/Log.h"
#include "platform/engine/Time/Time.h"
#include "tests/support/LoopbackSmtpServer.h"
#include "toolkit/DebugTools/Framework/ECSCommonDebugView.h"
#include "toolkit/DebugTools/Framework/GameRootDebugView.h"
#include "toolkit/DebugTools/Framework/GameTimeDebugView.h"
#include "toolkit/DebugTools/Framework/HapticsDebugView.h"
#include "toolkit/DebugTools/Framework/LocationsDebugView.h"
#include "toolkit/DebugTools/Framework/PlayerMoneyDebugView.h"
#include "toolkit/DebugTools/Panel/PlayPauseView.h"
#include "toolkit/ECSGame/LocationsController.h"
#include "toolkit/ECSGame/SaveFront.h"
#include "toolkit/Services/Email.h"
#include "toolkit/Services/EmailToDevs.h"
#include "toolkit/Services/EmailToDevsSettings.h"
#include "toolkit/Services/Haptic.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace gametabstest {
namespace {

using KestruneTools::ECSGame::Locations::LocationsController;

// Locations stand before money in this list, yet the order test below expects money before
// locations, so the order on a page is decided by the items themselves and not by the order in
// which they are named here.
const std::vector<std::string> kEcsItems = {"KestruneTools.GameRootDebugView", "KestruneTools.GameTimeDebugView",
                                            "KestruneTools.LocationsDebugView", "KestruneTools.PlayerMoneyDebugView",
                                            "KestruneTools.HapticsDebugView"};

TEST_F(GameTabsTest, EcsTabOrderAndPlacement) {
    BuildGame(6);
    OpenPanel(kEcsItems);
    // Five items give two tabs: four of them share page 0, and the vibration item goes to the page
    // titled "common".
    ASSERT_EQ(panel->tabView.count(), 2);
    EXPECT_EQ(panel->tabView.title(0), "ECS");
    EXPECT_EQ(panel->tabView.title(1), "common") << "the vibration test";
    std::vector<std::string> names;
    for (const auto& t : panel->page(0)->templates) names.push_back(t->whereToShow().second);
    EXPECT_EQ(names, (std::vector<std::string>{"ECS_GAMEROOT", "ECS_GAME_TIME", "ECS_PLAYER_MONEY", "ECS_LOCATIONS"}))
        << "the locations come last (priority 5)";
}

TEST_F(GameTabsTest, LocationButtonsNumberedFromOneWithTheCurrentDisabled) {
    BuildGame(30);
    OpenPanel(kEcsItems);
    auto& locations = Item<KestruneTools::LocationsDebugView>();
    ASSERT_EQ(locations.buttons.size(), 30u);
    EXPECT_EQ(locations.buttons[0], locations.buttonTemplate) << "the template is the first button";
    for (int i = 0; i < 30; ++i) {
        const auto* b = locations.buttons[static_cast<std::size_t>(i)];
        // The number counts from one while the templates repeat after six, so index 6 reads "7.
        // templates/levels/Level1" and index 11 reads "12. templates/levels/Level6".
        EXPECT_EQ(b->text, fmt::format("{0}. templates/levels/Level{1}", i + 1, i % 6 + 1));
        EXPECT_EQ(b->interactable, i != 0) << i;
    }

    // Anything recorded while the game was built or the panel opened is dropped here, so the
    // comparison below sees only what this press caused.
    links.clear();
    locations.buttons[11]->Press();
    EXPECT_EQ(LocationsController::currLocationInd(), 11);
    EXPECT_EQ(links, (std::vector<std::string>{"main menu", "next level"})) << "the flow goes to the chosen level";
    for (int i = 0; i < 30; ++i) EXPECT_EQ(locations.buttons[static_cast<std::size_t>(i)]->interactable, i != 11) << i;
    locations.buttons[11]->Press();  // disabled: nothing happens
    EXPECT_EQ(links.size(), 2u);

    // An index past the designed levels, as the endless sequence reaches: every button is usable.
    root->levels->SetLocation(45);
    // The index was changed directly on the controller and not through a button, so the panel is
    // closed and opened to set the buttons up again. Index 45 matches none of the indices 0 to 29,
    // which leaves no button disabled.
    panel->OnClosePressed();
    panel->OnOpenPressed();
    for (const auto* b : locations.buttons) EXPECT_TRUE(b->interactable);
}

TEST_F(GameTabsTest, SpeedChosenWhilePausedRunsAfterClosing) {
    BuildGame(6);
    Steps(1);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    OpenPanel(kEcsItems);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the open panel pauses game time";
    auto& time = Item<KestruneTools::GameTimeDebugView>();
    // The press stores 8 in DebugSettings, but the engine's scale stays at the panel's 0. The two
    // values agree only once the panel is closed, which is why they are checked separately.
    time.x8->Press();
    EXPECT_FLOAT_EQ(KestruneTools::DebugSettings::instance().timeSpeed(), 8.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "still paused";
    panel->OnClosePressed();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 8.0f);
    // Two more frames show that the per-frame updates keep the restored speed instead of writing
    // another one.
    Steps(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 8.0f);

    // The panel is closed by now, so each press reaches the engine's scale at once. x8 is already
    // the running speed, but it is pressed last, after x4, so its check still sees a change.
    const struct {
        KestruneTools::DebugButton* button;
        float speed;
    } buttons[] = {{time.xDot25, 0.25f}, {time.xDot50, 0.5f}, {time.x1, 1}, {time.x2, 2}, {time.x4, 4}, {time.x8, 8}};
    for (const auto& b : buttons) {
        b.button->Press();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), b.speed) << b.button->text;
    }
}

TEST_F(GameTabsTest, ShowPauseSwitchIsLockedInRelease) {
    BuildGame(6);
    OpenPanel(kEcsItems);
    auto& time = Item<KestruneTools::GameTimeDebugView>();
    EXPECT_FALSE(time.disabledByReleaseParent->visible);
    // The flag is static and is set without going through the switch, so the panel has to be
    // reopened before the switch shows it.
    KestruneTools::PlayPauseView::SetShownInDebug(true);
    panel->OnClosePressed();
    panel->OnOpenPressed();
    EXPECT_TRUE(time.showPause->isOn());
    time.showPause->SetIsOn(false);
    EXPECT_FALSE(KestruneTools::PlayPauseView::ShownInDebug());
    // The stored choice is put back to true, because the Release half of the test checks that
    // hiding the overlay there does not overwrite it.
    time.showPause->SetIsOn(true);

    KestruneTools::BuildModeSettings::SetMode(KestruneTools::BuildModeType::Release);
    panel->OnClosePressed();
    // Unlike Develop, Release asks for a code before the panel opens. Marking it as passed lets
    // OnOpenPressed go straight through, and the fixture's TearDown puts the build mode back.
    panel->passwordPassed = true;
    panel->OnOpenPressed();
    EXPECT_FALSE(time.showPause->interactable);
    EXPECT_FALSE(time.showPause->isOn()) << "the overlay stays hidden in Release";
    time.showPause->SetIsOn(true);
    EXPECT_TRUE(KestruneTools::PlayPauseView::ShownInDebug()) << "the stored choice is untouched";
}

TEST_F(GameTabsTest, MoneyMultipliedFromZeroBecomesOne) {
    BuildGame(6);
    auto* money = root->Get<Brodix::BrodixMoneyController>();
    ASSERT_NE(money, nullptr);
    // Plain multiplication would stay at 0 for good, so zero is the case that needs its own rule:
    // the first x10 gives 1, and only later presses multiply.
    money->SetStartMoney(0);
    OpenPanel(kEcsItems);
    auto& item = Item<KestruneTools::PlayerMoneyDebugView>();
    // The steps work on one running amount and depend on their order: 0, 1, 10, 100, then back
    // through 10 to 1.
    const struct {
        KestruneTools::DebugButton* button;
        double expected;
    } steps[] = {{item.x10, 1}, {item.x10, 10}, {item.x10, 100}, {item.div10, 10}, {item.div10, 1}};
    for (const auto& s : steps) {
        s.button->Press();
        EXPECT_DOUBLE_EQ(money->exactAmount(), s.expected) << s.button->text;
    }
}

TEST_F(GameTabsTest, ResetBuildsTheWorldFromDefaults) {
    BuildGame(6);
    // Location 4 and 500 money both differ from the defaults, so the zeros checked at the end can
    // only come from the reset.
    root->levels->SetLocation(4);
    root->Get<Brodix::BrodixMoneyController>()->SetStartMoney(500);
    OpenPanel(kEcsItems);
    auto& item = Item<KestruneTools::GameRootDebugView>();
    // Switching the button off by hand puts it in a used-up state; opening the panel again has to
    // undo that.
    item.resetButton->interactable = false;
    panel->OnClosePressed();
    panel->OnOpenPressed();
    EXPECT_TRUE(item.resetButton->interactable) << "usable again on every showing";
    int inited = 0;
    // The handler is added after BuildGame, so the first initialisation is not counted. No frame
    // runs between the press and the check, which means the world is rebuilt within the press
    // itself.
    root->onWorldInited.Add([&] { ++inited; });
    item.resetButton->Press();
    EXPECT_EQ(inited, 1);
    EXPECT_EQ(LocationsController::currLocationInd(), 0);
    EXPECT_DOUBLE_EQ(root->Get<Brodix::BrodixMoneyController>()->exactAmount(), 0);
}

TEST_F(GameTabsTest, VibrationTestWithoutAVibrator) {
    BuildGame(6);
    ASSERT_FALSE(KestruneTools::Haptic::available()) << "the desktop test run has no rumble device";
    OpenPanel(kEcsItems);
    auto& item = Item<KestruneTools::HapticsDebugView>();
    EXPECT_FALSE(item.available->isOn());
    EXPECT_FALSE(item.available->interactable);
    EXPECT_FALSE(item.on->interactable) << "greyed out";
    // SetIsOn works from code even on a greyed-out switch, so this checks that the setting itself
    // refuses to turn on without a device.
    item.on->SetIsOn(true);
    EXPECT_FALSE(KestruneTools::Haptic::on());
    // The haptic settings are shared by the whole process and the fixture does not restore them,
    // so the old value is kept and written back at the end. Flipping it, rather than setting a
    // fixed value, makes the switch change whatever was stored.
    const bool savedLog = KestruneTools::Haptic::settings().log;
    item.logs->SetIsOn(!savedLog);
    EXPECT_EQ(KestruneTools::Haptic::settings().log, !savedLog);
    item.playHeavy->Press();  // no vibration, nothing thrown
    KestruneTools::Haptic::settings().log = savedLog;
}

TEST_F(GameTabsTest, ObsoleteViewJumpsToTheNextLocation) {
    BuildGame(6);
    // This view needs no debug panel: it sits on a plain scene object and acts on the current
    // location and the shared speed setting. The fixture sets the speed back to 1 afterwards.
    auto& old = engine::SceneObject::Create("Old").AddComponent<KestruneTools::ECSCommonDebugView>();
    root->levels->SetLocation(2);
    old.OnNextLocationPressed();
    EXPECT_EQ(LocationsController::currLocationInd(), 3);
    old.OnX4TimePressed();
    EXPECT_FLOAT_EQ(KestruneTools::DebugSettings::instance().timeSpeed(), 4.0f);
}

// The save mailed through EmailToDevs to a real SMTP server on loopback.
class SaveMailTest : public GameTabsTest {
protected:
    // One server runs for the whole suite. A failed start is kept as text, and SetUp asserts on
    // it, so every test of the suite reports the reason.
    static void SetUpTestSuite() { startError_ = server_.Start(); }
    static void TearDownTestSuite() { server_.Stop(); }
    void SetUp() override {
        GameTabsTest::SetUp();
        ASSERT_EQ(startError_, "");
        // The server outlives the single test, so mails from an earlier one are dropped. Otherwise
        // AwaitMails(1) could return at once with an old mail.
        server_.ClearReceived();
        saved_ = KestruneTools::EmailToDevsSettings::instance();
        auto& s = KestruneTools::EmailToDevsSettings::instance();
        // The settings object is shared, so it is emptied in place after being copied to saved_.
        // Only the fields set below then differ from the defaults.
        s = {};
        s.EmailReceiver = "devs@example.test";
        s.SMTPSenderGmail = testsupport::LoopbackSmtpServer::kUser;
        s.SMTPSenderGmailPass = testsupport::LoopbackSmtpServer::kPassword;
        s.SMTPServer = "127.0.0.1";
        s.SMTPPort = server_.port();
        s.CAFile = server_.caFile();
        KestruneTools::Email::SetMailer(nullptr);
    }
    void TearDown() override {
        KestruneTools::Email::Poll();
        KestruneTools::EmailToDevsSettings::instance() = saved_;
        GameTabsTest::TearDown();
    }
    // Waits for the server to take `count` mails (at most 40 s), polling the sends.
    std::vector<nlohmann::json> AwaitMails(std::size_t count) {
        // On a timeout the mails received so far are returned without a failure, so the caller has
        // to check the size. The steady clock keeps the limit independent of changes to the system
        // time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
        while (server_.Received().size() < count && std::chrono::steady_clock::now() < deadline) {
            KestruneTools::Email::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return server_.Received();
    }

    // The server and its start error are static because the suite-level functions use them, while
    // googletest creates a new fixture object for each test.
    static inline testsupport::LoopbackSmtpServer server_;
    static inline std::string startError_;
    KestruneTools::EmailToDevsSettings saved_;
};

TEST_F(SaveMailTest, WithoutASaveNothingIsSentAndAnErrorIsLogged) {
    BuildGame(6);
    // Deleting comes after BuildGame, so a save written while the game was being built would be
    // gone as well.
    KestruneTools::ECSGame::SaveFront::DeleteSave();
    ASSERT_FALSE(KestruneTools::ECSGame::SaveFront::saveExists());
    OpenPanel(kEcsItems);
    auto& item = Item<KestruneTools::GameRootDebugView>();
    engine::LogCapture log;
    item.emailSaveButton->Press();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the save could not be mailed"));
    EXPECT_TRUE(panel->shown()) << "the panel stays up";
    // The absence of a mail cannot be waited for, so a send started by mistake gets 200 ms to
    // arrive before the server is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(server_.Received().empty());
}

TEST_F(SaveMailTest, TheSaveIsMailedAsBase64UnderItsTitle) {
    BuildGame(6);
    // The data folder is fresh for the test, so a save has to be written before there is anything
    // to mail.
    ASSERT_TRUE(KestruneTools::ECSGame::SaveFront::SaveWorld());
    OpenPanel(kEcsItems);
    Item<KestruneTools::GameRootDebugView>().emailSaveButton->Press();
    const auto mails = AwaitMails(1);
    ASSERT_EQ(mails.size(), 1u);
    // rfind with position 0 matches only at the very start, so this is a prefix test and the rest
    // of the title may vary.
    EXPECT_EQ(mails[0]["subject"].get<std::string>().rfind("from debug panel from ", 0), 0u) << mails[0]["subject"];
    const std::string body = mails[0]["body"].get<std::string>();
    EXPECT_FALSE(body.empty());
    // Carriage returns and line feeds are allowed because mail bodies are broken into lines. An
    // empty body would also pass this search, hence the check before it.
    EXPECT_EQ(body.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=\r\n"),
              std::string::npos)
        << "base64 text";
}

}  // namespace
}  // namespace gametabstest
