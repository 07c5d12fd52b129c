/*
 * Keeps the pending notifications in memory and mirrors them to a JSON file. The scheduling calls
 * and the list getters first go through EnsureStarted, which loads the file once and splits its
 * entries into due and waiting. Schedule and Cancel then change the list and have Write replace
 * the whole file. The loaded state is mutable because a const getter may be the call that triggers
 * the load. Nothing here locks, so all calls have to come from one thread.
 */
#include "platform/services/Notifications/FileNotificationScheduler.h"

#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace services {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string Describe(const PendingNotification& p) {
    return fmt::format("#{0} at {1}: \"{2}\" / \"{3}\"", p.id, p.notification.deliveryTime.IsoString(),
                       p.notification.title, p.notification.body);
}

// Moves a file that could not be read out of the way without overwriting an earlier one.
void SetAside(const fs::path& file) {
    std::error_code ec;
    fs::path aside = file.string() + ".broken";
    // Tries .broken, then .broken-2, .broken-3 and so on until a name is free. An error from
    // exists reads as "not there" and ends the loop too; the rename then reports its own result.
    for (int n = 2; fs::exists(aside, ec); ++n) aside = file.string() + ".broken-" + std::to_string(n);
    fs::rename(file, aside, ec);
    if (ec)
        engine::Log::Error("local notifications: could not set {0} aside: {1}", file.string(), ec.message());
    else
        engine::Log::Error("local notifications: the unreadable file was kept as {0}", aside.string());
}

int ReadInt(const Json& j, const char* key, int minimum) {
    const Json& v = j.at(key);
    // A missing key has already thrown in at(). A number written as 3.0 is a float to the parser
    // and is refused here.
    if (!v.is_number_integer()) throw std::runtime_error(std::string("\"") + key + "\" is not a whole number");
    // Read as 64 bits first, so that 3000000000 is seen as out of range instead of being narrowed
    // to some other int.
    const auto value = v.get<std::int64_t>();
    if (value < minimum || value > std::numeric_limits<int>::max())
        throw std::runtime_error(std::string("\"") + key + "\" is out of range");
    return static_cast<int>(value);
}

std::string ReadString(const Json& j, const char* key) {
    const Json& v = j.at(key);
    if (!v.is_string()) throw std::runtime_error(std::string("\"") + key + "\" is not a text");
    return v.get<std::string>();
}

}  // namespace

FileNotificationScheduler::FileNotificationScheduler(fs::path file, std::function<LocalDateTime()> clock)
    : file_(std::move(file)), clock_(clock ? std::move(clock) : std::function<LocalDateTime()>(&LocalDateTime::Now)) {}

void FileNotificationScheduler::EnsureStarted() const {
    if (started_) return;
    // Set before the work, so the load is attempted once per object whatever its outcome.
    started_ = true;
    Read();
    const LocalDateTime now = clock_();
    std::vector<PendingNotification> due;
    std::vector<PendingNotification> waiting;
    // A time equal to now counts as due. This split runs only at the start, so a notification
    // whose time comes later in the run stays in pending_.
    for (const PendingNotification& p : pending_) (p.notification.deliveryTime <= now ? due : waiting).push_back(p);
    // Stable, so notifications with the same time are reported in the order the file lists them.
    std::stable_sort(due.begin(), due.end(), [](const PendingNotification& a, const PendingNotification& b) {
        return a.notification.deliveryTime < b.notification.deliveryTime;
    });
    for (const PendingNotification& p : due) engine::Log::Info("local notification delivered {0}", Describe(p));
    if (!pending_.empty())
        engine::Log::Info("local notifications: {0} kept from the last run, {1} due, {2} still waiting",
                          pending_.size(), due.size(), waiting.size());
    delivered_ = std::move(due);
    pending_ = std::move(waiting);
    // Takes the delivered entries out of the file, or the next start would report them again. With
    // none due the file needs no rewrite.
    if (!delivered_.empty()) Write();
}

