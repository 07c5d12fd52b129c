/*
 * Copies the log into a file by registering a listener that writes one time-stamped line per
 * message. Open first closes a file still open, so one object has at most one listener.
 */
#include "platform/base/LogFile.h"

#include "platform/base/Log.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

LogFile::~LogFile() { Close(); }

bool LogFile::Open(const std::filesystem::path& path, std::string& error) {
    Close();
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        std::filesystem::path previous = path;
        previous += ".prev";
        // A failed rename is ignored; the open below then empties the old log.
        std::filesystem::rename(path, previous, ec);
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        // The reason is read at once, because a later call may change errno.
        error = std::strerror(errno);
        return false;
    }
    file_ = ::fdopen(fd, "w");
    if (!file_) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    listener_ = Log::AddListener([f = file_](LogLevel level, const std::string& message) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char stamp[16];
        std::strftime(stamp, sizeof stamp, "%H:%M:%S", &local);
        std::fprintf(f, "%s %s%s\n", stamp, level == LogLevel::Error ? "[error] " : "", message.c_str());
        std::fflush(f);
    });
    return true;
}

void LogFile::Close() {
    if (!file_) return;
    // The listener holds the raw file pointer, so it must go before the file is closed.
    Log::RemoveListener(listener_);
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace engine
