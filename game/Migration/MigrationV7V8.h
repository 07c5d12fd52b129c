#pragma once
// The game's step from data version 7 to 8. Nothing but the copy under the new schema.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationV7V8Base.h"

namespace Sewing {

class MigrationV7V8 : public KestruneTools::ECSGame::DataMigration::MigrationV7V8Base {
public:
    MigrationV7V8() = default;
};

}  // namespace Sewing
