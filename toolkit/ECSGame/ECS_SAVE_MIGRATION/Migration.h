#pragma once
// Brings a loaded save up to the game's data version, one version at a time. Each step
// v -> v+1 copies the world under the stored schema of v+1, walks the differences between the
// two stored schemas and calls, for each, the migration method of the step's class named
// after the difference ("OnField_Int32_openedToysCount_Added_In_ClosetInfo"). Step classes
// derive from the generated base "MigrationV{v}V{v+1}Base", whose constructor registers its
// methods under those names; exactly one class derives from each base.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MetaDataChange.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationSettings.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/SaveDataError.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace KestruneTools::ECSGame::DataMigration {

// The arguments of one migration-method call; which members are set depends on the change.
struct MigrationCall {
    const SerializedStructMetaData* typeMeta = nullptr;  // added component or list element
    FieldMap* removedComponent = nullptr;                // taken out of the new entity
    std::vector<FieldMap>* removedBuffer = nullptr;      // taken out of the new entity
    const UnversionedValue* oldValue = nullptr;          // removed or converted field
    // (old owner, new owner) field maps from the innermost outward; a top-level field has one.
    std::vector<std::pair<const FieldMap*, FieldMap*>> owners;
    UnversionedEntity* oldEntity = nullptr;
    UnversionedEntity* newEntity = nullptr;
    UnversionedWorldData* oldWorld = nullptr;
    UnversionedWorldData* newWorld = nullptr;
};

class Migration {
public:
    using Method = std::function<UnversionedValue(MigrationCall&)>;
    using Factory = std::function<std::unique_ptr<Migration>()>;

    struct ClassInfo {
        std::string fullName;      // "Sewing.MigrationV1V2"
        std::string baseFullName;  // the class it derives from directly ("" for none)
        Factory create;            // empty for abstract classes
    };

    // What the engine needs of the game: its data version, whether the build mode is
    // Release, and the stored schemas.
    struct Environment {
        std::function<int()> currentVersion = [] { return 1; };
        std::function<bool()> isRelease = [] { return false; };
        std::function<const MigrationSettings&()> settings;  // default: the content asset
    };
    static Environment& environment();
    static const MigrationSettings& Settings();

    virtual ~Migration() = default;

    // True when the data is of the current version or was migrated to it; data then holds
    // the world to rebuild from. After a failed migration data is empty; a save newer than
    // the game is left as it is.
    static bool EnsureUpToDate(std::optional<UnversionedWorldData>& data,
                               const std::function<void(int, int)>& onMigratedFromTo);
    // (ok, migrated data); the data itself is never changed.
    static std::pair<bool, std::optional<UnversionedWorldData>> Migrate(const UnversionedWorldData& dataToMigrate);

    // The step class list: the toolkit's generated bases, then the classes registered here
    // (the game's steps), in registration order. Registering a name twice does nothing.
    static void RegisterClass(ClassInfo info);
    static const std::vector<ClassInfo>& MigrationClasses();
    static std::string ShortClassName(const std::string& fullName);

    // The method registered under that exact name, or null.
    const Method* FindMethod(const std::string& name) const;
    std::vector<std::string> MethodNames() const;

    UnversionedEntity* GetOldEntity(UnversionedEntity* newEntity) const;
    UnversionedEntity* GetNewEntity(UnversionedEntity* oldEntity) const;

    // Helpers a step may use.
    void RenameComponent(const std::string& oldFullName, const std::string& newFullName);
    // For every entity of the old world holding the component, passes the field's old value
    // to `change` and stores the result in that field of the matching component of the new
    // world. False when no entity held the component. Throws SaveDataError when an old value
    // is missing or of another kind than T, or when the new world has no matching component.
    template <class T>
    bool ChangeComponentField(const std::string& componentFullName, const std::string& fieldName,
                              const std::function<T(T)>& change) {
        bool any = false;
        for (auto& old : oldWorld->entities) {
            const FieldMap* oldComp = old.components.Find(componentFullName);
            if (!oldComp) continue;
            any = true;
            const UnversionedValue* v = oldComp->Find(fieldName);
            const T* typed = v ? v->Get<T>() : nullptr;
            if (!typed)
                throw SaveDataError("field " + fieldName + " of " + componentFullName + " holds " +
                                    (v ? v->KindFullName() : std::string("nothing")) + " in the old world");
            UnversionedEntity* target = GetNewEntity(&old);
            FieldMap* newComp = target ? target->components.Find(componentFullName) : nullptr;
            if (!newComp) throw SaveDataError("component " + componentFullName + " has no counterpart in the new world");
            newComp->Set(fieldName, UnversionedValue(change(*typed)));
        }
        return any;
    }
    template <class T>
    static T GetFieldRenamedFrom(const std::string& oldFieldName, const FieldMap& oldOwner) {
        const UnversionedValue* v = oldOwner.Find(oldFieldName);
        const T* typed = v ? v->Get<T>() : nullptr;
        if (!typed) throw SaveDataError("old field " + oldFieldName + " is missing or of another kind");
        return *typed;
    }

