#pragma once
// Generated step base for data version 5 to 6: it declares one method per schema difference
// between the two stored schemas; the schemas agree on every saved record, so it declares none.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"


namespace KestruneTools::ECSGame::DataMigration {

class MigrationV5V6Base : public Migration {
protected:
    MigrationV5V6Base() = default;
};

}  // namespace KestruneTools::ECSGame::DataMigration
