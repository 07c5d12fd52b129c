#pragma once
// The game's step from data version 2 to 3. Nothing but the copy under the new schema.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationV2V3Base.h"

namespace Sewing {

class MigrationV2V3 : public KestruneTools::ECSGame::DataMigration::MigrationV2V3Base {
public:
    MigrationV2V3() = default;
};

}  // namespace Sewing
