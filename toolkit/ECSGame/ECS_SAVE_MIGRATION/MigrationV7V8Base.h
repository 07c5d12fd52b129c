#pragma once
// Generated step base for data version 7 to 8: it declares one method per schema difference
// between the two stored schemas; the schemas agree on every saved record, so it declares none.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"


namespace KestruneTools::ECSGame::DataMigration {

class MigrationV7V8Base : public Migration {
protected:
    MigrationV7V8Base() = default;
};

}  // namespace KestruneTools::ECSGame::DataMigration
