#pragma once
// Generated step base for data version 9 to 10: it declares one method per schema difference
// between the two stored schemas; the schemas agree on every saved record, so it declares none.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"


namespace KestruneTools::ECSGame::DataMigration {

class MigrationV9V10Base : public Migration {
protected:
    MigrationV9V10Base() = default;
};

}  // namespace KestruneTools::ECSGame::DataMigration
