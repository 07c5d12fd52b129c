#pragma once
// Compares an older and a newer save schema and reports every difference that matters to
// saved data: component and list element types added or removed, and inside the records
// both schemas share (and their struct fields) fields added, removed or retyped and enums
// whose value names changed.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MetaDataChange.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaData.h"

#include <functional>
#include <string>

namespace KestruneTools::ECSGame::DataMigration {

class MigrationManager {
public:
    using ChangeListener = std::function<void(const MetaDataChange&)>;

    // Reports follow the schemas' list order: added then removed components, added then
    // removed list elements, then field differences of shared components and of shared list
    // elements. Throws SaveDataError when a schema's short names cannot be made.
    static void IterateMetaDataDiffs(const WorldMetaData& oldMeta, const WorldMetaData& newMeta,
                                     const ChangeListener& onChange);
    // One line per difference appended to sb; returns the number of differences.
    static int LogDiffs(const WorldMetaData& oldMeta, const WorldMetaData& newMeta, std::string& sb);
};

}  // namespace KestruneTools::ECSGame::DataMigration
