#pragma once
// Generated step base for data version 1 to 2: it declares one method per schema difference
// between the two stored schemas; the schemas agree on every saved record, so it declares none.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"


namespace KestruneTools::ECSGame::DataMigration {

class MigrationV1V2Base : public Migration {
protected:
    MigrationV1V2Base() = default;
};

}  // namespace KestruneTools::ECSGame::DataMigration
