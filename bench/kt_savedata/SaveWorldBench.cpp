// Saving and loading a full game world in the save file's layout, beside writing and parsing
// the same world (schema and entities) as JSON text with nlohmann-json.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationSettings.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

using namespace KestruneTools::ECSGame;

namespace {

using Json = nlohmann::ordered_json;

// The world a player some way into the game has: every singleton record, the closet's toys,
// two skin kinds with their lists, the framework's money, level, time and skins entities.
UnversionedWorldData FullWorld() {
    // The schema comes from the settings asset in the source tree, so the benchmark needs that
    // tree at run time. The record and field names used below have to exist in version 13, because
    // the results of Find and GetBufferMeta are dereferenced directly.
    const auto settings = DataMigration::MigrationSettings::LoadFromFile(
        std::string(KT_SOURCE_DIR) + "/" + DataMigration::MigrationSettings::kAssetPath);
    auto meta = settings.GetMetaData(13, false);
    if (!meta) throw std::runtime_error("no stored schema of version 13");
    UnversionedWorldData w;
    w.meta = *meta;
    // Creates an entity from record names and returns a reference to it. Callers finish with each
    // reference before they add the next entity, and should keep doing so, since adding may move
    // entities.
    auto add = [&](std::initializer_list<const char*> names) -> UnversionedEntity& {
        std::vector<std::string> list(names.begin(), names.end());
        return w.AddEntity(list);
    };
    // Gives entity e a buffer of n items. Each item is first created from the schema's record for
    // that buffer, then fill overwrites some fields; the fields it leaves alone keep what
    // CreateUnversionedDict gave them.
    auto list = [&](UnversionedEntity& e, const char* name, int n, auto fill) {
        auto& items = e.buffers.Set(name, {});
        for (int i = 0; i < n; ++i) {
            items.push_back(w.CreateUnversionedDict(*w.meta.GetBufferMeta(name)));
            fill(items.back(), i);
        }
    };
    add({"TipsCount"}).components.Find("TipsCount")->Set("count", std::int32_t{7});
    UnversionedEntity& closet = add({"Brodix.ClosetInfo"});
    // Toys 0 to 10 are unlocked and the other 19 locked, with star counts cycling through 0 to 3.
    // The largest hash code, 1000003 * 29 = 29000087, fits in 32 bits.
    list(closet, "Brodix.ToyInfo", 30, [](FieldMap& f, int i) {
        f.Set("isLocked", i > 10);
        f.Set("starsCount", std::int32_t{i % 4});
        f.Set("toyHashcode", std::int32_t{1000003 * i});
    });
    UnversionedEntity& loc =
        add({"KestruneTools.ECSGame.Locations.LocationsData", "KestruneTools.ECSGame.Level", "Brodix.BonusLevelIndexTag"});
    loc.components.Find("KestruneTools.ECSGame.Level")->Set("state", std::string("win"));
    add({"Brodix.BonusLevelPriority"}).components.Find("Brodix.BonusLevelPriority")->Set("levelType", std::string("Bonus_Harder"));
    add({"Brodix.RateUsData"});
    for (const char* tag : {"Brodix.LineSkin", "Brodix.HandSkin"}) {
        UnversionedEntity& e = add({tag, "Brodix.BrodixSkinsData"});
        list(e, "Brodix.BrodixSkin", 20, [](FieldMap& f, int i) {
            // Starts above the 32-bit range, so the ids 9000000000 to 9000000019 need the 64-bit
            // type. The first four skins are unlocked.
            f.Set("id", std::int64_t{9000000000} + i);
            f.Set("locked", i > 3);
        });
    }
    add({"KestruneTools.ECSGame.Player.IsPlayer", "KestruneTools.ECSGame.Player.Money.PlayerMoney",
         "KestruneTools.ECSGame.Player.Money.IncomeMultiplier"})
        .components.Find("KestruneTools.ECSGame.Player.Money.PlayerMoney")
        ->Set("amount", 1234.5);
    add({"KestruneTools.ECSGame.GameTimeData"});
    add({"KestruneTools.ECSGame.Ids"});
    add({"KestruneTools.ECSGame.Id", "KestruneTools.ECSGame.DurableProcess"});
    for (const char* kind : {"KestruneTools.ECSGame.MoneySkin", "KestruneTools.ECSGame.ProgressSkin"}) {
        UnversionedEntity& e = add({kind, "KestruneTools.ECSGame.SkinsData"});
        // Sets just the lock flag: skins 0 and 1 are open, the remaining six locked.
        list(e, "KestruneTools.ECSGame.Skin", 8, [](FieldMap& f, int i) { f.Set("locked", i > 1); });
    }
    return w;
}

// Builds the world on the first call and hands out the same constant object afterwards, so the
// file layout and the JSON text are measured on identical data.
const UnversionedWorldData& World() {
    static const UnversionedWorldData w = FullWorld();
    return w;
}

// Picks a branch at compile time for the type held by the variant and calls itself for nested
// field maps. The lambda states Json as its return type because the branches return different
// types, such as nullptr and int.
Json ValueToJson(const UnversionedValue& v) {
    return std::visit(
        [](const auto& x) -> Json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, FieldMap>) {
                // ordered_json keeps insertion order, so the fields are written in the order of
                // Entries().
                Json o = Json::object();
                for (const auto& e : x.Entries()) o[e.name] = ValueToJson(e.value);
                return o;
            } else if constexpr (std::is_same_v<T, KestruneTools::Decimal>) {
                // Written as its four integer parts, which keeps the value exact where a double
                // could round it.
                return Json::array({x.lo, x.mid, x.hi, x.flags});
            } else if constexpr (std::is_same_v<T, char16_t>) {
                // Stored as the number of its code unit, so u'A' becomes 65.
                return static_cast<int>(x);
            } else {
                return x;
            }
        },
        v.Base());
}

