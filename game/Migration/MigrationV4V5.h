#pragma once
// The game's step from data version 4 to 5. Nothing but the copy under the new schema.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationV4V5Base.h"

namespace Sewing {

class MigrationV4V5 : public KestruneTools::ECSGame::DataMigration::MigrationV4V5Base {
public:
    MigrationV4V5() = default;
};

}  // namespace Sewing
