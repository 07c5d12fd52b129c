#pragma once
// Keeps a small set of local notifications scheduled, one pending notification per config.
// Each config says afresh, every time the set is rescheduled, whether it exists and what its
// title, text and delivery time are; a notification already scheduled with the same content is
// left alone, a changed one replaces it. The set is rescheduled when the app goes to the
// background (not when it comes back). One manager per run, kept across scene loads; a second
// one destroys its own object at creation.
//   PushNotificationsManager::AddNotificationConfig("after_game_time", [] { return true; },
//       [] { return std::string(); }, [] { return std::string("We miss you! :("); },
//       [] { return services::LocalDateTime::Now().AddDays(1); });
//
// The stored preferences remember per config the id of its scheduled notification (key
// configId, -1 for none) and a hash of what it says (key configId + "_hash"). The hash is
// cleared whenever the stored notification goes away (removed, or a send that failed), so a
// config whose content comes back unchanged is scheduled again; a config that reports that it
// does not exist is never scheduled.
//
// The platform's notification manager (`manager()`) is services::FileNotificationScheduler in
// the data folder on the desktop; tests install their own with SetScheduler.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"
#include "platform/services/Notifications/INotificationScheduler.h"
#include "platform/services/Notifications/LocalDateTime.h"
#include "toolkit/UI/DialogTask.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace KestruneTools::PushNotifications {

class PushNotificationsManager : public engine::Component {
public:
    enum class Permission { NotDetermined = 0, Granted = 1, Denied = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(Permission, NotDetermined, Granted, Denied)

    // One kind of notification and the callbacks that describe it.
    class NotificationConfig {
    public:
        std::string configId;
        std::function<bool()> getExists;
        std::function<std::string()> getTitle;
        std::function<std::string()> getDesc;
        std::function<services::LocalDateTime()> getWhen;

        std::string hashId() const { return configId + "_hash"; }

        // The change check: cancels a notification that no longer exists or whose content
        // changed, and schedules the current content unless it is already scheduled. A callback
        // that throws ends the check for this config (the exception passes on).
        void Schedule();
        // Cancels the notification with that id and forgets it (id -1, hash cleared).
        void RemoveNotification(int id);
    };

    // The default channel.
    static constexpr const char* kChannelId = "main_notifications_channel";
    static constexpr const char* kChannelName = "Main notifications";
    static constexpr const char* kChannelDescription = "Important game events";

    // Values of the template.
    bool initDefaultChannel = true;  // register the default channel at creation
    bool loggingInEditor = true;

    // State.
    std::vector<NotificationConfig> configs;  // in registration order

    // Events.
    engine::Event<> onScheduleNotifications;  // before every rescheduling

    // The live manager; null before one is created or once it is gone.
    static PushNotificationsManager* instance();
    // The platform's notification manager while a manager lives; null otherwise.
    static services::INotificationScheduler* manager();

    // Appends a config to the live manager and schedules it at once. Without a manager: a
    // logged error, nothing registered. Duplicate ids are not detected.
    static void AddNotificationConfig(std::string configId, std::function<bool()> getExists,
                                      std::function<std::string()> getTitle, std::function<std::string()> getDesc,
                                      std::function<services::LocalDateTime()> getWhen);
    // Creates and schedules one notification; its id, or -1 when the platform cannot create
    // notifications, could not schedule it, or no manager lives (each logged).
    static int Send(const std::string& title, const std::string& desc, services::LocalDateTime when);

    // Raises onScheduleNotifications, then Schedule on every config in list order; a config
    // whose callbacks fail is logged and the others are still scheduled.
    void ScheduleNotifications();
    // ScheduleNotifications on the live manager (a logged error without one).
    static void DebugScheduleNotifications();

    Permission permission() const { return Permission::Granted; }
    // Completes at once with true: permission is never asked.
    UI::DialogTask RequestPermission() const;
    // True outside the editor; in the editor loggingInEditor.
    static bool logging();

    // The change hash of a notification's content: the low 32 bits of the mixing hash of the
    // title's and the text's text hashes and the delivery time's ticks folded to 32 bits.
    static std::int32_t ContentHash(const std::string& title, const std::string& desc, services::LocalDateTime when);

    // The platform's notification manager for managers created from now on (and the live one);
    // nullptr restores the desktop's, a FileNotificationScheduler in the current data folder.
    static void SetScheduler(services::INotificationScheduler* scheduler);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    BOOST_DESCRIBE_CLASS(PushNotificationsManager, (engine::Component), (initDefaultChannel, loggingInEditor), (), ())
};

}  // namespace KestruneTools::PushNotifications
