#pragma once
// The desktop's local-notification manager. A desktop has no notification centre that outlives
// the game, so the pending notifications are kept in a JSON file in the data folder
// ("LocalNotifications.json") and every scheduled and cancelled notification is logged. When
// the scheduler starts (its first use in a run) it reports, in the log, each notification whose
// time passed while the game was not running, in the order of their times, and drops them from
// the file: that is their delivery.
//
// Every change is written at once and atomically (temporary file in the same folder, flushed
// and synced, renamed over the old one). A file that cannot be read as the format below is
// logged as an error and renamed to "LocalNotifications.json.broken" (or ".broken-2", ...); the
// scheduler then starts empty, so the broken file is never overwritten.
//
// File format (UTF-8 JSON):
//   {"nextId": 3, "pending": [{"id": 2, "title": "", "body": "We miss you! :(",
//                              "ticks": 638400240000000000, "time": "2024-01-02T03:04:05"}]}
// "ticks" is the delivery time (local, 100 ns since 0001-01-01); "time" is for people only.
#include "platform/services/Notifications/INotificationScheduler.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace services {

class FileNotificationScheduler : public INotificationScheduler {
public:
    static constexpr const char* kFileName = "LocalNotifications.json";

    // The file is read on first use. `clock` gives the local time now (tests fix it).
    explicit FileNotificationScheduler(std::filesystem::path file,
                                       std::function<LocalDateTime()> clock = &LocalDateTime::Now);

    void Initialize(const std::vector<NotificationChannel>& channels) override;
    std::optional<LocalNotification> CreateNotification() override;
    int Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    std::vector<PendingNotification> pending() const override;

    // The notifications reported as delivered when this scheduler started.
    const std::vector<PendingNotification>& delivered() const;
    const std::filesystem::path& file() const { return file_; }

private:
    void EnsureStarted() const;
    void Read() const;
    // False (logged) when the file could not be written; memory keeps the change.
    bool Write() const;

    std::filesystem::path file_;
    std::function<LocalDateTime()> clock_;
    mutable bool started_ = false;
    mutable int nextId_ = 1;
    mutable std::vector<PendingNotification> pending_;
    mutable std::vector<PendingNotification> delivered_;
};

}  // namespace services
