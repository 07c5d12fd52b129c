/*
 * Keeps local notifications in step with a list of configs, whose callbacks tell whether one is
 * wanted and with what text and time. One manager is live at a time; its Awake initializes the
 * scheduler, and each config is scheduled when added and again whenever the app pauses. For each
 * config the preferences hold the id of what was scheduled and a hash of its content, so unchanged
 * notifications are left alone and changed ones replaced, also across runs. Calls go to a
 * scheduler set from outside or, without one, to the desktop's file scheduler.
 */
#include "toolkit/Services/PushNotifications/PushNotificationsManager.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Prefs/PlayerPrefs.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/services/Notifications/FileNotificationScheduler.h"
#include "toolkit/core/Utils/Hashing.h"
#include "toolkit/core/Utils/StringUtils.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <utility>

namespace KestruneTools::PushNotifications {
namespace {

engine::Ref<PushNotificationsManager>& Live() {
    static engine::Ref<PushNotificationsManager> live;
    return live;
}

// Returns a reference to the pointer itself, so SetScheduler can assign through it; null selects
// the desktop scheduler.
services::INotificationScheduler*& Chosen() {
    static services::INotificationScheduler* chosen = nullptr;
    return chosen;
}

// The desktop scheduler of the current data folder (made again when the folder changes).
services::INotificationScheduler& Desktop() {
    static std::unique_ptr<services::FileNotificationScheduler> desktop;
    const std::filesystem::path file =
        std::filesystem::path(engine::Application::persistentDataPath()) / services::FileNotificationScheduler::kFileName;
    // Replacing the scheduler destroys the old one, so callers should fetch it through Scheduler()
    // for each use and not keep the reference.
    if (!desktop || desktop->file() != file) desktop = std::make_unique<services::FileNotificationScheduler>(file);
    return *desktop;
}

services::INotificationScheduler& Scheduler() { return Chosen() ? *Chosen() : Desktop(); }

// A config whose callbacks fail is logged; the caller goes on.
void ScheduleLogged(PushNotificationsManager::NotificationConfig& config) {
    try {
        config.Schedule();
    } catch (const std::exception& e) {
        engine::Log::Error("notification \"{0}\" not scheduled: {1}", config.configId, e.what());
    } catch (...) {
        engine::Log::Error("notification \"{0}\" not scheduled", config.configId);
    }
}

}  // namespace

PushNotificationsManager* PushNotificationsManager::instance() { return Live().get(); }

// Null without a live manager, even when a scheduler was set; Send and RemoveNotification both
// test for that.
services::INotificationScheduler* PushNotificationsManager::manager() { return instance() ? &Scheduler() : nullptr; }

void PushNotificationsManager::SetScheduler(services::INotificationScheduler* scheduler) { Chosen() = scheduler; }

bool PushNotificationsManager::logging() {
    if (!engine::Application::isEditor()) return true;
    PushNotificationsManager* live = instance();
    return live && live->loggingInEditor;
}

void PushNotificationsManager::Awake() {
    // A second manager, for instance from a scene loaded again, removes its own object and returns
    // before touching the scheduler. The first stays live with its configs.
    if (PushNotificationsManager* live = instance(); live && live != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Live() = engine::Ref<PushNotificationsManager>(this);
    engine::DontDestroyOnLoad(&gameObject());
    std::vector<services::NotificationChannel> channels;
    // Without the default channel the scheduler is still initialized, with an empty list.
    if (initDefaultChannel) channels.push_back({kChannelId, kChannelName, kChannelDescription});
    Scheduler().Initialize(channels);
}

void PushNotificationsManager::OnApplicationPause(bool paused) {
    // Leaving the app is the moment to bring notifications up to date; coming back does nothing
    // here.
    if (paused) ScheduleNotifications();
}

void PushNotificationsManager::AddNotificationConfig(std::string configId, std::function<bool()> getExists,
                                                     std::function<std::string()> getTitle,
                                                     std::function<std::string()> getDesc,
                                                     std::function<services::LocalDateTime()> getWhen) {
    PushNotificationsManager* live = instance();
    if (!live) {
        engine::Log::Error("notification config \"{0}\" added without a PushNotificationsManager", configId);
        return;
    }
    NotificationConfig config{std::move(configId), std::move(getExists), std::move(getTitle), std::move(getDesc),
                              std::move(getWhen)};
    // Stored before it is scheduled, so a config whose callbacks throw now is tried again at the
    // next rescheduling. Scheduling uses the local copy, because a callback that adds a config may
    // make the vector move its elements.
    live->configs.push_back(config);
    ScheduleLogged(config);
}

int PushNotificationsManager::Send(const std::string& title, const std::string& desc, services::LocalDateTime when) {
    services::INotificationScheduler* platform = manager();
    if (!platform) {
        engine::Log::Error("a notification was sent without a PushNotificationsManager");
        // The id -1 stands for "nothing scheduled" here and in the stored preferences.
        return -1;
    }
    std::optional<services::LocalNotification> notification = platform->CreateNotification();
    if (!notification) {
        if (logging()) engine::Log::Info("Cant send notifications on this platform");
        return -1;
    }
    notification->title = title;
    notification->body = desc;
    notification->deliveryTime = when;
    if (logging())
        engine::Log::Info("Sent notification title = " + title + ", desc=" + desc + ", time=" + when.LongTimeString());
    return platform->Schedule(*notification);
}

void PushNotificationsManager::ScheduleNotifications() {
    // Handlers run first, so configs they add are reached by the loop below. Those were already
    // scheduled on being added, and the second pass leaves them alone if their content is the
    // same.
    onScheduleNotifications.Invoke();
    // By index: a handler or a callback may register more configs.
    for (std::size_t i = 0; i < configs.size(); ++i) {
        // A copy, since a callback that adds a config may reallocate the vector while this one is
        // still running.
        NotificationConfig config = configs[i];
        ScheduleLogged(config);
    }
}

void PushNotificationsManager::DebugScheduleNotifications() {
    if (PushNotificationsManager* live = instance()) {
        live->ScheduleNotifications();
    } else {
        engine::Log::Error("notifications rescheduled without a PushNotificationsManager");
    }
}

UI::DialogTask PushNotificationsManager::RequestPermission() const {
    UI::DialogTask task = UI::DialogTask::Pending();
    // Already complete with yes when returned, so a caller that waits for it sees no prompt.
    task.Complete(true);
    return task;
}

std::int32_t PushNotificationsManager::ContentHash(const std::string& title, const std::string& desc,
                                                   services::LocalDateTime when) {
    const auto ticks = static_cast<std::uint64_t>(when.ticks());
    // Folds both halves of the 64-bit time into 32 bits, so a change in either counts. For ticks
    // of 0x100000005 the halves are 5 and 1, and 5 xor 1 gives 4.
    const auto folded = static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32));
    const std::int64_t h = Utils::ToHash(static_cast<std::int64_t>(StringHash(title)),
                                         static_cast<std::int64_t>(StringHash(desc)), static_cast<std::int64_t>(folded));
    // Keeps the low 32 bits, because the preferences store the hash as an int.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(h)));
}

