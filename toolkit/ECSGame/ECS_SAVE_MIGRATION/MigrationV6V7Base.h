#pragma once
// Generated step base for data version 6 to 7: it declares one method per schema difference
// between the two stored schemas; the schemas agree on every saved record, so it declares none.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"


namespace KestruneTools::ECSGame::DataMigration {

class MigrationV6V7Base : public Migration {
protected:
    MigrationV6V7Base() = default;
};

}  // namespace KestruneTools::ECSGame::DataMigration
