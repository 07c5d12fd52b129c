#pragma once
// The game's step from data version 6 to 7. Nothing but the copy under the new schema.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationV6V7Base.h"

namespace Sewing {

class MigrationV6V7 : public KestruneTools::ECSGame::DataMigration::MigrationV6V7Base {
public:
    MigrationV6V7() = default;
};

}  // namespace Sewing
