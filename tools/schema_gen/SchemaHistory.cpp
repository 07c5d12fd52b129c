/*
 * Rebuilds the schema of a data version by filtering one fixed table of records, instead of
 * keeping a schema per version. SchemaOfVersion keeps the records whose version range holds the
 * asked version, then the fields whose own range holds it, and last the enums that those kept
 * fields refer to. The tables are constant and built once, so calls share no changing state and
 * may come in any order. Editing a row's range, name or position rewrites the schemas of past
 * versions too, so a new data version closes old ranges and opens new ones.
 */
#include "tools/schema_gen/SchemaHistory.h"

#include <string>
#include <vector>

namespace SchemaGen {

namespace {

using KestruneTools::ECSGame::EnumMetaData;
using KestruneTools::ECSGame::FieldMeta;
using KestruneTools::ECSGame::SerializedStructMetaData;
using KestruneTools::ECSGame::WorldMetaData;

// Lies below kFirstVersion, so a row that gives no start is present from the first version.
constexpr int kAlways = 0;
// Has to stay above kLastVersion: an open row would drop out from version 100 on.
constexpr int kStill = 99;

// Both ends of the range are inclusive, and a single number after the name sets from. A field that
// has ended must give both ends: "kAlways, 8" is last present in version 8, and a field starting
// at 9 never shares a version with it.
struct Field {
    const char* type;
    const char* name;
    int from = kAlways;
    int to = kStill;
};

enum class Kind { Component, Buffer };

// A field's range counts only while the record's own range holds. In a record that starts at 4, a
// field left at kAlways first appears in version 4.
struct Record {
    Kind kind;
    const char* fullName;
    std::vector<Field> fields;
    int from = kAlways;
    int to = kStill;
};

// Has no range of its own, because its presence follows from the fields that use it. The order of
// values matters: the sample save writes the first name as the zero value.
struct Enum {
    const char* fullName;
    std::vector<const char*> values;
};

// Short names keep the table rows narrow; the full string is what enters the schema.
const char* const I = "System.Int32";
const char* const L = "System.Int64";
const char* const B = "System.Boolean";
const char* const F = "System.Single";
const char* const D = "System.Double";

// Declaration order; the records of one kind keep this order within their list.
const std::vector<Record>& Records() {
    // Brodix.ClosetInfo shows how ranges combine: version 3 lacks it, version 8 has maxOpenedToy
    // and lastPlayedToy, version 9 has openedToysCount and lastPlayedToy, and version 12 adds
    // lastPlayedToyHashcode.
    static const std::vector<Record> records = {
        // The game's records.
        {Kind::Component, "TipsCount", {{I, "count"}}, 9},
        {Kind::Component, "Brodix.ClosetInfo",
         {{I, "maxOpenedToy", kAlways, 8}, {I, "openedToysCount", 9}, {I, "lastPlayedToy"},
          {I, "lastPlayedToyHashcode", 12}},
         4},
        {Kind::Buffer, "Brodix.ToyInfo",
         {{B, "isLocked", 9}, {I, "starsCount"}, {I, "toyHashcode"}, {F, "angle", kAlways, 8},
          {F, "x", kAlways, 8}, {F, "y", kAlways, 8}},
         4},
        {Kind::Component, "Brodix.BonusLevelIndexTag", {{I, "levelIndex"}}, 12},
        {Kind::Component, "Brodix.BonusLevelPriority",
         {{B, "hasPriority"}, {"Brodix.LevelType", "levelType"}, {I, "priorityIndex"}, {I, "currentTypeIndex"}},
         12},
        {Kind::Component, "Brodix.RateUsData", {{I, "showTimes"}, {F, "lastShownTime", kAlways, 3}}},
        {Kind::Component, "Brodix.LineSkin", {{B, "_"}}, 9},
        {Kind::Component, "Brodix.HandSkin", {{B, "_"}}, 13},
        {Kind::Component, "Brodix.NeedleSkin", {{B, "_"}}, 9},
        {Kind::Component, "Brodix.CupboardSkin", {{B, "_"}}, 9},
        {Kind::Buffer, "Brodix.BrodixSkin", {{L, "id"}, {B, "locked"}, {B, "bought"}, {B, "shownAvailable", 11}}, 9},
        {Kind::Component, "Brodix.BrodixSkinsData", {{I, "activeSkinIndex"}}, 9},
        // The framework's records, unchanged through every version.
        {Kind::Component, "KestruneTools.ECSGame.DurableProcess",
         {{F, "elapsed"}, {F, "duration"}, {B, "paused"}, {F, "_speedMinus1"}, {B, "ticksOffline"}}},
        {Kind::Component, "KestruneTools.ECSGame.Id", {{L, "id"}}},
        {Kind::Component, "KestruneTools.ECSGame.Ids", {{L, "maxUsedId"}}},
        {Kind::Buffer, "KestruneTools.ECSGame.StringChar", {{I, "charInt"}}},
        {Kind::Component, "KestruneTools.ECSGame.GameTimeData",
         {{L, "lastOnlineTimestamp"}, {F, "totalOnlineTime"}, {F, "totalOfflineTime"}}},
        {Kind::Component, "KestruneTools.ECSGame.Level",
         {{"KestruneTools.ECSGame.Level+State", "state"}, {I, "levelsPlayed"}}},
        {Kind::Component, "KestruneTools.ECSGame.MoneySkin", {{B, "_"}}},
        {Kind::Component, "KestruneTools.ECSGame.ProgressSkin", {{I, "percentsProgress"}, {I, "skinIndToUnlock"}}},
        {Kind::Buffer, "KestruneTools.ECSGame.Skin", {{B, "locked"}}},
        {Kind::Component, "KestruneTools.ECSGame.SkinsData", {{I, "activeSkinInd"}}},
        {Kind::Component, "KestruneTools.ECSGame.Player.IsPlayer", {{B, "ignored"}}},
        {Kind::Component, "KestruneTools.ECSGame.Player.Money.IncomeMultiplier", {{D, "multiplier"}}},
        {Kind::Component, "KestruneTools.ECSGame.Player.Money.PlayerMoney",
         {{D, "amount"}, {D, "income"}, {F, "remainingToUpdate"}}},
        {Kind::Component, "KestruneTools.ECSGame.Player.Money.MoneySoaking",
         {{"KestruneTools.ECSGame.Player.Money.MoneySoaking+State", "state"},
          {"KestruneTools.ECSGame.Player.Money.CurrencyType", "currency"},
          {D, "totalIncome"},
          {I, "moneyChunksCompleted"},
          {B, "bonus"}}},
        {Kind::Component, "KestruneTools.ECSGame.Locations.LocationsData", {{I, "currLocationInd"}}},
    };
    return records;
}

const std::vector<Enum>& Enums() {
    static const std::vector<Enum> enums = {
        {"Brodix.LevelType",
         {"Regular", "Bonus_Harder", "Bonus_StarChain", "Bonus_SewChain", "Bonus_DifferentThreads", "Bonus_FakeHoles"}},
        {"KestruneTools.ECSGame.Level+State", {"inMenu", "playing", "win", "lose"}},
        {"KestruneTools.ECSGame.Player.Money.CurrencyType", {"Soft", "Hard"}},
        {"KestruneTools.ECSGame.Player.Money.MoneySoaking+State", {"Explosion", "FirstAddingDelay", "AddingMoney"}},
    };
    return enums;
}

bool In(int version, int from, int to) { return version >= from && version <= to; }

}  // namespace

// The version is not checked against the known range. Version 14 gives the same records as 13,
// with only the number differing.
WorldMetaData SchemaOfVersion(int version) {
    WorldMetaData m;
    m.version = version;
    for (const Record& r : Records()) {
        if (!In(version, r.from, r.to)) continue;
        SerializedStructMetaData d;
        d.fullName = r.fullName;
        for (const Field& f : r.fields)
            if (In(version, f.from, f.to)) d.fields.push_back(FieldMeta{f.type, f.name});
        (r.kind == Kind::Component ? m.components : m.buffers).push_back(std::move(d));
    }
    // Has to run after the records are filtered, since it searches the fields that were kept.
    // Brodix.LevelType is thus absent in version 11 and present from 12, when
    // Brodix.BonusLevelPriority starts.
    for (const Enum& e : Enums()) {
        // One flag per enum, so an enum used by several fields is still listed once.
        bool used = false;
        for (const auto* list : {&m.components, &m.buffers})
            for (const auto& d : *list)
                for (const auto& f : d.fields) used = used || f.typeFullName == e.fullName;
        if (used) m.enums.push_back(EnumMetaData(e.fullName, {e.values.begin(), e.values.end()}));
    }
    return m;
}

}  // namespace SchemaGen
