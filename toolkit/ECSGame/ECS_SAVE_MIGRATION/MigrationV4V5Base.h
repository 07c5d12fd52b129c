#pragma once
// Generated step base for data version 4 to 5: it declares one method per schema difference
// between the two stored schemas; the schemas agree on every saved record, so it declares none.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"


namespace KestruneTools::ECSGame::DataMigration {

class MigrationV4V5Base : public Migration {
protected:
    MigrationV4V5Base() = default;
};

}  // namespace KestruneTools::ECSGame::DataMigration
