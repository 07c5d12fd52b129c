/*
 * Keeps its state in plain vectors and never looks at delivery times, so a notification stays
 * pending until it is cancelled. Schedule and Cancel both add a record as they change the list.
 */
#include "platform/services/Notifications/InMemoryNotificationScheduler.h"

#include <algorithm>

namespace services {

void InMemoryNotificationScheduler::Initialize(const std::vector<NotificationChannel>& channels) {
    channels_ = channels;
    ++initializeCount_;
}

std::optional<LocalNotification> InMemoryNotificationScheduler::CreateNotification() {
    if (!supported_) return std::nullopt;
    return LocalNotification{};
}

int InMemoryNotificationScheduler::Schedule(const LocalNotification& notification) {
    const int id = nextId_++;
    pending_.push_back({id, notification});
    records_.push_back({Record::Kind::Schedule, id, notification});
    return id;
}

// Recorded even when the id was not pending: the records show calls, not their effect.
void InMemoryNotificationScheduler::Cancel(int id) {
    std::erase_if(pending_, [id](const PendingNotification& p) { return p.id == id; });
    records_.push_back({Record::Kind::Cancel, id, {}});
}

}  // namespace services
