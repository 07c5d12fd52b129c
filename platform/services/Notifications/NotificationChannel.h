#pragma once
// A channel local notifications are posted to (a phone lists its channels in the app's
// notification settings). Options beyond these three are the platform's defaults.
#include <string>

namespace services {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

}  // namespace services
