// The local-notification scheduler: the change check over the stored id and hash (first run,
// unchanged, changed, removed, a send that failed), rescheduling on pause only, the stored hash
// against a value computed independently of this code, and the emulated permission prompt.
#include "toolkit/Services/PushNotifications/AskPermissionNativeWindow.h"
#include "toolkit/Services/PushNotifications/PushNotificationsManager.h"
#include "toolkit/Services/PushNotifications/RegisterPushNotificationsComponents.h"

#include "platform/engine/Scene/Application.h"
#include "platform/engine/Prefs/PlayerPrefs.h"
#include "platform/engine/Scene/Object.h"
#include "platform/engine/Scene/SceneManager.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/services/Notifications/InMemoryNotificationScheduler.h"
#include "platform/ui/Widgets/Button.h"
#include "tests/kt_core/CoreTestSupport.h"
#include "tests/ui/UiFixture.h"

#include <stdexcept>
#include <string>

namespace {

using KestruneTools::PushNotifications::AskPermissionNativeWindow;
using KestruneTools::PushNotifications::PushNotificationsManager;
using services::InMemoryNotificationScheduler;
using services::LocalDateTime;
using Record = InMemoryNotificationScheduler::Record;

// Drives the notification manager against an in-memory scheduler and compares what the scheduler
// recorded with what was left in PlayerPrefs. The reminder's callbacks read the fixture's fields,
// so a test changes a field, schedules again and looks at the new records. Adding a config already
// schedules it, which is why some tests never call ScheduleNotifications before their first check.
// The scheduler has to be set before the manager is created. A second fixture at the end opens the
// permission window and answers it through its buttons. This helper dereferences the result of
// FromParts, so pass it real dates only.
LocalDateTime At(int y, int mo, int d, int h, int mi = 0, int s = 0) { return *LocalDateTime::FromParts(y, mo, d, h, mi, s); }

class PushNotifications : public coretest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scheduler goes in before the component is added, because tests find the channel and
        // the first records without stepping a frame in between.
        PushNotificationsManager::SetScheduler(&platform);
        manager = &engine::SceneObject::Create("PushNotificationsManager").AddComponent<PushNotificationsManager>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // platform is a member of the fixture, so the static pointer to it must be cleared before
        // the fixture dies. It comes after the base teardown so that the pointer still holds while
        // that runs.
        PushNotificationsManager::SetScheduler(nullptr);
    }

    // A config whose content the test changes between schedulings.
    void AddReminder(const std::string& id = "after_game_time") {
        // The callbacks capture this and are asked again at later schedulings, so assigning to
        // exists, title, text or when is enough to change the config.
        PushNotificationsManager::AddNotificationConfig(
            id, [this] { return exists; }, [this] { return title; }, [this] { return text; }, [this] { return when; });
    }
    // The notification id is stored under the config's own id and the hash under that id plus
    // "_hash". -1 stands for nothing stored; the ids given out here start at 1.
    static int StoredId(const std::string& id = "after_game_time") { return engine::PlayerPrefs::GetInt(id, -1); }
    // A separate key check, because a hash may be any int: a StoredHash of -1 alone could not tell
    // a missing hash from a real one.
    static bool HasHash(const std::string& id = "after_game_time") { return engine::PlayerPrefs::HasKey(id + "_hash"); }
    static int StoredHash(const std::string& id = "after_game_time") {
        return engine::PlayerPrefs::GetInt(id + "_hash", -1);
    }
    static Record Scheduled(int id, const std::string& title, const std::string& body, LocalDateTime when) {
        return {Record::Kind::Schedule, id, {title, body, when}};
    }
    // Records are compared whole, so a cancel has to carry the id and an otherwise default
    // notification.
    static Record Cancelled(int id) { return {Record::Kind::Cancel, id, {}}; }

    InMemoryNotificationScheduler platform;
    PushNotificationsManager* manager = nullptr;
    bool exists = true;
    std::string title;
    std::string text = "We miss you! :(";
    LocalDateTime when = At(2024, 3, 15, 18);
};