void PushNotificationsManager::NotificationConfig::Schedule() {
    const int storedId = engine::PlayerPrefs::GetInt(configId, -1);
    const bool exists = getExists ? getExists() : false;
    if (!exists) {
        // No longer wanted: the one scheduled earlier is cancelled and its stored id and hash are
        // cleared. With -1 stored there is nothing to undo.
        if (storedId != -1) RemoveNotification(storedId);
        return;
    }
    const std::string hashKey = hashId();
    // A real hash may happen to be -1, the fallback of the read below, so the key's presence is
    // asked for separately.
    const bool hasHash = engine::PlayerPrefs::HasKey(hashKey);
    const std::int32_t storedHash = engine::PlayerPrefs::GetInt(hashKey, -1);
    // The callbacks run before anything is cancelled; if one throws, the earlier notification and
    // its stored values stay as they were. The hash is taken from the converted texts, the same
    // ones that are sent.
    const std::string title = StringUtils::WithUTF32Support(getTitle ? getTitle() : std::string());
    const std::string desc = StringUtils::WithUTF32Support(getDesc ? getDesc() : std::string());
    const services::LocalDateTime when = getWhen ? getWhen() : services::LocalDateTime();
    // The time is part of the hash, so a getWhen that counts from the present moment gives a new
    // hash, and so a new notification, at each rescheduling.
    const std::int32_t hash = ContentHash(title, desc, when);
    const bool unchanged = hasHash && storedHash == hash;
    // With id 7 stored and the same hash, 7 stays and the method returns below. With a different
    // or missing hash, 7 is removed first, so the old and new versions are not both pending.
    if (storedId != -1 && !unchanged) RemoveNotification(storedId);
    if (unchanged && storedId != -1) return;
    const int id = Send(title, desc, when);
    engine::PlayerPrefs::SetInt(configId, id);
    if (id == -1) {
        // Nothing is pending: the next rescheduling tries again.
        engine::PlayerPrefs::DeleteKey(hashKey);
    } else {
        engine::PlayerPrefs::SetInt(hashKey, hash);
    }
}

void PushNotificationsManager::NotificationConfig::RemoveNotification(int id) {
    if (services::INotificationScheduler* platform = manager()) platform->Cancel(id);
    engine::PlayerPrefs::SetInt(configId, -1);
    // The hash goes together with the id, so a stored hash stands only beside a notification that
    // was really scheduled.
    engine::PlayerPrefs::DeleteKey(hashId());
}

}  // namespace KestruneTools::PushNotifications
