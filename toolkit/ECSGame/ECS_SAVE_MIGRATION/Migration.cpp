/*
 * Brings a loaded save up to the current schema version, one version at a time. EnsureUpToDate
 * decides whether anything is needed and calls Migrate, which picks the registered class for each
 * step and lets RunStep copy the entities into a new world. There the schema differences are
 * walked, and Apply turns each into a method name, looks it up among the step's registered methods
 * and runs it. Handlers change the new world, while old field values are read from the old one. A
 * step counts only after the new world passes verification.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"

#include "platform/base/Log.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationManager.h"
#include "toolkit/core/Utils/Hashing.h"

#include <fmt/format.h>

#include <algorithm>

namespace KestruneTools::ECSGame::DataMigration {

namespace {

constexpr int kFirstGeneratedStep = 1;
constexpr int kLastGeneratedStep = 12;

// Built on first use with one entry per step, V1V2 to V12V13, which have no factory and serve as
// names to derive from. RegisterClass appends to the same list, so pointers into it hold only
// until the next registration.
std::vector<Migration::ClassInfo>& ClassList() {
    static std::vector<Migration::ClassInfo> list = [] {
        std::vector<Migration::ClassInfo> bases;
        for (int v = kFirstGeneratedStep; v <= kLastGeneratedStep; ++v)
            bases.push_back({fmt::format("KestruneTools.ECSGame.DataMigration.MigrationV{0}V{1}Base", v, v + 1), "",
                             nullptr});
        return bases;
    }();
    return list;
}

const Migration::ClassInfo* FindClass(const std::string& fullName) {
    for (const auto& c : ClassList())
        if (c.fullName == fullName) return &c;
    return nullptr;
}

// Follows base names upward, so an indirect subclass counts too, and a class does not count as its
// own base. The walk ends at an empty or unregistered base name, and the guard stops it if the
// registered names form a loop.
bool DerivesFrom(const Migration::ClassInfo& c, const std::string& baseFullName) {
    const Migration::ClassInfo* cur = &c;
    for (std::size_t guard = 0; guard <= ClassList().size() && cur; ++guard) {
        if (cur->baseFullName == baseFullName) return true;
        cur = cur->baseFullName.empty() ? nullptr : FindClass(cur->baseFullName);
    }
    return false;
}

// The owner chain of a field inside one record value: descends from the record through the
// struct fields pk..p1 (parentFields = [F, p1..pk]); each entry is one field map passed.
template <class Map>
std::vector<Map*> OwnerChain(Map* root, const std::vector<std::string>& parentFields) {
    std::vector<Map*> chain{root};
    // For [hp, stats, body] the chain is root, root.body, root.body.stats. Index 0, the field
    // itself, is left out because it may be missing on one side, as with an added field.
    for (std::size_t i = parentFields.size(); i-- > 1;) {
        auto* next = chain.back()->Find(parentFields[i]);
        auto* map = next ? next->template Get<FieldMap>() : nullptr;
        if (!map) throw SaveDataError("owner chain cannot be followed through field " + parentFields[i]);
        chain.push_back(map);
    }
    return chain;
}

std::string WhereOf(const MetaDataChange& c) {
    std::string where;
    // [hp, stats, body] in a type with the short name Unit gives stats_body_Unit. The new schema's
    // short name is used even for removed fields, and registered method names must match that.
    for (std::size_t i = 1; i < c.parentFields.size(); ++i) where += c.parentFields[i] + "_";
    auto it = c.newToShort.find(c.parentTypeFullName);
    return where + (it == c.newToShort.end() ? c.parentTypeFullName : it->second);
}

std::string ShortIn(const std::map<std::string, std::string>& names, const std::string& full) {
    auto it = names.find(full);
    return it == names.end() ? full : it->second;
}

}  // namespace

Migration::Environment& Migration::environment() {
    static Environment env;
    return env;
}

const MigrationSettings& Migration::Settings() {
    if (environment().settings) return environment().settings();
    static const MigrationSettings asset = MigrationSettings::LoadAsset();
    return asset;
}

void Migration::RegisterClass(ClassInfo info) {
    // The first registration of a name wins, so the generated bases cannot be replaced.
    // RegisterMethod is the reverse: a later method of the same name takes over.
    if (FindClass(info.fullName)) return;
    ClassList().push_back(std::move(info));
}

const std::vector<Migration::ClassInfo>& Migration::MigrationClasses() { return ClassList(); }

std::string Migration::ShortClassName(const std::string& fullName) {
    const auto dot = fullName.rfind('.');
    return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}

void Migration::RegisterMethod(std::string name, Method method) { methods_[std::move(name)] = std::move(method); }

const Migration::Method* Migration::FindMethod(const std::string& name) const {
    auto it = methods_.find(name);
    return it == methods_.end() ? nullptr : &it->second;
}

std::vector<std::string> Migration::MethodNames() const {
    std::vector<std::string> names;
    for (const auto& [n, m] : methods_) names.push_back(n);
    return names;
}

// Stops the migration rather than skipping a difference that no method handles; Migrate does not
// catch the exception.
const Migration::Method& Migration::Require(const std::string& name) const {
    if (const Method* m = FindMethod(name)) return *m;
    throw SaveDataError("migration method " + name + " is missing");
}

// Null for an entity that a handler created during the step, since the maps are filled only when
// RunStep copies the old entities.
UnversionedEntity* Migration::GetOldEntity(UnversionedEntity* newEntity) const {
    auto it = getOldEntity_.find(newEntity);
    return it == getOldEntity_.end() ? nullptr : it->second;
}

UnversionedEntity* Migration::GetNewEntity(UnversionedEntity* oldEntity) const {
    auto it = getNewEntity_.find(oldEntity);
    return it == getNewEntity_.end() ? nullptr : it->second;
}

void Migration::RenameComponent(const std::string& oldFullName, const std::string& newFullName) {
    for (auto& e : newWorld->entities) {
        if (const FieldMap* v = e.components.Find(oldFullName)) {
            // Copied first, because v points into the map that Remove changes. A component already
            // stored under the new name is replaced, and the old world keeps the old name.
            FieldMap copy = *v;
            e.components.Remove(oldFullName);
            e.components.Set(newFullName, std::move(copy));
        }
    }
}

std::pair<const FieldMap*, FieldMap*> Migration::TopLevelOwners(const MigrationCall& c) {
    if (c.owners.size() != 1 || !c.owners[0].first || !c.owners[0].second)
        throw SaveDataError("migration method expects a top-level field");
    return c.owners[0];
}

Migration::Method Migration::TypeAdded(TypeAddedFn fn) {
    return [fn](MigrationCall& c) -> UnversionedValue {
        fn(*c.typeMeta, *c.oldWorld, *c.newWorld);
        return {};
    };
}

Migration::Method Migration::ComponentRemoved(ComponentRemovedFn fn) {
    return [fn](MigrationCall& c) -> UnversionedValue {
        fn(*c.removedComponent, *c.oldEntity, *c.newEntity, *c.oldWorld, *c.newWorld);
        return {};
    };
}

Migration::Method Migration::BufferRemoved(BufferRemovedFn fn) {
    return [fn](MigrationCall& c) -> UnversionedValue {
        fn(*c.removedBuffer, *c.oldEntity, *c.newEntity, *c.oldWorld, *c.newWorld);
        return {};
    };
}

// An added type calls its method once for the whole world, even when no entity exists. A removed
// type calls it once per entity that holds it, and a field change once per component value or list
// item. Methods are found by a name built from the difference, so the spelling below must agree
// with the registered names.
void Migration::Apply(const MetaDataChange& change) {
    MigrationCall call;
    call.oldWorld = oldWorld;
    call.newWorld = newWorld;
    const std::string& parent = change.parentTypeFullName;

    switch (change.changeType) {
        case ChangeType::AddComponent:
        case ChangeType::AddBuffer: {
            const bool component = change.changeType == ChangeType::AddComponent;
            const std::string name = std::string(component ? "OnComponent_" : "OnBuffer_") +
                                     ShortIn(change.newToShort, change.newTypeFullName) + "_Added";
            const auto* desc = component ? newWorld->meta.GetComponentMeta(change.newTypeFullName)
                                         : newWorld->meta.GetBufferMeta(change.newTypeFullName);
            call.typeMeta = desc;
            Require(name)(call);
            return;
        }
        case ChangeType::RemoveComponent:
        case ChangeType::RemoveBuffer: {
            const bool component = change.changeType == ChangeType::RemoveComponent;
            const std::string name = std::string(component ? "OnComponent_" : "OnBuffer_") +
                                     ShortIn(change.oldToShort, change.oldTypeFullName) + "_Removed";
            for (auto& e : newWorld->entities) {
                call.oldEntity = GetOldEntity(&e);
                call.newEntity = &e;
                if (component) {
                    const FieldMap* v = e.components.Find(change.oldTypeFullName);
                    if (!v) continue;
                    // The handler gets a copy and finds the new entity already without the
                    // component. The pointer in call is good only until the handler returns, so it
                    // must copy what it keeps.
                    FieldMap taken = *v;
                    e.components.Remove(change.oldTypeFullName);
                    call.removedComponent = &taken;
                    Require(name)(call);
                } else {
                    const auto* v = e.buffers.Find(change.oldTypeFullName);
                    if (!v) continue;
                    std::vector<FieldMap> taken = *v;
                    e.buffers.Remove(change.oldTypeFullName);
                    call.removedBuffer = &taken;
                    Require(name)(call);
                }
            }
            return;
        }
        default: break;
    }

    // Field and enum changes: for every owner of the field in every new entity.
    const std::string& field = change.parentFields.front();
    const std::string where = WhereOf(change);
    const EnumMetaData* oldEnum = nullptr;
    const EnumMetaData* newEnum = nullptr;
    std::string name;
    // With the short names int and Unit, an added field hp inside the struct field stats gives
    // OnField_int_hp_Added_In_stats_Unit.
    switch (change.changeType) {
        case ChangeType::AddField:
            name = "OnField_" + ShortIn(change.newToShort, change.newTypeFullName) + "_" + field + "_Added_In_" + where;
            break;
        case ChangeType::RemoveField:
            name = "OnField_" + ShortIn(change.oldToShort, change.oldTypeFullName) + "_" + field + "_Removed_In_" + where;
            break;
        case ChangeType::ConvertField:
            name = "OnField_" + field + "_ConvertFrom_" + ShortIn(change.oldToShort, change.oldTypeFullName) + "_To_" +
                   ShortIn(change.newToShort, change.newTypeFullName) + "_In_" + where;
            break;
        case ChangeType::EnumChanged:
            oldEnum = oldWorld->meta.GetEnumMeta(change.oldTypeFullName);
            newEnum = newWorld->meta.GetEnumMeta(change.newTypeFullName);
            if (!oldEnum || !newEnum) throw SaveDataError("enum " + change.oldTypeFullName + " missing from a schema");
            break;
        default: return;
    }

    auto handleOwner = [&](const FieldMap& oldRoot, FieldMap& newRoot) {
        // Both chains follow the same field path, so they have equal length and pair up by index;
        // a struct missing on either side throws. The pairs are stored in reverse, so owners[0] is
        // the field's direct owner.
        auto oldChain = OwnerChain(&oldRoot, change.parentFields);
        auto newChain = OwnerChain(&newRoot, change.parentFields);
        call.owners.clear();
        for (std::size_t i = oldChain.size(); i-- > 0;) call.owners.emplace_back(oldChain[i], newChain[i]);
        const FieldMap& oldOwner = *oldChain.back();
        FieldMap& newOwner = *newChain.back();
        const UnversionedValue* oldValue = oldOwner.Find(field);
        call.oldValue = oldValue;
        switch (change.changeType) {
            case ChangeType::AddField: newOwner.Set(field, Require(name)(call)); break;
            case ChangeType::RemoveField: {
                if (!oldValue) throw SaveDataError("field " + field + " is missing in " + parent);
                const UnversionedValue kept = *oldValue;
                call.oldValue = &kept;
                // Removed before the handler runs, so a value the handler sets under the same name
                // survives.
                newOwner.Remove(field);
                Require(name)(call);
                break;
            }
            case ChangeType::ConvertField:
                if (!oldValue) throw SaveDataError("field " + field + " is missing in " + parent);
                newOwner.Set(field, Require(name)(call));
                break;
            case ChangeType::EnumChanged: {
                const std::string* text = oldValue ? oldValue->Get<std::string>() : nullptr;
                // With old values {A, B} and new values {A, C}, a stored A stays untouched and a
                // stored B needs a method. A removed value that no owner holds needs none, and a
                // text unknown to the old enum is left as it is.
                if (!text || oldEnum->HasValue(*text) == false || newEnum->HasValue(*text)) break;
                const std::string method = "On_Field_" + ShortIn(change.oldToShort, change.oldTypeFullName) + "_" +
                                           field + "_Value_" + *text + "_Removed_In_" + where;
                newOwner.Set(field, Require(method)(call));
                break;
            }
            default: break;
        }
    };

    for (auto& e : newWorld->entities) {
        UnversionedEntity* old = GetOldEntity(&e);
        call.newEntity = &e;
        call.oldEntity = old;
        if (FieldMap* newComp = e.components.Find(parent)) {
            // Read from the old world, so results of earlier changes do not show up as old values.
            // If a handler gave this component to an entity that lacked it in the old world, there
            // is no counterpart and a field change in the type throws.
            const FieldMap* oldComp = old ? old->components.Find(parent) : nullptr;
            if (!oldComp) throw SaveDataError("component " + parent + " has no counterpart in the old world");
            handleOwner(*oldComp, *newComp);
        }
        if (auto* newItems = e.buffers.Find(parent)) {
            const auto* oldItems = old ? old->buffers.Find(parent) : nullptr;
            // Items are paired by index, so a handler that ran earlier in the step must not have
            // changed the length or order of a list whose item type still has field changes.
            if (!oldItems || oldItems->size() != newItems->size())
                throw SaveDataError("list " + parent + " has no counterpart in the old world");
            for (std::size_t i = 0; i < newItems->size(); ++i) handleOwner((*oldItems)[i], (*newItems)[i]);
        }
    }
}

// `to` must come with its schema set and no entities, since the copies are appended.
// OnMetaDataChange sees each difference after Apply has dealt with it, and OnAfterMigration can
// still adjust the world before Verify judges it.
bool Migration::RunStep(UnversionedWorldData& from, UnversionedWorldData& to, std::string& report) {
    oldWorld = &from;
    newWorld = &to;
    getOldEntity_.clear();
    getNewEntity_.clear();
    for (auto& e : from.entities) {
        UnversionedEntity& copy = to.entities.emplace_back(e);  // field maps are values: a deep copy
        // Both maps hold entity addresses, so neither world's entities may move while the step
        // runs.
        getOldEntity_[&copy] = &e;
        getNewEntity_[&e] = &copy;
    }
    // The walk meets types and fields in key order; the worlds keep their declared order.
    const WorldMetaData oldSorted = from.meta.SortedCopy();
    const WorldMetaData newSorted = to.meta.SortedCopy();
    MigrationManager::IterateMetaDataDiffs(oldSorted, newSorted, [&](const MetaDataChange& change) {
        Apply(change);
        OnMetaDataChange(change, from, to);
    });
    OnAfterMigration(from, to);
    auto [ok, text] = to.Verify();
    report = std::move(text);
    return ok;
}

std::pair<bool, std::optional<UnversionedWorldData>> Migration::Migrate(const UnversionedWorldData& dataToMigrate) {
    const int current = environment().currentVersion();
    const MigrationSettings& settings = Settings();
    UnversionedWorldData data = dataToMigrate;
    // From version 3 with current 5 the loop makes 3 to 4, then 4 to 5, and returns. Progress
    // comes from the version inside the stored schema, which must equal v + 1. The test for being
    // finished comes after a step, so callers must pass data older than current.
    while (true) {
        const int v = data.meta.version;
        engine::Log::Info("starting migration from v{0} to v{1}", v, v + 1);
        std::optional<WorldMetaData> newMeta = settings.GetMetaData(v + 1, true);
        if (!newMeta) {
            engine::Log::Error("cant find meta for version {0}", v + 1);
            return {false, std::nullopt};
        }
        std::optional<WorldMetaData> storedMeta = settings.GetMetaData(v, true);
        if (!storedMeta) {
            engine::Log::Error("save is done not on verson {0}", v);
            throw SaveDataError(fmt::format("no stored schema for version {0}", v));
        }
        // The same version number does not prove the same schema. A save whose schema differs from
        // the stored one is refused before any handler runs.
        if (*storedMeta != data.meta) {
            engine::Log::Error("save is done not on verson {0}", v);
            auto detail = [](const WorldMetaData& m) {
                return fmt::format("{0}, {1}, meta=\n{2}", m.version, StringHash(m.EncodeToString()), m.ToString());
            };
            engine::Log::Info("from settings = " + detail(*storedMeta));
            engine::Log::Info("from save = " + detail(data.meta));
            return {false, std::nullopt};
        }

        const std::string baseName = fmt::format("MigrationV{0}V{1}Base", v, v + 1);
        const ClassInfo* base = nullptr;
        for (const auto& c : MigrationClasses())
            if (ShortClassName(c.fullName) == baseName) {
                base = &c;
                break;
            }
        if (!base) {
            engine::Log::Error("cant find class with name " + baseName);
            return {false, std::nullopt};
        }
        std::vector<const ClassInfo*> derived;
        for (const auto& c : MigrationClasses())
            if (DerivesFrom(c, base->fullName)) derived.push_back(&c);
        if (derived.empty()) {
            engine::Log::Error("Derive your migration class from " + baseName + " to implement migration");
            return {false, std::nullopt};
        }
        if (derived.size() > 1) {
            std::string names;
            for (std::size_t i = 0; i < derived.size(); ++i) names += (i ? "," : "") + derived[i]->fullName;
            engine::Log::Error("Only one class should be derived from {0}, but found {1} {2}", baseName,
                               derived.size(), names);
            return {false, std::nullopt};
        }
        if (!derived[0]->create) throw SaveDataError("migration class " + derived[0]->fullName + " cannot be created");

        std::unique_ptr<Migration> step = derived[0]->create();
        UnversionedWorldData next;
        next.meta = std::move(*newMeta);
        std::string report;
        if (!step->RunStep(data, next, report)) {
            engine::Log::Error(report);
            return {false, std::nullopt};
        }
        if (v + 1 >= current) return {true, std::move(next)};
        data = std::move(next);
    }
}

bool Migration::EnsureUpToDate(std::optional<UnversionedWorldData>& data,
                               const std::function<void(int, int)>& onMigratedFromTo) {
    const int current = environment().currentVersion();
    // Comes before the data check, so in a non-release build the callback can fire even without a
    // save; -1 turns this off.
    if (!environment().isRelease() && onMigratedFromTo && Settings().debugShowMigrationFrom != -1)
        onMigratedFromTo(Settings().debugShowMigrationFrom, current);
    if (!data) return false;
    const int v = data->meta.version;
    if (v == current) return true;
    if (v > current) {
        engine::Log::Error("saved data (v{0}) is newer than current game version (v{1})", v, current);
        return false;
    }
    auto [ok, result] = Migrate(*data);
    // A failed migration leaves data empty, whereas a save that is too new stays in place above.
    // If Migrate throws, this line is not reached and data is unchanged.
    data = std::move(result);
    if (!ok) return false;
    // Reported once for the whole jump, for example (3, 5), not for each step.
    if (onMigratedFromTo) onMigratedFromTo(v, current);
    return true;
}

}  // namespace KestruneTools::ECSGame::DataMigration