TEST_F(PushNotifications, FirstRunUnchangedChangedRemovedAndBack) {
    // First run: nothing stored; scheduled, and its id and hash stored.
    AddReminder();
    EXPECT_EQ(platform.records(), std::vector<Record>{Scheduled(1, "", text, when)});
    EXPECT_EQ(StoredId(), 1);
    EXPECT_EQ(StoredHash(), PushNotificationsManager::ContentHash("", text, when));

    struct Step {
        const char* name;
        bool exists;
        const char* text;
        int hour;
        std::vector<Record> records;
        int storedId;
        bool hashStored;
    };
    // The rows build on one another and cannot be reordered: a row starts from the id, hash and
    // pending notification the row before it left. The ids keep counting up, so the second row
    // cancels 1 and schedules 2, and the third cancels 2 and schedules 3.
    const Step steps[] = {
        {"unchanged: nothing cancelled or scheduled", true, "We miss you! :(", 18, {}, 1, true},
        {"changed text replaces it", true, "Come back!", 18, {Cancelled(1), Scheduled(2, "", "Come back!", At(2024, 3, 15, 18))}, 2, true},
        {"changed time replaces it", true, "Come back!", 19, {Cancelled(2), Scheduled(3, "", "Come back!", At(2024, 3, 15, 19))}, 3, true},
        {"does not exist: cancelled and forgotten", false, "Come back!", 19, {Cancelled(3)}, -1, false},
        {"still does not exist: never scheduled", false, "Come back!", 19, {}, -1, false},
        // Removing cleared the hash, so the same content comes back as a new notification.
        {"exists again with the same content", true, "Come back!", 19, {Scheduled(4, "", "Come back!", At(2024, 3, 15, 19))}, 4, true},
    };
    for (const Step& s : steps) {
        // Only the record list is emptied. The pending notification and the id counter stay, or
        // the next row could not expect Cancelled(1) followed by id 2.
        platform.ClearRecords();
        exists = s.exists;
        text = s.text;
        when = At(2024, 3, 15, s.hour);
        manager->ScheduleNotifications();
        EXPECT_EQ(platform.records(), s.records) << s.name;
        EXPECT_EQ(StoredId(), s.storedId) << s.name;
        EXPECT_EQ(HasHash(), s.hashStored) << s.name;
        if (s.hashStored) {
            EXPECT_EQ(StoredHash(), PushNotificationsManager::ContentHash("", text, when)) << s.name;
        }
    }
    // Ids 1, 2 and 3 were cancelled on the way, which leaves only 4.
    EXPECT_EQ(platform.pending().size(), 1u) << "at most one pending notification per config";
}

TEST_F(PushNotifications, AConfigThatDoesNotExistIsNeverScheduled) {
    exists = false;
    AddReminder();
    // Scheduling has now run twice, once while the config was added and once here, and neither run
    // may leave a record.
    manager->ScheduleNotifications();
    EXPECT_TRUE(platform.records().empty());
    EXPECT_EQ(StoredId(), -1);
}

TEST_F(PushNotifications, StoredHashOfTheReminderIsTheIndependentlyComputedValue) {
    // "" / "We miss you! :(" due 2024-03-15 18:00:00 local: ticks 638461224000000000, text hashes
    // 371857150 and -1815692610, ticks folded -1279404775; computed outside this code base
    // from the hash definitions.
    AddReminder();
    // The ticks are checked first, so a wrong date shows up here and not as an unexplained hash
    // mismatch.
    EXPECT_EQ(when.ticks(), 638461224000000000);
    // A literal is used because ContentHash would follow any change to the algorithm. The hash
    // persists in PlayerPrefs, so a changed algorithm would make an unchanged reminder look
    // changed and be sent again.
    EXPECT_EQ(StoredHash(), -2054197364);
    // The reminder after a pause the next day at the same time.
    when = At(2024, 3, 16, 18);
    manager->ScheduleNotifications();
    // Only the date moved and the time of day is the same, so the hash has to cover the full due
    // time.
    EXPECT_EQ(StoredHash(), 1043703757);
}

TEST_F(PushNotifications, PauseReschedulesResumeDoesNot) {
    int calls = 0;
    PushNotificationsManager::AddNotificationConfig(
        "moving", [] { return true; }, [] { return std::string(); }, [] { return std::string("We miss you! :("); },
        [&calls] { return At(2024, 3, 15, 18).AddDays(++calls); });
    ASSERT_EQ(platform.records().size(), 1u);
    int raised = 0;
    // Added after the config was scheduled, so the count covers only what the focus changes cause.
    manager->onScheduleNotifications.Add([&raised] { ++raised; });
    platform.ClearRecords();

    engine::Application::SetFocused(false);  // to the background
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(platform.records(), (std::vector<Record>{Cancelled(1), Scheduled(2, "", "We miss you! :(", At(2024, 3, 17, 18))}));
    platform.ClearRecords();
    engine::Application::SetFocused(true);  // back
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(platform.records().empty());
}

TEST_F(PushNotifications, AFailedSendIsTriedAgainAtTheNextScheduling) {
    platform.SetSupported(false);
    // The capture has to exist before AddReminder, which already tries to send.
    engine::LogCapture log;
    AddReminder();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Cant send notifications on this platform"));
    EXPECT_EQ(StoredId(), -1);
    EXPECT_FALSE(HasHash()) << "nothing pending, so no hash that would block the next try";

    platform.SetSupported(true);
    manager->ScheduleNotifications();
    // The id is 1, so the failed attempt used none up.
    EXPECT_EQ(platform.records(), std::vector<Record>{Scheduled(1, "", text, when)});
    EXPECT_EQ(StoredId(), 1);
}

