#pragma once
// The device's local-notification manager: notifications that the system delivers at a local
// time even when the app does not run. Ids are the scheduler's own, never reused while a
// scheduler lives, and always 0 or more. Main thread only.
//   if (auto n = scheduler.CreateNotification()) { n->body = "Hi"; n->deliveryTime = when;
//                                                  int id = scheduler.Schedule(*n); }
#include "platform/services/Notifications/LocalNotification.h"
#include "platform/services/Notifications/NotificationChannel.h"

#include <optional>
#include <vector>

namespace services {

class INotificationScheduler {
public:
    virtual ~INotificationScheduler() = default;

    // Registers the channels (none: the platform's default channel only).
    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    // A blank notification to fill in; none when the platform cannot show notifications.
    virtual std::optional<LocalNotification> CreateNotification() = 0;
    // The id of the scheduled notification; -1 (logged) when it could not be scheduled.
    virtual int Schedule(const LocalNotification& notification) = 0;
    // Cancels the pending notification with that id; an unknown id changes nothing.
    virtual void Cancel(int id) = 0;
    // The notifications waiting for their time, in the order they were scheduled.
    virtual std::vector<PendingNotification> pending() const = 0;
};

}  // namespace services
