#pragma once
// Generated step base for data version 2 to 3: it declares one method per schema difference
// between the two stored schemas; the schemas agree on every saved record, so it declares none.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"


namespace KestruneTools::ECSGame::DataMigration {

class MigrationV2V3Base : public Migration {
protected:
    MigrationV2V3Base() = default;
};

}  // namespace KestruneTools::ECSGame::DataMigration