TEST_F(PushNotifications, SendLogsTheContentAndTheLongTime) {
    engine::LogCapture log;
    title = "Hi";
    // Minutes and seconds below ten show the zero padding in the logged 18:05:09.
    when = At(2024, 3, 15, 18, 5, 9);
    AddReminder();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "Sent notification title = Hi, desc=We miss you! :(, time=18:05:09"));
}

TEST_F(PushNotifications, CodePointNotationIsSentAsItsCharacterAndHashedSo) {
    title = "Hey 0x1F600";
    AddReminder();
    ASSERT_EQ(platform.records().size(), 1u);
    // The notation 0x1F600 becomes the four UTF-8 bytes of that code point, and the text around it
    // stays as it was.
    EXPECT_EQ(platform.records()[0].notification.title, "Hey \xF0\x9F\x98\x80");
    // The expected hash is built from the converted title, so the conversion has to come before
    // hashing.
    EXPECT_EQ(StoredHash(), PushNotificationsManager::ContentHash("Hey \xF0\x9F\x98\x80", text, when));
}

TEST_F(PushNotifications, AFailingConfigIsLoggedAndTheOthersAreStillScheduled) {
    // Registered ahead of the reminder, so its exception is raised before the reminder's turn
    // comes. Adding it already runs the throwing callback once, and that must not escape either.
    PushNotificationsManager::AddNotificationConfig(
        "broken", [] { return true; }, []() -> std::string { throw std::runtime_error("no title"); },
        [] { return std::string(); }, [] { return LocalDateTime(); });
    AddReminder();
    platform.ClearRecords();
    // Without a change the reminder would leave no records, and the test could not tell skipped
    // from unchanged. With it there are two: a cancel and a new schedule.
    text = "changed";
    engine::LogCapture log;
    manager->ScheduleNotifications();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no title"));
    EXPECT_EQ(platform.records().size(), 2u) << "the reminder after the broken config was rescheduled";
    EXPECT_EQ(StoredId("broken"), -1);
}

TEST_F(PushNotifications, OneManagerPerRunWithTheDefaultChannel) {
    EXPECT_EQ(PushNotificationsManager::instance(), manager);
    EXPECT_EQ(PushNotificationsManager::manager(), &platform);
    ASSERT_EQ(platform.channels().size(), 1u);
    EXPECT_EQ(platform.channels()[0].id, "main_notifications_channel");
    EXPECT_EQ(platform.channels()[0].name, "Main notifications");
    EXPECT_EQ(platform.channels()[0].description, "Important game events");
    EXPECT_EQ(manager->permission(), PushNotificationsManager::Permission::Granted);
    EXPECT_TRUE(manager->RequestPermission().result());

    engine::SceneObject& second = engine::SceneObject::Create("Second");
    second.AddComponent<PushNotificationsManager>();
    Steps(1);
    EXPECT_EQ(PushNotificationsManager::instance(), manager);
    // The second manager must not initialize the scheduler again before it goes; one frame is
    // given for its removal.
    EXPECT_EQ(platform.initializeCount(), 1);
    EXPECT_TRUE(engine::FindObjectsOfType<PushNotificationsManager>(true).size() == 1u);

    engine::Destroy(&manager->gameObject());
    // The destroyed object is gone only after a frame, and instance() has to be null by then.
    Steps(1);
    EXPECT_EQ(PushNotificationsManager::instance(), nullptr);
    engine::LogCapture log;
    AddReminder();
    PushNotificationsManager::DebugScheduleNotifications();
    EXPECT_EQ(PushNotificationsManager::Send("a", "b", when), -1);
    // The three calls made without a manager log three errors between them and do not throw; Send
    // also answers -1, the value the tests read as no id.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

class PermissionPrompt : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        KestruneTools::PushNotifications::RegisterPushNotificationsComponents(registry);
    }
    reflect::Registry registry;
};

TEST_F(PermissionPrompt, AnswersByTheButtonThatClosedIt) {
    // OkButton comes again after CancelButton to show that an earlier answer does not carry over
    // to a newly opened prompt.
    for (const char* path : {"Panel/OkButton", "Panel/CancelButton", "Panel/OkButton"}) {
        KestruneTools::UI::DialogTask task = AskPermissionNativeWindow::Open();
        // Open hands back only the task, so the window has to be looked up in the scene. Finding
        // exactly one also shows that the previous round's window is gone.
        auto windows = engine::FindObjectsOfType<AskPermissionNativeWindow>(false);
        ASSERT_EQ(windows.size(), 1u);
        Steps(1);
        // A frame has passed without a press, so the task must still be waiting.
        EXPECT_FALSE(task.done());
        windows[0]->transform().Find(path)->gameObject().GetComponent<ui::Button>()->Press();
        Steps(2);
        ASSERT_TRUE(task.done()) << path;
        EXPECT_EQ(task.result(), std::string(path) == "Panel/OkButton") << path;
        EXPECT_TRUE(engine::FindObjectsOfType<AskPermissionNativeWindow>(true).empty());
    }
}

}  // namespace