// Writes each schema record as an object with its full name and a list of [type, name] pairs.
// Json::array is spelled out for the pairs because nlohmann-json may turn a brace list of
// string-led pairs into an object.
Json RecordsToJson(const std::vector<SerializedStructMetaData>& list) {
    Json a = Json::array();
    for (const auto& r : list) {
        Json fields = Json::array();
        for (const auto& f : r.fields) fields.push_back(Json::array({f.typeFullName, f.name}));
        a.push_back({{"fullName", r.fullName}, {"fields", fields}});
    }
    return a;
}

// Puts the schema and the entities into one tree. Each entity holds its components as name to
// fields and its buffers as name to a list of fields; one without buffers still writes an empty
// object.
Json WorldToJson(const UnversionedWorldData& w) {
    Json enums = Json::array();
    for (const auto& e : w.meta.enums) enums.push_back({{"fullName", e.fullName}, {"values", e.values}});
    Json entities = Json::array();
    for (const auto& e : w.entities) {
        Json comps = Json::object();
        for (const auto& [name, map] : e.components) comps[name] = ValueToJson(map);
        Json bufs = Json::object();
        for (const auto& [name, items] : e.buffers) {
            Json a = Json::array();
            for (const auto& item : items) a.push_back(ValueToJson(item));
            bufs[name] = a;
        }
        entities.push_back({{"components", comps}, {"buffers", bufs}});
    }
    return {{"version", w.meta.version},
            {"components", RecordsToJson(w.meta.components)},
            {"serializedStructs", RecordsToJson(w.meta.serializedStructs)},
            {"buffers", RecordsToJson(w.meta.buffers)},
            {"enums", enums},
            {"entities", entities}};
}

void BM_SaveFileLayout(benchmark::State& state) {
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = World().ToBytes();
        // The world doesn't change between iterations, so the size of the last result stands for
        // them all.
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveFileLayout)->Unit(benchmark::kMicrosecond);

void BM_LoadFileLayout(benchmark::State& state) {
    // Serialised once before timing, so the loop measures reading alone, together with freeing
    // each loaded world.
    const auto bytes = World().ToBytes();
    for (auto _ : state) {
        auto w = UnversionedWorldData::FromBytes(bytes);
        benchmark::DoNotOptimize(w->entities.size());
    }
}
BENCHMARK(BM_LoadFileLayout)->Unit(benchmark::kMicrosecond);

void BM_SaveJson(benchmark::State& state) {
    std::size_t size = 0;
    for (auto _ : state) {
        // Building the Json tree is part of the measured work, as is dump(), which without an
        // indent argument writes compact text. The byte counter therefore shows JSON with no added
        // whitespace.
        std::string text = WorldToJson(World()).dump();
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveJson)->Unit(benchmark::kMicrosecond);

void BM_LoadJson(benchmark::State& state) {
    const std::string text = WorldToJson(World()).dump();
    for (auto _ : state) {
        // Stops at the parsed tree and doesn't turn it back into an UnversionedWorldData, whereas
        // BM_LoadFileLayout ends with a usable world.
        Json j = Json::parse(text);
        benchmark::DoNotOptimize(j.size());
    }
}
BENCHMARK(BM_LoadJson)->Unit(benchmark::kMicrosecond);

}  // namespace
