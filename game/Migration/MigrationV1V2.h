#pragma once
// The game's step from data version 1 to 2. Nothing but the copy under the new schema.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationV1V2Base.h"

namespace Sewing {

class MigrationV1V2 : public KestruneTools::ECSGame::DataMigration::MigrationV1V2Base {
public:
    MigrationV1V2() = default;
};

}  // namespace Sewing
