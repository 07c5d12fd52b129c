/*
 * Builds a schema description in memory as three lists: components, buffers and enums, each record
 * giving a full name and its ordered members. Saved entities refer to components and buffers by
 * position in these lists, while a field refers to its enum by full name, so a renamed enum must
 * be renamed in the fields too. The result is returned by value, so a test can change its own copy
 * without affecting another test.
 */
#pragma once
// The game's save schema of data version 13, spelled out record by record in the order the
// build lists them. Tests pin the stored schema and byte examples against it.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaData.h"

namespace SaveTestData {

// Defined in a header that several test sources include, so it has to be inline: otherwise linking
// them into one program would meet duplicate definitions.
inline KestruneTools::ECSGame::WorldMetaData CurrentSchemaTable() {
    using KestruneTools::ECSGame::WorldMetaData;
    const char* I = "System.Int32";
    const char* L = "System.Int64";
    const char* B = "System.Boolean";
    const char* F = "System.Single";
    const char* D = "System.Double";
    WorldMetaData m;
    m.version = 13;
    // The position in this list is the component index stored in a save: RateUsData is 4, Level is
    // 14 (0x0E) and LocationsData is 22 (0x16), the numbers FileLayoutTest.cpp expects. Inserting
    // or moving a record shifts the index of those behind it, and the order of fields sets the
    // order of their bytes.
    m.components = {
        {"TipsCount", {{I, "count"}}},
        {"Brodix.ClosetInfo", {{I, "openedToysCount"}, {I, "lastPlayedToy"}, {I, "lastPlayedToyHashcode"}}},
        {"Brodix.BonusLevelIndexTag", {{I, "levelIndex"}}},
        {"Brodix.BonusLevelPriority",
         {{B, "hasPriority"}, {"Brodix.LevelType", "levelType"}, {I, "priorityIndex"}, {I, "currentTypeIndex"}}},
        {"Brodix.RateUsData", {{I, "showTimes"}}},
        {"Brodix.LineSkin", {{B, "_"}}},
        {"Brodix.HandSkin", {{B, "_"}}},
        {"Brodix.NeedleSkin", {{B, "_"}}},
        {"Brodix.CupboardSkin", {{B, "_"}}},
        {"Brodix.BrodixSkinsData", {{I, "activeSkinIndex"}}},
        {"KestruneTools.ECSGame.DurableProcess",
         {{F, "elapsed"}, {F, "duration"}, {B, "paused"}, {F, "_speedMinus1"}, {B, "ticksOffline"}}},
        {"KestruneTools.ECSGame.Id", {{L, "id"}}},
        {"KestruneTools.ECSGame.Ids", {{L, "maxUsedId"}}},
        {"KestruneTools.ECSGame.GameTimeData",
         {{L, "lastOnlineTimestamp"}, {F, "totalOnlineTime"}, {F, "totalOfflineTime"}}},
        {"KestruneTools.ECSGame.Level", {{"KestruneTools.ECSGame.Level+State", "state"}, {I, "levelsPlayed"}}},
        {"KestruneTools.ECSGame.MoneySkin", {{B, "_"}}},
        {"KestruneTools.ECSGame.ProgressSkin", {{I, "percentsProgress"}, {I, "skinIndToUnlock"}}},
        {"KestruneTools.ECSGame.SkinsData", {{I, "activeSkinInd"}}},
        {"KestruneTools.ECSGame.Player.IsPlayer", {{B, "ignored"}}},
        {"KestruneTools.ECSGame.Player.Money.IncomeMultiplier", {{D, "multiplier"}}},
        {"KestruneTools.ECSGame.Player.Money.PlayerMoney", {{D, "amount"}, {D, "income"}, {F, "remainingToUpdate"}}},
        {"KestruneTools.ECSGame.Player.Money.MoneySoaking",
         {{"KestruneTools.ECSGame.Player.Money.MoneySoaking+State", "state"},
          {"KestruneTools.ECSGame.Player.Money.CurrencyType", "currency"},
          {D, "totalIncome"},
          {I, "moneyChunksCompleted"},
          {B, "bonus"}}},
        {"KestruneTools.ECSGame.Locations.LocationsData", {{I, "currLocationInd"}}},
    };
    // Buffers are numbered from 0 separately from components, so ToyInfo is buffer 0 although
    // TipsCount is component 0.
    m.buffers = {
        {"Brodix.ToyInfo", {{B, "isLocked"}, {I, "starsCount"}, {I, "toyHashcode"}}},
        {"Brodix.BrodixSkin", {{L, "id"}, {B, "locked"}, {B, "bought"}, {B, "shownAvailable"}}},
        {"KestruneTools.ECSGame.StringChar", {{I, "charInt"}}},
        {"KestruneTools.ECSGame.Skin", {{B, "locked"}}},
    };
    // Enum values are saved as text. Their order still counts, because a newly added enum field
    // starts with the first name listed.
    m.enums = {
        {"Brodix.LevelType",
         {"Regular", "Bonus_Harder", "Bonus_StarChain", "Bonus_SewChain", "Bonus_DifferentThreads", "Bonus_FakeHoles"}},
        {"KestruneTools.ECSGame.Level+State", {"inMenu", "playing", "win", "lose"}},
        {"KestruneTools.ECSGame.Player.Money.CurrencyType", {"Soft", "Hard"}},
        {"KestruneTools.ECSGame.Player.Money.MoneySoaking+State", {"Explosion", "FirstAddingDelay", "AddingMoney"}},
    };
    return m;
}

}  // namespace SaveTestData
