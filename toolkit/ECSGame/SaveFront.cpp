/*
 * Moves the entity world to and from one save file and decides what happens to a save that will
 * not load. Saving turns the live world into plain data and writes it; loading reads that data,
 * migrates it, rebuilds the world and checks the singleton rules. The static flags carry a load's
 * outcome into later saves: savingBlocked refuses them, while migrationFailing only adds a log
 * line. A failed save is mailed first and moved aside second, because both steps work on the file
 * at path().
 */
#include "toolkit/ECSGame/SaveFront.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversioningConverter.h"
#include "toolkit/ECSGame/Serialization.h"
#include "toolkit/Services/EmailToDevs.h"
#include "toolkit/core/Build/BuildModeSettings.h"
#include "toolkit/core/Serialization/SerializationError.h"
#include "toolkit/core/Serialization/SerializationUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace KestruneTools::ECSGame {

bool SaveFront::migrationFailing = false;
bool SaveFront::savingBlocked = false;
std::string SaveFront::lastSetAside;

namespace {

// Replaced as a whole by SetSingletonRules and read after each rebuild. The TypeInfo pointers are
// not owned, so they must stay valid for as long as the rules are set.
std::vector<SaveFront::SingletonRule> singletonRules;
constexpr const char* kAsidePrefix = "SaveWorld.failed-";

// UTC with fixed-width fields, largest unit first, so sorting the text sorts by time:
// 20300102T030405 comes before 20300102T030406. SetAside relies on this when it drops the oldest
// files.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    return text;
}

// The message of an error and, when it wraps another, of the inner one.
void LogException(const std::exception& ex, const char* stage) {
    engine::Log::Error("{0} at {1}", ex.what(), stage);
    // Does nothing when the error wraps no other. Only one level is unwrapped; an error nested
    // inside the inner one is not logged.
    try {
        std::rethrow_if_nested(ex);
    } catch (const std::exception& inner) {
        engine::Log::Error("Inner exception:\n{0} at {1}", inner.what(), stage);
    } catch (...) {
        engine::Log::Error("Inner exception:\nunknown error at {0}", stage);
    }
}

}  // namespace

std::string SaveFront::path() {
    return engine::Application::persistentDataPath() + "/" + kFileName;
}

// The error_code overload does not throw: a path that cannot be examined counts as no save.
bool SaveFront::saveExists() {
    std::error_code ec;
    return std::filesystem::exists(path(), ec);
}

bool SaveFront::SaveWorld() {
    // Checked before the world is converted, so a blocked run leaves the file alone. The flag is
    // also set when SetAside could not move a failed save.
    if (savingBlocked) {
        engine::Log::Error("the world is not saved: {0} was written by a newer version of the game", path());
        return false;
    }
    // A warning only; the save goes on. By now TryLoadWorld has tried to move the failed file
    // away, and had that move failed, the check above would have returned.
    if (migrationFailing)
        engine::Log::Info("saving over a save that failed to load{0}",
                          lastSetAside.empty() ? std::string() : "; it was kept as " + lastSetAside);
    try {
        const UnversionedWorldData world = UnversioningConverter::VersionedToUnversioned();
        if (world.SaveVersionIndependant(path())) return true;
    } catch (const std::exception& ex) {
        engine::Log::Error("cannot save the world: {0}", ex.what());
        return false;
    }
    // Reached only when the write reported failure without throwing; an exception has returned
    // above.
    engine::Log::Error("the world was not saved to {0}", path());
    return false;
}

// Each failure ends in one of three ways. A save from a newer game stays in place and blocks
// saving. Unreadable data or a failed migration of a save that is not newer only sets asideReason.
// A failed rebuild, a broken singleton rule or an exception sets migrationFailing, which also
// mails the save in release builds.
bool SaveFront::TryLoadWorld(const std::function<void(int, int)>& onMigratedFromTo) {
    // Only this flag is reset: savingBlocked outlives a second load, so a block set earlier in the
    // run still holds.
    migrationFailing = false;
    RemoveInterruptedSaves();
    if (!saveExists()) return false;
    // Moved on before each step, so that the handler below can log which step threw.
    const char* stage = "reading the save";
    bool loaded = false;
    std::string asideReason;
    try {
        std::optional<UnversionedWorldData> data = UnversionedWorldData::LoadVersionIndependant(path());
        if (!data) {
            asideReason = "unreadable";
        } else {
            stage = "migrating the save";
            // Copied before the migration is handed the data, so the comparison below uses the
            // version read from the file.
            const int savedVersion = data->meta.version;
            if (!DataMigration::Migration::EnsureUpToDate(data, onMigratedFromTo)) {
                // With a game at version 10, a save at 12 is kept in place and blocks saving,
                // while a save at 8 that cannot be migrated is set aside as "mismatch".
                if (savedVersion > DataMigration::Migration::environment().currentVersion()) {
                    savingBlocked = true;
                    engine::Log::Error("saving is off for this run, so that {0} is kept for a newer game", path());
                } else {
                    asideReason = "mismatch";
                }
            } else {
                stage = "rebuilding the world";
                if (!UnversioningConverter::UnversionedToVersioned(*data)) {
                    engine::Log::Error(kRebuildFailed);
                    migrationFailing = true;
                } else if (!RebuildLeavesSingletonsSound()) {
                    migrationFailing = true;
                } else {
                    loaded = true;
                }
            }
        }
    } catch (const std::exception& ex) {
        LogException(ex, stage);
        migrationFailing = true;
    }
    // Replaces any earlier reason, so every failure that raised the flag is kept under "broken".
    if (migrationFailing) {
        asideReason = "broken";
        if (BuildModeSettings::release()) {
            try {
                // Must run before SetAside, which moves the file this call reads. A mailing error
                // is caught here so that the save is still set aside.
                SendSaveToDeveloper(kBrokenSaveTitle);
            } catch (const std::exception& ex) {
                engine::Log::Error("the broken save could not be mailed: {0}", ex.what());
            }
        }
    }
    if (!asideReason.empty()) SetAside(asideReason);
    return loaded;
}

