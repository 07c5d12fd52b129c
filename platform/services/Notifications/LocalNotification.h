#pragma once
// What one local notification says and when it is delivered.
#include "platform/services/Notifications/LocalDateTime.h"

#include <string>

namespace services {

struct LocalNotification {
    std::string title;
    std::string body;
    LocalDateTime deliveryTime;

    friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

// A notification the scheduler holds, with the id it gave it.
struct PendingNotification {
    int id = -1;
    LocalNotification notification;

    friend bool operator==(const PendingNotification&, const PendingNotification&) = default;
};

}  // namespace services
