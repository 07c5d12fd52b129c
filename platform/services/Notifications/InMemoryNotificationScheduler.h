#pragma once
// A notification scheduler for tests: keeps the pending notifications in memory, gives ids
// from 1 upward and records every schedule and cancel call in order.
#include "platform/services/Notifications/INotificationScheduler.h"

#include <vector>

namespace services {

class InMemoryNotificationScheduler : public INotificationScheduler {
public:
    struct Record {
        enum class Kind { Schedule, Cancel };
        Kind kind = Kind::Schedule;
        int id = -1;
        LocalNotification notification;  // Schedule only

        friend bool operator==(const Record&, const Record&) = default;
    };

    void Initialize(const std::vector<NotificationChannel>& channels) override;
    std::optional<LocalNotification> CreateNotification() override;
    int Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    std::vector<PendingNotification> pending() const override { return pending_; }

    // Whether the platform can create notifications (default true).
    void SetSupported(bool supported) { supported_ = supported; }

    const std::vector<NotificationChannel>& channels() const { return channels_; }
    int initializeCount() const { return initializeCount_; }
    const std::vector<Record>& records() const { return records_; }
    void ClearRecords() { records_.clear(); }

private:
    bool supported_ = true;
    int nextId_ = 1;
    int initializeCount_ = 0;
    std::vector<NotificationChannel> channels_;
    std::vector<PendingNotification> pending_;
    std::vector<Record> records_;
};

}  // namespace services