// Goes through all the rules rather than stopping at the first broken one, so the log names each
// of them. With `required`, counts of 0 and 2 both fail; without it, only 2 or more does.
bool SaveFront::RebuildLeavesSingletonsSound() {
    bool sound = true;
    ecs::EntityManager& m = Serialization::manager();
    for (const SingletonRule& rule : singletonRules) {
        const std::size_t count = m.EntitiesWith(*rule.type).size();
        if (count > 1 || (rule.required && count == 0)) {
            engine::Log::Error("save is invalid: {0} is held by {1} entities", rule.type->FullName(), count);
            sound = false;
        }
    }
    return sound;
}

// Moves the save away under a fresh name, restricts its permissions, then trims the old copies. If
// the move fails, it returns before lastSetAside is changed or a copy is deleted.
void SaveFront::SetAside(const std::string& reason) {
    namespace fs = std::filesystem;
    const fs::path file = path();
    const fs::path dir = file.parent_path();
    std::error_code ec;
    // Names sort in the order the files were set aside: within one second, by a sequence
    // number above every one in use.
    const std::string stem = kAsidePrefix + UtcStamp() + "-";
    int next = 0;
    // If the folder cannot be listed, the loop does not run and the number stays 0. Otherwise,
    // with 000 and 004 present for this second, next becomes 5; gaps are not refilled, as that
    // would break the sort order.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(stem) && name.size() >= stem.size() + 3)
            next = std::max(next, std::atoi(name.substr(stem.size(), 3).c_str()) + 1);
    }
    // Gives for example "SaveWorld.failed-20300102T030405-000.broken.dat". The zero padding keeps
    // 010 after 009 in a text sort.
    const fs::path target = dir / fmt::format("{0}{1:03}.{2}.dat", stem, next, reason);
    fs::rename(file, target, ec);
    if (ec) {
        // Saving over a file we could not keep would lose it.
        savingBlocked = true;
        engine::Log::Error("cannot keep the save that failed to load ({0}); saving is off for this run",
                           ec.message());
        return;
    }
    // A kept save holds the player's data like the save itself: readable by its owner only,
    // whatever mode the file had (a copied-in save may have come with 0644).
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    if (ec) engine::Log::Error("cannot make {0} private: {1}", target.string(), ec.message());
    lastSetAside = target.string();
    engine::Log::Error("the save that failed to load was kept as {0}", lastSetAside);

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(kAsidePrefix) && name.ends_with(".dat")) aside.push_back(entry.path());
    }
    // Oldest first by name, with the file just moved included. With seven copies and kKeptAside at
    // 5, indexes 0 and 1 are removed; with five or fewer, none is.
    std::sort(aside.begin(), aside.end());
    for (std::size_t i = 0; i + kKeptAside < aside.size(); ++i) fs::remove(aside[i], ec);
}

void SaveFront::RemoveInterruptedSaves() {
    // The temporary files of saves that a killed process left unfinished; the save itself
    // was never touched by them.
    namespace fs = std::filesystem;
    const fs::path file = path();
    const std::string prefix = file.filename().string() + ".tmp";
    std::error_code ec;
    std::vector<fs::path> leftovers;
    // Matches names that begin with "SaveWorld.dat.tmp", so neither the save nor the set-aside
    // copies qualify. Paths are collected first, so the folder is not changed while it is being
    // listed.
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec))
        if (entry.path().filename().string().starts_with(prefix)) leftovers.push_back(entry.path());
    for (const auto& p : leftovers) fs::remove(p, ec);
}

// Removing a file that does not exist is no error. Copies set aside earlier and the load flags
// stay as they are.
void SaveFront::DeleteSave() {
    std::error_code ec;
    std::filesystem::remove(path(), ec);
}

void SaveFront::ApplySaveFromStr(const std::string& saveStr) {
    // Text that is empty or not base64 must not replace the save.
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = SerializationUtils::DecodeFromString(saveStr);
    } catch (const SerializationError& ex) {
        engine::Log::Error("the save text is not base64 ({0}); {1} is left as it was", ex.what(), path());
        return;
    }
    if (!bytes) {
        engine::Log::Error("the save text is not base64 (it is empty); {0} is left as it was", path());
        return;
    }
    // Only the file changes; the live world keeps its content until the next load.
    UnversionedWorldData::WriteFileAtomically(path(), *bytes);
}

void SaveFront::SendSaveToDeveloper(const std::string& reason) {
    const std::string file = path();
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::filesystem::filesystem_error("cannot read the save", file,
                                                std::make_error_code(std::errc::no_such_file_or_directory));
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EmailToDevs::Send(reason, SerializationUtils::EncodeToString(bytes));
}

void SaveFront::SetSingletonRules(std::vector<SingletonRule> rules) {
    singletonRules = std::move(rules);
}

// The singleton rules are not part of the load outcome and stay set.
void SaveFront::ResetState() {
    migrationFailing = false;
    savingBlocked = false;
    lastSetAside.clear();
}

}  // namespace KestruneTools::ECSGame