    UnversionedWorldData* oldWorld = nullptr;
    UnversionedWorldData* newWorld = nullptr;

protected:
    Migration() = default;

    virtual void OnMetaDataChange(const MetaDataChange&, UnversionedWorldData&, UnversionedWorldData&) {}
    virtual void OnAfterMigration(UnversionedWorldData&, UnversionedWorldData&) {}

    void RegisterMethod(std::string name, Method method);

    // Adapters from the typed method shapes to a registered method. A typed field method
    // takes a top-level field's owners; values of another kind than declared throw.
    using TypeAddedFn = std::function<void(const SerializedStructMetaData&, UnversionedWorldData&, UnversionedWorldData&)>;
    static Method TypeAdded(TypeAddedFn fn);
    using ComponentRemovedFn = std::function<void(FieldMap&, UnversionedEntity&, UnversionedEntity&,
                                                  UnversionedWorldData&, UnversionedWorldData&)>;
    static Method ComponentRemoved(ComponentRemovedFn fn);
    using BufferRemovedFn = std::function<void(std::vector<FieldMap>&, UnversionedEntity&, UnversionedEntity&,
                                               UnversionedWorldData&, UnversionedWorldData&)>;
    static Method BufferRemoved(BufferRemovedFn fn);

    template <class T>
    using FieldAddedFn = std::function<T(const FieldMap&, FieldMap&, UnversionedEntity&, UnversionedEntity&,
                                         UnversionedWorldData&, UnversionedWorldData&)>;
    template <class T>
    static Method FieldAdded(FieldAddedFn<T> fn) {
        return [fn](MigrationCall& c) -> UnversionedValue {
            const auto [oldOwner, newOwner] = TopLevelOwners(c);
            return UnversionedValue(fn(*oldOwner, *newOwner, *c.oldEntity, *c.newEntity, *c.oldWorld, *c.newWorld));
        };
    }
    template <class T>
    using FieldRemovedFn = std::function<void(T, const FieldMap&, FieldMap&, UnversionedEntity&, UnversionedEntity&,
                                              UnversionedWorldData&, UnversionedWorldData&)>;
    template <class T>
    static Method FieldRemoved(FieldRemovedFn<T> fn) {
        return [fn](MigrationCall& c) -> UnversionedValue {
            const auto [oldOwner, newOwner] = TopLevelOwners(c);
            fn(Typed<T>(c.oldValue), *oldOwner, *newOwner, *c.oldEntity, *c.newEntity, *c.oldWorld, *c.newWorld);
            return {};
        };
    }
    template <class From, class To>
    using FieldConvertedFn = std::function<To(From, const FieldMap&, FieldMap&, UnversionedEntity&,
                                              UnversionedEntity&, UnversionedWorldData&, UnversionedWorldData&)>;
    template <class From, class To>
    static Method FieldConverted(FieldConvertedFn<From, To> fn) {
        return [fn](MigrationCall& c) -> UnversionedValue {
            const auto [oldOwner, newOwner] = TopLevelOwners(c);
            return UnversionedValue(fn(Typed<From>(c.oldValue), *oldOwner, *newOwner, *c.oldEntity, *c.newEntity,
                                       *c.oldWorld, *c.newWorld));
        };
    }

private:
    static std::pair<const FieldMap*, FieldMap*> TopLevelOwners(const MigrationCall& c);
    template <class T>
    static T Typed(const UnversionedValue* v) {
        const T* typed = v ? v->Get<T>() : nullptr;
        if (!typed)
            throw SaveDataError("migration method argument of kind " + (v ? v->KindFullName() : std::string("null")) +
                                " does not fit its parameter");
        return *typed;
    }

    bool RunStep(UnversionedWorldData& from, UnversionedWorldData& to, std::string& report);
    void Apply(const MetaDataChange& change);
    const Method& Require(const std::string& name) const;

    std::map<std::string, Method> methods_;
    std::map<UnversionedEntity*, UnversionedEntity*> getOldEntity_;
    std::map<UnversionedEntity*, UnversionedEntity*> getNewEntity_;
};

}  // namespace KestruneTools::ECSGame::DataMigration