void FileNotificationScheduler::Read() const {
    std::error_code ec;
    // No file is the normal first run: the list stays empty and the ids start at 1.
    if (!fs::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        const Json j = Json::parse(text.str());
        if (!j.is_object()) throw std::runtime_error("not a JSON object");
        // Only a lower bound for the counter: with nextId 3 and an entry of id 7, the loop below
        // raises it to 8.
        int nextId = ReadInt(j, "nextId", 0);
        std::vector<PendingNotification> pending;
        const Json& list = j.at("pending");
        if (!list.is_array()) throw std::runtime_error("\"pending\" is not a list");
        for (const Json& item : list) {
            if (!item.is_object()) throw std::runtime_error("a pending notification is not an object");
            PendingNotification p;
            p.id = ReadInt(item, "id", 0);
            p.notification.title = ReadString(item, "title");
            p.notification.body = ReadString(item, "body");
            const Json& ticks = item.at("ticks");
            if (!ticks.is_number_integer()) throw std::runtime_error("\"ticks\" is not a whole number");
            // Ticks out of range are clamped, not refused: a negative count becomes 0001-01-01 and
            // so is due at once.
            p.notification.deliveryTime = LocalDateTime::FromTicks(ticks.get<std::int64_t>());
            // Ids are never given twice, even when the stored counter is behind.
            if (p.id >= nextId) nextId = p.id == std::numeric_limits<int>::max() ? p.id : p.id + 1;
            pending.push_back(std::move(p));
        }
        // The members are set only after the whole file has passed its checks, so no half-read
        // list is ever kept. A stored counter of 0 is lifted to 1.
        nextId_ = std::max(nextId, 1);
        pending_ = std::move(pending);
    } catch (const std::exception& e) {
        engine::Log::Error("local notifications: {0} cannot be read ({1}); starting with none", file_.string(),
                           e.what());
        pending_.clear();
        nextId_ = 1;
        SetAside(file_);
    }
}

bool FileNotificationScheduler::Write() const {
    Json j;
    j["nextId"] = nextId_;
    Json list = Json::array();
    for (const PendingNotification& p : pending_) {
        Json item;
        item["id"] = p.id;
        item["title"] = p.notification.title;
        item["body"] = p.notification.body;
        item["ticks"] = p.notification.deliveryTime.ticks();
        item["time"] = p.notification.deliveryTime.IsoString();
        list.push_back(std::move(item));
    }
    j["pending"] = std::move(list);
    const std::string text = j.dump(1) + "\n";

    std::error_code ec;
    // The error is not looked at here because a folder that is still missing makes the open below
    // fail.
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    // Beside the target because a rename can replace a file in one step only within the same file
    // system.
    const fs::path temp = file_.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    std::size_t done = 0;
    // write may take fewer bytes than it was given, so the loop goes on from where it stopped.
    while (ok && done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    // Synced before the rename, so that after a crash the real name does not point at contents
    // that never reached the disk.
    if (ok && ::fsync(fd) != 0) ok = false;
    // Runs after a failed write as well, so the descriptor is released on each path; an error
    // reported only at close still counts as a failure.
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    if (ok) {
        fs::rename(temp, file_, ec);
        ok = !ec;
    }
    // The previous file is still in place at this point; only the temporary one is removed.
    if (!ok) {
        engine::Log::Error("local notifications: could not write {0}", file_.string());
        fs::remove(temp, ec);
    }
    return ok;
}

// The channels are only logged, not kept; the call still counts as a first use and loads the file.
void FileNotificationScheduler::Initialize(const std::vector<NotificationChannel>& channels) {
    EnsureStarted();
    for (const NotificationChannel& c : channels)
        engine::Log::Info("local notifications: channel \"{0}\" ({1}: {2})", c.id, c.name, c.description);
}

std::optional<LocalNotification> FileNotificationScheduler::CreateNotification() {
    EnsureStarted();
    // The blank's delivery time is tick 0, so one scheduled without setting it is due at the next
    // start.
    return LocalNotification{};
}

int FileNotificationScheduler::Schedule(const LocalNotification& notification) {
    EnsureStarted();
    // The largest int is never given out. It marks the end of the ids, which keeps the increment
    // below from overflowing; Read stops its counter at the same value.
    if (nextId_ == std::numeric_limits<int>::max()) {
        engine::Log::Error("local notifications: no ids left");
        return -1;
    }
    const PendingNotification p{nextId_++, notification};
    pending_.push_back(p);
    if (!Write()) {
        // Takes the entry back so that the list holds only what was saved. The counter is not
        // turned back: ids may have gaps but no repeats.
        pending_.pop_back();
        return -1;
    }
    engine::Log::Info("local notification scheduled {0}", Describe(p));
    return p.id;
}

void FileNotificationScheduler::Cancel(int id) {
    EnsureStarted();
    const auto it = std::find_if(pending_.begin(), pending_.end(), [id](const PendingNotification& p) { return p.id == id; });
    if (it == pending_.end()) {
        engine::Log::Info("local notification #{0} cancelled (it was not pending)", id);
        return;
    }
    // Copied first, since erase invalidates the iterator and the log line still needs the text.
    const PendingNotification gone = *it;
    pending_.erase(it);
    Write();
    engine::Log::Info("local notification cancelled {0}", Describe(gone));
}

std::vector<PendingNotification> FileNotificationScheduler::pending() const {
    EnsureStarted();
    return pending_;
}

// The list is filled once at the start and not changed afterwards, so the reference stays good for
// as long as the scheduler lives.
const std::vector<PendingNotification>& FileNotificationScheduler::delivered() const {
    EnsureStarted();
    return delivered_;
}

}  // namespace services
