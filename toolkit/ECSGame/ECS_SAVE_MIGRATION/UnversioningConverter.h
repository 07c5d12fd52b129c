#pragma once
// Moves the entity world between its live form (typed components and per-entity lists in the
// default world) and the version-independent form a save file holds (field maps, enum value
// names and scalars, described by a schema). Enum values travel as value names.
#include "platform/ecs/EntityManager.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/Value.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace KestruneTools::ECSGame {

class UnversioningConverter {
public:
    // The current schema and every live entity of the default world, in the runtime's entity
    // order (an entity holding nothing saved becomes an empty entity). The live world is not
    // changed.
    static UnversionedWorldData VersionedToUnversioned();
    // The unversioned form of one live value of `type`; none (logged "Cant unversion ...")
    // for a type that is no saved primitive, enum or record.
    static UnversionedValue FromVersionedToUnversioned(const void* value, const reflect::TypeInfo& type);

    // Destroys every entity of the default world and rebuilds it from the unversioned world.
    // False when a component, field or list had to be skipped (each logged); throws
    // SaveDataError for a value that cannot be rebuilt at all (an enum text naming no value,
    // a nested record missing a field, a field type this build does not save).
    static bool UnversionedToVersioned(const UnversionedWorldData& world);
    // The live value of one unversioned value of the named type; empty when it cannot be
    // converted (a scalar of another kind, a record value that is no field map).
    static reflect::Value UnversionedToVersioned(const UnversionedValue& value, std::string_view typeFullName,
                                                 const WorldMetaData& meta, int depth = 0);

    // Refills the table of the build's types by full name: saved records, saved enums, then
    // the eight primitive kinds.
    static void UpdateCurrentTypes();
    // The type of that full name in the table, or null.
    static const reflect::TypeInfo* GetType(std::string_view fullName);
    static const std::unordered_map<std::string, const reflect::TypeInfo*>& types();

    // Diagnostic text of a value: nested field maps indented by two spaces per level.
    static std::string ToString(const UnversionedValue& value, int indent);
    static const std::string& GetIndent(int indent);

private:
    static ecs::EntityManager& Manager();
};

}  // namespace KestruneTools::ECSGame
