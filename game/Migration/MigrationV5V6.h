#pragma once
// The game's step from data version 5 to 6. Nothing but the copy under the new schema.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationV5V6Base.h"

namespace Sewing {

class MigrationV5V6 : public KestruneTools::ECSGame::DataMigration::MigrationV5V6Base {
public:
    MigrationV5V6() = default;
};

}  // namespace Sewing
