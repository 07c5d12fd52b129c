/*
 * Overrides a single hook, for the added HandSkin component, and leaves it empty, so the game
 * changes neither world in this step.
 */
#pragma once
// The game's step from data version 12 to 13.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationV12V13Base.h"

namespace Sewing {

class MigrationV12V13 : public KestruneTools::ECSGame::DataMigration::MigrationV12V13Base {
public:
    MigrationV12V13() = default;

protected:
    void OnComponent_HandSkin_Added(const KestruneTools::ECSGame::SerializedStructMetaData&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override {}
};

}  // namespace Sewing
