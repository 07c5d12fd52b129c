#pragma once
// The game's step from data version 9 to 10. Nothing but the copy under the new schema.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationV9V10Base.h"

namespace Sewing {

class MigrationV9V10 : public KestruneTools::ECSGame::DataMigration::MigrationV9V10Base {
public:
    MigrationV9V10() = default;
};

}  // namespace Sewing
