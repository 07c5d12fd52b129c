#pragma once
// Writes every log line, of every level and audience, to a file while alive: the game's full
// log in its data folder, while the console shows only what the player needs. The file is
// started afresh by each run (the previous run's log is kept beside it as "<name>.prev") and
// flushed after each line, so it is whole when the run ends in any way.
//
//   engine::LogFile file;  if (!file.Open(dir / "sewing.log", error)) ...
#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {

class LogFile {
public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // False, with the reason in `error`, when the file cannot be created; nothing is logged
    // then (the caller says it where the player sees it).
    bool Open(const std::filesystem::path& path, std::string& error);
    void Close();
    bool isOpen() const { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
    int listener_ = 0;
};

}  // namespace engine
