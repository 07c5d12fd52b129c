#pragma once
// The one entry point through which the game root saves and loads the whole entity world:
// where the save file lives, writing the live world to it, reading it back (migrating an
// older save and rebuilding the world from it), and mailing a broken save to the developers.
//
// A save that could not be loaded is never lost: a save newer than the game stays where it is
// and saving is off for the rest of the run; any other save that failed to load is moved
// aside, before the next save can replace it, as "SaveWorld.failed-<UTC time>-<n>.<reason>.dat"
// in the same folder (the newest kKeptAside such files are kept).
#include "platform/reflect/TypeInfo.h"

#include <functional>
#include <string>
#include <vector>

namespace KestruneTools::ECSGame {

class SaveFront {
public:
    static constexpr const char* kFileName = "SaveWorld.dat";
    static constexpr const char* kBrokenSaveTitle = "Broken save";
    static constexpr const char* kRebuildFailed = "save is invaid, UnversionedToVersioned failed";
    static constexpr int kKeptAside = 5;

    // A component that a rebuilt world must hold on at most one entity; with `required`, on
    // exactly one. A rebuild that breaks a rule counts as broken.
    struct SingletonRule {
        const reflect::TypeInfo* type;
        bool required;
    };

    // The persistent data folder followed by "/SaveWorld.dat".
    static std::string path();
    static bool saveExists();

    // Writes the live world to path() atomically. False (logged as an error) when saving is
    // off for this run or the file could not be written; the old file is then untouched.
    static bool SaveWorld();
    // True when the world now holds the save's content. After false the world may hold part
    // of a rebuild: the caller builds its defaults on a cleared world.
    static bool TryLoadWorld(const std::function<void(int, int)>& onMigratedFromTo);

    static void DeleteSave();
    // Decodes standard base64 and writes the bytes to path() (atomically).
    static void ApplySaveFromStr(const std::string& saveStr);
    // Mails the save file's bytes as base64 text with `reason` as title; does not wait.
    // Throws std::filesystem::filesystem_error when there is no file.
    static void SendSaveToDeveloper(const std::string& reason);
    static bool canLoad() { return false; }

    // Set when the last load found the save broken; cleared at the start of every load.
    static bool migrationFailing;
    // Set when the loaded save is newer than the game: saving is off for the run.
    static bool savingBlocked;
    // Where the last failed save was moved to ("" when none was moved this run).
    static std::string lastSetAside;

    static void SetSingletonRules(std::vector<SingletonRule> rules);
    // Forgets the run's load outcome (tests).
    static void ResetState();

private:
    static bool RebuildLeavesSingletonsSound();
    static void RemoveInterruptedSaves();
    static void SetAside(const std::string& reason);
};

}  // namespace KestruneTools::ECSGame
